! SPDX-License-Identifier: MIT
! Example of: rand, msportlib_random_
! rand without a flag gives the next number and leaves the seed alone;
! msportlib_random_ is rand with the flag required.
program rand_example
  use kavmor_port
  implicit none
  real(4) :: x(3), y
  integer(4) :: i

  x(1) = rand(31)                   ! reseed with 31
  do i = 2, 3
    x(i) = rand()
  end do
  if (any(x < 0.0 .or. x >= 1.0)) error stop 'rand outside [0, 1)'
  y = msportlib_random_(31)
  if (y /= x(1)) error stop 'the same seed should give the same first number'
  print '(a)', 'rand(31) and msportlib_random_(31) agree'
end program rand_example
! Output:
! rand(31) and msportlib_random_(31) agree
