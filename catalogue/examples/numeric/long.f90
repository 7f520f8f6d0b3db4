! SPDX-License-Identifier: MIT
! Example of: long, short, intc
! long widens an INTEGER(2) with its sign; short and intc keep the low 16
! bits of an integer of any kind.
program long_example
  use kavmor_port
  implicit none
  integer(2) :: h
  integer(8) :: big

  h = -5
  print '(a, i0)', 'long(-5)        = ', long(h)
  print '(a, i0)', 'short(70000)    = ', short(70000)
  big = 65535
  print '(a, i0)', 'intc(65535_8)   = ', intc(big)
end program long_example
! Output:
! long(-5)        = -5
! short(70000)    = 4464
! intc(65535_8)   = -1
