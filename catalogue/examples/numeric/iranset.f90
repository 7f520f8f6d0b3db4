! SPDX-License-Identifier: MIT
! Example of: iranset, ranset, dranset, ranget, iranget
! Save the shared generator's seed, draw, and resume from the saved seed.
program iranset_example
  use kavmor_port
  implicit none
  integer(4) :: saved, seed
  real(4) :: x

  call iranset(500)
  call ranget(saved)
  x = rand()
  call iranset(saved)
  if (rand() /= x) error stop 'iranset should resume from the saved seed'

  call ranset(3.9)                  ! REAL seeds are truncated toward zero
  call iranget(seed)
  print '(a, i0)', 'ranset(3.9) seeds with ', seed
  call dranset(-3.9d0)
  call iranget(seed)
  print '(a, i0)', 'dranset(-3.9) seeds with ', seed
end program iranset_example
! Output:
! ranset(3.9) seeds with 3
! dranset(-3.9) seeds with -3
