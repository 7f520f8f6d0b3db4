! SPDX-License-Identifier: MIT
! Example of: besy0, besy1, besyn, dbesy0, dbesy1, dbesyn
! Bessel functions of the second kind; an infinite argument gives 0.
program besy0_example
  use, intrinsic :: ieee_arithmetic
  use kavmor_port
  implicit none
  real(4) :: inf

  print '(a, f8.5)', 'Y0(1.0) =', besy0(1.0)
  print '(a, f8.5)', 'Y1(1.0) =', besy1(1.0)
  print '(a, f8.5)', 'Y2(1.0) =', besyn(2, 1.0)
  print '(a, f8.5)', 'Y0(2.0) =', dbesy0(2d0)
  print '(a, f8.5)', 'Y1(2.0) =', dbesy1(2d0)
  print '(a, f8.5)', 'Y2(2.0) =', dbesyn(2, 2d0)
  inf = ieee_value(inf, ieee_positive_inf)
  if (besy0(inf) /= 0.0 .or. besyn(3, -inf) /= 0.0) error stop 'Y of infinity should be 0'
end program besy0_example
! Output:
! Y0(1.0) = 0.08826
! Y1(1.0) =-0.78121
! Y2(1.0) =-1.65068
! Y0(2.0) = 0.51038
! Y1(2.0) =-0.10703
! Y2(2.0) =-0.61741
