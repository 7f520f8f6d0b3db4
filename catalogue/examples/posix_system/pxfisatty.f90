! SPDX-License-Identifier: MIT
! Example of: pxfisatty, pxfttyname, pxfctermid
! Whether a descriptor is a terminal, and its name when it is. A pipe is
! no terminal, so pxfttyname reports ENOTTY.
program pxfisatty_example
  use kavmor_posix
  implicit none
  integer(4) :: rfd, wfd, istty, ierror, ilen
  character(len=64) :: name

  call pxfpipe(rfd, wfd, ierror)
  call pxfisatty(rfd, istty, ierror)
  print '(a, i0)', 'a pipe is a terminal: ', istty
  call pxfttyname(rfd, name, ilen, ierror)
  print '(a, i0, a, l1)', 'pxfttyname of a pipe: IERROR ', ierror, ', ENOTTY ', ierror == ENOTTY
  call pxfisatty(STDERR_FILENO, istty, ierror)
  if (istty == 1) then
    call pxfttyname(STDERR_FILENO, name, ilen, ierror)
    if (ierror == 0) write (0, '(2a)') 'standard error is ', name(1:ilen)
  end if
  call pxfctermid(name, ilen, ierror)
  if (ierror /= 0) error stop 'pxfctermid failed'
  print '(2a)', 'the controlling terminal is named ', name(1:ilen)
end program pxfisatty_example
! Output:
! a pipe is a terminal: 0
! pxfttyname of a pipe: IERROR 25, ENOTTY T
! the controlling terminal is named /dev/tty
