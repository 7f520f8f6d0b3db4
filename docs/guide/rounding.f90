! SPDX-License-Identifier: MIT
! Sets the rounding direction by name with ieee_flags (the standard
! ieee_arithmetic module's ieee_set_rounding_mode does the same).
program rounding
  use kavmor_port
  implicit none
  character(len=16) :: word
  real(8), volatile :: a = 1, b = 3
  real(8) :: down, up

  if (ieee_flags('set', 'direction', 'negative', word) /= 0) error stop 'set failed'
  down = a / b
  if (ieee_flags('set', 'direction', 'positive', word) /= 0) error stop 'set failed'
  up = a / b
  if (ieee_flags('clear', 'direction', '', word) /= 0) error stop 'clear failed'
  print '(a, l1)', 'rounded down below rounded up: ', down < up
  print '(a, i0, a, a)', 'now: ', ieee_flags('get', 'direction', '', word), ' ', trim(word)
end program rounding
! Output:
! rounded down below rounded up: T
! now: 0 nearest
