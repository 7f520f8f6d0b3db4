! SPDX-License-Identifier: MIT
! Example of: pxftcdrain, pxftcflush, pxftcflow, pxftcsendbreak
! Line control of a terminal descriptor. On a descriptor that is no
! terminal, here a pipe, each call reports ENOTTY.
program pxftcdrain_example
  use kavmor_posix
  implicit none
  integer(4), parameter :: TCIOFLUSH = 2, TCOON = 1   ! the system's values
  integer(4) :: rfd, wfd, ierror

  call pxfpipe(rfd, wfd, ierror)
  if (ierror /= 0) error stop 'pxfpipe failed'
  call pxftcdrain(wfd, ierror)                   ! wait until the output is sent
  print '(a, i0)', 'pxftcdrain:     IERROR ', ierror
  call pxftcflush(wfd, TCIOFLUSH, ierror)        ! drop unsent output and unread input
  print '(a, i0)', 'pxftcflush:     IERROR ', ierror
  call pxftcflow(wfd, TCOON, ierror)             ! resume suspended output
  print '(a, i0)', 'pxftcflow:      IERROR ', ierror
  call pxftcsendbreak(wfd, 0, ierror)            ! a break of the default length
  print '(a, i0)', 'pxftcsendbreak: IERROR ', ierror
  call pxfclose(rfd, ierror)
  call pxfclose(wfd, ierror)
end program pxftcdrain_example
! Output:
! pxftcdrain:     IERROR 25
! pxftcflush:     IERROR 25
! pxftcflow:      IERROR 25
! pxftcsendbreak: IERROR 25
