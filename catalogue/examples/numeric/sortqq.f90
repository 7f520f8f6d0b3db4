! SPDX-License-Identifier: MIT
! Example of: sortqq, bsearchqq
! The array goes by its address, so it is VOLATILE: the compiler cannot see
! sortqq change it. A refused call sets the count to 0 and errno.
program sortqq_example
  use kavmor_port
  implicit none
  integer(4), volatile :: values(6) = [5, -2, 9, 0, 7, 3]
  integer(4) :: key
  integer(8) :: n

  n = size(values)
  call sortqq(loc(values), n, SRT_INT4)
  if (n == 0) error stop 'sortqq refused the call'
  print '(6(i0, 1x))', values
  key = 7
  print '(a, i0)', '7 is element ', bsearchqq(loc(key), loc(values), n, SRT_INT4)
  key = 4
  print '(a, i0)', '4 is element ', bsearchqq(loc(key), loc(values), n, SRT_INT4)

  n = 0                                 ! nothing to sort: refused with EINVAL
  call sortqq(loc(values), n, SRT_INT4)
  print '(a, i0, a, i0)', 'count ', n, ', errno ', getlasterrorqq()
end program sortqq_example
! Output:
! -2 0 3 5 7 9
! 7 is element 5
! 4 is element 0
! count 0, errno 22
