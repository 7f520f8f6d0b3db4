! SPDX-License-Identifier: MIT
! Example of: ran
! ran's whole state is the seed variable, so two variables give two
! independent, repeatable sequences.
program ran_example
  use kavmor_port
  implicit none
  integer(4) :: seed
  real(4) :: x, y

  seed = 12345
  x = ran(seed)
  print '(a, f9.7, a, i0)', 'ran gave ', x, ', the seed is now ', seed
  y = ran(seed)                     ! continues from the stored seed
  if (y <= 0.0 .or. y > 1.0) error stop 'ran outside (0, 1]'
  seed = 12345
  if (ran(seed) /= x) error stop 'the same seed should repeat the number'
end program ran_example
! Output:
! ran gave 0.2774901, the seed is now 595905495
