! SPDX-License-Identifier: MIT
! Example of: pxfucompare
! Compares two INTEGER(4) values as unsigned 32-bit numbers, so -1 is the
! largest; the difference is that of the 32-bit values.
program pxfucompare_example
  use kavmor_posix
  implicit none
  integer(4) :: icmpr, idiff

  call pxfucompare(1, -1, icmpr, idiff)
  print '(a, i0, a, i0)', '1 against -1: ', icmpr, ', difference ', idiff
  call pxfucompare(7, 7, icmpr, idiff)
  print '(a, i0, a, i0)', '7 against 7: ', icmpr, ', difference ', idiff
end program pxfucompare_example
! Output:
! 1 against -1: -1, difference 2
! 7 against 7: 0, difference 0
