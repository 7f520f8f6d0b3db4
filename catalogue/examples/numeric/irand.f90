! SPDX-License-Identifier: MIT
! Example of: irand, irandm
! With a flag irand gives 0 to 2147483647; without one, the next number
! modulo 32768, leaving the seed alone.
program irand_example
  use kavmor_port
  implicit none
  integer(4) :: i, n, small

  n = irand(99)                     ! reseed with 99
  if (irandm(99) /= n) error stop 'irandm(99) should repeat irand(99)'
  do i = 1, 1000
    small = irand()
    if (small < 0 .or. small > 32767) error stop 'irand() outside 0 to 32767'
  end do
  n = irandm(0)
  if (n < 0) error stop 'irandm outside 0 to 2147483647'
  print '(a)', 'irand() stayed within 0 to 32767'
end program irand_example
! Output:
! irand() stayed within 0 to 32767
