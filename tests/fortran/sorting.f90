! SPDX-License-Identifier: MIT
! Sorting and searching from a real Fortran caller: qsort with INTEGER(2)
! comparison functions, sortqq and bsearchqq on addresses taken with LOC.
module sorting_compare
  implicit none
contains
  integer(2) function ascending(a, b)
    integer(4), intent(in) :: a, b
    if (a < b) then
      ascending = -1_2
    else if (a > b) then
      ascending = 1_2
    else
      ascending = 0_2
    end if
  end function

  ! Difference folded into 16 bits: only the result's low bits are seen.
  integer(2) function descending(a, b)
    real(8), intent(in) :: a, b
    descending = int(sign(1.0_8, a - b), 2)
    if (a == b) descending = 0_2
    descending = -descending
  end function
end module

program sorting
  use kvtest_check
  use kavmor_port
  use sorting_compare
  implicit none
  integer(4) :: iv(7) = [40, -2, 7, 7, 0, -300, 12]
  real(8) :: rv(5) = [0.5_8, -1.0_8, 3.25_8, 2.0_8, -0.25_8]
  integer(2) :: sv(6) = [5_2, -5_2, 32767_2, -32768_2, 0_2, 1_2]
  character(len=8) :: names(4) = ['banana  ', 'Apple   ', 'apple   ', 'app     ']
  character(len=8) :: key
  integer(4) :: big(1000), i4key
  integer(8) :: n
  integer(4) :: i

  call qsort(iv, 7_8, 4_8, ascending)
  call check(all(iv == [-300, -2, 0, 7, 7, 12, 40]), 'qsort ascending INTEGER(4)')
  call qsort_ii(rv, 5, 8, descending)
  call check(all(rv == [3.25_8, 2.0_8, 0.5_8, -0.25_8, -1.0_8]), 'qsort_ii descending REAL(8)')

  n = 6
  call sortqq(loc(sv), n, SRT_INT2)
  call check(n == 6 .and. all(sv == [-32768_2, -5_2, 0_2, 1_2, 5_2, 32767_2]), 'sortqq INTEGER(2)')

  n = 4
  call sortqq(loc(names), n, 8)
  call check(names(1) == 'Apple' .and. names(2) == 'app' .and. names(3) == 'apple' &
             .and. names(4) == 'banana', 'sortqq CHARACTER(8)')
  key = 'apple'
  call check(bsearchqq(loc(key), loc(names), 4_8, 8) == 3, 'bsearchqq CHARACTER(8)')
  key = 'cherry'
  call check(bsearchqq(loc(key), loc(names), 4_8, 8) == 0, 'bsearchqq missing key')

  do i = 1, size(big)
    big(i) = mod(i * 7919, 1009) - 500
  end do
  n = size(big)
  call sortqq(loc(big), n, SRT_INT4)
  call check(all(big(2:) >= big(:size(big) - 1)), 'sortqq large INTEGER(4)')
  i4key = big(777)
  i = bsearchqq(loc(i4key), loc(big), n, SRT_INT4)
  call check(i > 0, 'bsearchqq finds a present key')
  call check(big(i) == i4key, 'bsearchqq index holds the key')

  n = 0
  call sortqq(loc(big), n, SRT_INT4)
  call check(n == 0 .and. getlasterrorqq() == 22, 'sortqq count 0 refused')
  n = 5
  call sortqq(loc(rv), n, 458752)
  call check(n == 0 .and. getlasterrorqq() == 22, 'sortqq code 0x70000 refused')
  n = 5
  call sortqq(loc(rv), n, SRT_REAL8)
  call check(all(rv == [-1.0_8, -0.25_8, 0.5_8, 2.0_8, 3.25_8]), 'sortqq REAL(8)')
end program sorting
