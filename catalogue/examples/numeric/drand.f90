! SPDX-License-Identifier: MIT
! Example of: drand, drandm
! The flag chooses: 0 the next number, 1 a restart, any other value a new seed.
program drand_example
  use kavmor_port
  implicit none
  real(8) :: first, second

  first = drand(2024)               ! reseed; the first number of that sequence
  second = drand(0)                 ! the next one
  if (first < 0d0 .or. first >= 1d0) error stop 'drand outside [0, 1)'
  if (drandm(2024) /= first) error stop 'the same seed should repeat the sequence'
  if (drandm(0) /= second) error stop 'drandm shares the generator of drand'
  print '(a)', 'seed 2024 repeats its sequence'
end program drand_example
! Output:
! seed 2024 repeats its sequence
