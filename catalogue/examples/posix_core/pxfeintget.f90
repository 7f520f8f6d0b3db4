! SPDX-License-Identifier: MIT
! Example of: pxfeintget, pxfeintset
! One element of c_cc, numbered 1 to 32 (element i is the system's control
! character i - 1).
program pxfeintget_example
  use kavmor_posix
  implicit none
  integer(4) :: jterm, ierror, ival

  call pxfstructcreate('termios', jterm, ierror)
  if (ierror /= 0) error stop 'pxfstructcreate failed'
  call pxfeintset(jterm, 'c_cc', 1, 3, ierror)    ! Ctrl-C as the interrupt character
  if (ierror /= 0) error stop 'pxfeintset failed'
  call pxfeintget(jterm, 'c_cc', 1, ival, ierror)
  print '(a, i0)', 'c_cc(1) = ', ival
  call pxfeintget(jterm, 'c_cc', 33, ival, ierror)
  print '(a, i0)', 'c_cc(33): IERROR ', ierror
  call pxfstructfree(jterm, ierror)
end program pxfeintget_example
! Output:
! c_cc(1) = 3
! c_cc(33): IERROR 125
