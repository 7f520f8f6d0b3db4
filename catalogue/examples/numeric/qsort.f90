! SPDX-License-Identifier: MIT
! Example of: qsort, qsort_ii, qsort_il
! The generic qsort picks the specific routine from the kinds of the count
! and size: INTEGER(8) both (qsort), INTEGER(4) both (qsort_ii), or an
! INTEGER(4) count with an INTEGER(8) size (qsort_il).
module qsort_order
  implicit none
contains
  ! Negative, zero or positive as a sorts before, with or after b.
  integer(2) function ascending(a, b)
    real(8), intent(in) :: a, b
    ascending = 0
    if (a < b) ascending = -1
    if (a > b) ascending = 1
  end function ascending

  integer(2) function by_length(a, b)
    character(len=8), intent(in) :: a, b
    by_length = int(len_trim(a) - len_trim(b), 2)
  end function by_length
end module qsort_order

program qsort_example
  use kavmor_port
  use qsort_order
  implicit none
  real(8) :: x(5) = [2.5d0, -1d0, 9d0, 0d0, 4d0]
  character(len=8) :: words(3) = ['three   ', 'a       ', 'ab      ']
  integer(4) :: n4

  call qsort(x, size(x, kind=8), storage_size(x, kind=8) / 8, ascending)
  print '(5(f4.1, 1x))', x
  n4 = size(words)
  call qsort(words, n4, int(len(words), 4), by_length)         ! qsort_ii
  print '(3(a, 1x))', (trim(words(n4)), n4 = 1, 3)
  call qsort_il(x, 5, 8_8, ascending)                         ! already sorted: unchanged
  if (x(1) /= -1d0) error stop 'qsort_il'
end program qsort_example
! Output:
! -1.0  0.0  2.5  4.0  9.0
! a ab three
