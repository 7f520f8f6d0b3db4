! SPDX-License-Identifier: MIT
! The comparisons of the qsort_ pair, as a Fortran program writes them: the
! INTEGER(2) function that qsort_ takes, and the same test as a C-callable
! function for the C library's qsort.
integer(2) function kvbench_compare(a, b)
  implicit none
  integer(4), intent(in) :: a, b
  kvbench_compare = 0
  if (a < b) kvbench_compare = -1
  if (a > b) kvbench_compare = 1
end function kvbench_compare

function kvbench_compare_c(a, b) bind(C, name='kvbench_compare_c') result(r)
  use, intrinsic :: iso_c_binding, only: c_int
  implicit none
  integer(c_int), intent(in) :: a, b
  integer(c_int) :: r
  r = 0
  if (a < b) r = -1
  if (a > b) r = 1
end function kvbench_compare_c
