! SPDX-License-Identifier: MIT
! Example of: pxfsleep
! Sleep whole seconds; the seconds left are non-zero only when a signal
! ended the sleep early.
program pxfsleep_example
  use kavmor_posix
  implicit none
  integer(4) :: left, ierror, t0, t1

  call pxftime(t0, ierror)
  call pxfsleep(1, left, ierror)
  call pxftime(t1, ierror)
  print '(a, i0, a, l1)', 'seconds left: ', left, ', time went on: ', t1 > t0
end program pxfsleep_example
! Output:
! seconds left: 0, time went on: T
