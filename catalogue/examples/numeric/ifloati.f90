! SPDX-License-Identifier: MIT
! Example of: ifloati, ifloatj, dfloati, dfloatj, idfloat, dfloatk, cdfloat
! Conversions of integers to REAL(4) and REAL(8), rounded to the nearest
! representable value, and the widening of a REAL(4).
program ifloati_example
  use kavmor_port
  implicit none
  integer(2) :: small
  integer(8) :: big

  small = -300
  print '(a, f7.1, 1x, f7.1)', 'INTEGER(2): ', ifloati(small), dfloati(small)
  print '(a, f12.1)', 'ifloatj(16777217) = ', ifloatj(16777217)   ! rounded: 24 bits
  print '(a, f12.1)', 'dfloatj(16777217) = ', dfloatj(16777217)
  if (idfloat(5) /= dfloatj(5)) error stop 'idfloat is dfloatj'
  big = 2_8**40
  print '(a, es10.3)', 'dfloatk(2**40) = ', dfloatk(big)
  print '(a, f12.10)', 'cdfloat(0.1) = ', cdfloat(0.1)            ! the REAL(4) value, widened
end program ifloati_example
! Output:
! INTEGER(2):  -300.0  -300.0
! ifloatj(16777217) =   16777216.0
! dfloatj(16777217) =   16777217.0
! dfloatk(2**40) =  1.100E+12
! cdfloat(0.1) = 0.1000000015
