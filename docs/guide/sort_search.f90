! SPDX-License-Identifier: MIT
! Sorts an array and searches it: sortqq and bsearchqq take the array's
! address and a type code (declare the array VOLATILE: the compiler cannot
! see the call change it). qsort sorts any type with your comparison.
module order
  implicit none
contains
  integer(2) function descending(a, b)
    integer(4) :: a, b
    descending = int(sign(1, b - a) * merge(0, 1, a == b), 2)
  end function descending
end module order

program sort_search
  use kavmor_port
  use order
  implicit none
  integer(4), volatile, target :: a(6) = [42, 7, 19, 3, 25, 11]
  integer(4), target :: key, b(4) = [5, 9, 1, 7]
  integer(8) :: n
  integer(4) :: at

  n = size(a)
  call sortqq(loc(a), n, SRT_INT4)
  if (n == 0) error stop 'sortqq refused'
  print '(a, 6(1x, i0))', 'sorted:', a
  key = 19
  at = bsearchqq(loc(key), loc(a), n, SRT_INT4)
  print '(a, i0)', '19 is at ', at
  key = 20
  print '(a, i0)', '20 is at ', bsearchqq(loc(key), loc(a), n, SRT_INT4)
  call qsort(b, int(size(b), 8), int(storage_size(b) / 8, 8), descending)
  print '(a, 4(1x, i0))', 'descending:', b
end program sort_search
! Output:
! sorted: 3 7 11 19 25 42
! 19 is at 4
! 20 is at 0
! descending: 9 7 5 1
