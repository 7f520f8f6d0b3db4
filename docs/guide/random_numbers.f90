! SPDX-License-Identifier: MIT
! Random numbers: the standard random_number is the first choice; the
! library's rand and irand draw from one shared generator that srand seeds,
! so a seed repeats a sequence (for legacy code that relies on it).
program random_numbers
  use kavmor_port
  implicit none
  real(4) :: first, again
  real :: x

  call srand(12345)
  first = rand(0)
  call srand(12345)
  again = rand(0)
  print '(a, l1)', 'the same seed repeats: ', first == again
  print '(a, l1)', 'in [0, 1): ', first >= 0 .and. first < 1
  call random_number(x)
  print '(a, l1)', 'random_number in [0, 1): ', x >= 0 .and. x < 1
end program random_numbers
! Output:
! the same seed repeats: T
! in [0, 1): T
! random_number in [0, 1): T
