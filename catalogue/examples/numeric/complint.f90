! SPDX-License-Identifier: MIT
! Example of: complint, complreal, compllog, csmg
! Bitwise complements and a merge under a mask.
program complint_example
  use kavmor_port
  implicit none
  real(4) :: x

  print '(a, i0)', 'complint(0)    = ', complint(0)
  print '(a, i0, 1x, i0)', 'compllog       = ', compllog(.false.), compllog(.true.)
  ! the low 8 bits from the first word, the rest from the second
  print '(a, z8.8)', 'csmg           = ', csmg(int(z'000000AB'), int(z'12345600'), int(z'000000FF'))
  x = complreal(complreal(1.5))             ! complementing twice restores the bits
  print '(a, f3.1)', 'complreal twice: ', x
end program complint_example
! Output:
! complint(0)    = -1
! compllog       = 1 0
! csmg           = 123456AB
! complreal twice: 1.5
