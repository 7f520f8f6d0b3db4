! SPDX-License-Identifier: MIT
! Example of: besj0, besj1, besjn, dbesj0, dbesj1, dbesjn
! Bessel functions of the first kind; the REAL(4) forms compute in REAL(8)
! and round the result.
program besj0_example
  use kavmor_port
  implicit none
  real(8) :: x

  x = 2.404825557695773d0             ! the first zero of J0
  if (abs(dbesj0(x)) > 1d-12) error stop 'J0 should vanish at its first zero'
  print '(a, f8.5)', 'J1(x)      =', dbesj1(x)
  print '(a, f8.5)', 'J2(x)      =', dbesjn(2, x)
  print '(a, f8.5)', 'J0(1.0)    =', besj0(1.0)
  print '(a, f8.5)', 'J1(1.0)    =', besj1(1.0)
  ! J(n-1) + J(n+1) = (2n/x) J(n)
  if (abs(besjn(1, 1.0) + besjn(3, 1.0) - 4.0 * besjn(2, 1.0)) > 1e-6) error stop 'recurrence'
end program besj0_example
! Output:
! J1(x)      = 0.51915
! J2(x)      = 0.43175
! J0(1.0)    = 0.76520
! J1(1.0)    = 0.44005
