! SPDX-License-Identifier: MIT
! Example of: shiftl, lshift, shiftr, rshift
! shiftr shifts in zeros, rshift copies of the sign bit; a count above 31
! gives 0.
program shiftl_example
  use kavmor_port
  implicit none

  print '(a, i0)', 'shiftl(1, 4)   = ', shiftl(1, 4)
  print '(a, i0)', 'lshift(1, 31)  = ', lshift(1, 31)
  print '(a, i0)', 'shiftr(-8, 1)  = ', shiftr(-8, 1)
  print '(a, i0)', 'rshift(-8, 1)  = ', rshift(-8, 1)
  print '(a, i0)', 'shiftl(1, 32)  = ', shiftl(1, 32)
end program shiftl_example
! Output:
! shiftl(1, 4)   = 16
! lshift(1, 31)  = -2147483648
! shiftr(-8, 1)  = 2147483644
! rshift(-8, 1)  = -4
! shiftl(1, 32)  = 0
