! SPDX-License-Identifier: MIT
! Example of: jabs, jmod, inmax
! jmod's remainder takes the sign of the dividend, as MOD does.
program jabs_example
  use kavmor_port
  implicit none
  integer(2) :: a, b

  print '(a, i0)', 'jabs(-42) = ', jabs(-42)
  a = -7
  b = 3
  print '(a, i0)', 'jmod(-7, 3) = ', jmod(a, b)
  print '(a, i0)', 'inmax() = ', inmax()
  if (jabs(-huge(1) - 1) /= -huge(1) - 1) error stop 'the most negative value has no absolute value'
end program jabs_example
! Output:
! jabs(-42) = 42
! jmod(-7, 3) = -1
! inmax() = 2147483647
