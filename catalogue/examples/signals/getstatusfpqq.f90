! SPDX-License-Identifier: MIT
! Example of: getstatusfpqq, sswrqq, clearstatusfpqq
! The floating-point status word tells which exceptions were raised.
program getstatusfpqq_example
  use kavmor_port
  implicit none
  integer(2) :: status
  real(8), volatile :: zero = 0, big = huge(1d0), x

  call clearstatusfpqq()
  call getstatusfpqq(status)
  print '(a, i0)', 'after clearing: ', status
  x = 1 / zero
  x = big * 2
  call sswrqq(status)
  print '(a, l1)', 'zero divide raised: ', iand(status, FPSW_ZERODIVIDE) /= 0
  print '(a, l1)', 'overflow raised: ', iand(status, FPSW_OVERFLOW) /= 0
  print '(a, l1)', 'invalid raised: ', iand(status, FPSW_INVALID) /= 0
  call clearstatusfpqq()
  call getstatusfpqq(status)
  print '(a, i0)', 'cleared again: ', status
end program getstatusfpqq_example
! Output:
! after clearing: 0
! zero divide raised: T
! overflow raised: T
! invalid raised: F
! cleared again: 0
