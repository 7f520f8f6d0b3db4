! SPDX-License-Identifier: MIT
! Example of: dim, ddim, iidim, jdim
! Positive differences: x - y when x is above y, else 0. The integer forms
! differ when the difference overflows: iidim compares the operands,
! jdim tests the wrapped difference.
program dim_example
  use kavmor_port
  implicit none
  integer(2) :: a, b

  print '(a, f4.1, 1x, f4.1)', 'dim:  ', dim(5.0, 3.0), dim(3.0, 5.0)
  print '(a, f4.1)', 'ddim: ', ddim(2.5d0, 1d0)
  a = 7
  b = 9
  print '(a, i0, 1x, i0)', 'iidim: ', iidim(b, a), iidim(a, b)
  print '(a, i0, 1x, i0)', 'jdim: ', jdim(10, 4), jdim(huge(1), -1)
end program dim_example
! Output:
! dim:   2.0  0.0
! ddim:  1.5
! iidim: 2 0
! jdim: 6 0
