! SPDX-License-Identifier: MIT
! Example of: srand, ranf
! srand seeds both the shared generator and the C library's generator
! behind ranf, which returns a whole number, not a fraction.
program srand_example
  use kavmor_port
  implicit none
  real(4) :: a, b
  real(8) :: d

  call srand(7)
  a = ranf()
  d = drand(0)
  call srand(7)
  if (ranf() /= a .or. drand(0) /= d) error stop 'srand(7) should repeat both sequences'
  b = ranf()
  if (a /= aint(a) .or. a < 0.0 .or. b /= aint(b)) error stop 'ranf gives whole numbers'
  print '(a)', 'srand(7) repeats ranf and drand'
end program srand_example
! Output:
! srand(7) repeats ranf and drand
