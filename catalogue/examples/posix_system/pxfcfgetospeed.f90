! SPDX-License-Identifier: MIT
! Example of: pxfcfgetospeed, pxfcfgetispeed, pxfcfsetospeed, pxfcfsetispeed
! Line speeds are the B constants (codes, not bits per second) kept in a
! "termios" record; they reach a terminal only with pxftcsetattr.
program pxfcfgetospeed_example
  use kavmor_posix
  implicit none
  integer(4) :: jterm, ierror, ospeed, ispeed

  call pxfstructcreate('termios', jterm, ierror)
  if (ierror /= 0) error stop 'pxfstructcreate failed'
  call pxfcfsetospeed(jterm, B9600, ierror)
  call pxfcfsetispeed(jterm, B9600, ierror)
  if (ierror /= 0) error stop 'pxfcfsetispeed failed'
  call pxfcfgetospeed(jterm, ospeed, ierror)
  call pxfcfgetispeed(jterm, ispeed, ierror)
  print '(a, l1, a, l1)', 'output B9600: ', ospeed == B9600, ', input B9600: ', ispeed == B9600
  call pxfcfsetospeed(jterm, 9600, ierror)       ! a rate, not a speed code
  print '(a, i0)', 'pxfcfsetospeed(9600): IERROR ', ierror
  call pxfstructfree(jterm, ierror)
end program pxfcfgetospeed_example
! Output:
! output B9600: T, input B9600: T
! pxfcfsetospeed(9600): IERROR 22
