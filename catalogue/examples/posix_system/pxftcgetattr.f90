! SPDX-License-Identifier: MIT
! Example of: pxftcgetattr, pxftcsetattr
! Turn echo off on a terminal and back on, say for a password. Without a
! terminal on standard input pxftcgetattr reports ENOTTY.
program pxftcgetattr_example
  use kavmor_posix
  implicit none
  integer(4), parameter :: TCSANOW = 0          ! the system's "apply now"
  integer(4) :: jterm, ierror, lflag

  call pxfstructcreate('termios', jterm, ierror)
  if (ierror /= 0) error stop 'pxfstructcreate failed'
  call pxftcgetattr(STDIN_FILENO, jterm, ierror)
  if (ierror == ENOTTY) then
    print '(a)', 'standard input is no terminal: ENOTTY'
  else if (ierror /= 0) then
    print '(a, i0)', 'pxftcgetattr: IERROR ', ierror
  else
    call pxfintget(jterm, 'c_lflag', lflag, ierror)
    call pxfintset(jterm, 'c_lflag', iand(lflag, not(ECHO)), ierror)
    call pxftcsetattr(STDIN_FILENO, TCSANOW, jterm, ierror)
    if (ierror /= 0) error stop 'pxftcsetattr failed'
    ! ... read the password here ...
    call pxfintset(jterm, 'c_lflag', lflag, ierror)
    call pxftcsetattr(STDIN_FILENO, TCSANOW, jterm, ierror)
    print '(a)', 'echo was turned off and on again'
  end if
  call pxftcsetattr(STDIN_FILENO, TCSANOW, 0, ierror)
  print '(a, i0)', 'pxftcsetattr without a record: IERROR ', ierror
  call pxfstructfree(jterm, ierror)
end program pxftcgetattr_example
! Output:
! standard input is no terminal: ENOTTY
! pxftcsetattr without a record: IERROR 127
