! SPDX-License-Identifier: MIT
! Example of: ieee_flags
! Rounding direction and raised exceptions of this thread, by name.
program ieee_flags_example
  use kavmor_port
  implicit none
  character(len=16) :: word
  integer(4) :: r
  real(8), volatile :: zero = 0, x

  if (ieee_flags('set', 'direction', 'tozero', word) /= 0) error stop 'set failed'
  r = ieee_flags('get', 'direction', '', word)
  print '(a, i0, a, a)', 'direction: ', r, ' ', trim(word)
  r = ieee_flags('clear', 'direction', '', word)            ! back to nearest
  r = ieee_flags('clearall', '', '', word)
  x = 1 / zero                                              ! masked: raises a flag
  r = ieee_flags('get', 'exception', 'division', word)
  print '(a, l1, a, a)', 'division raised: ', iand(r, 4) /= 0, ' ', trim(word)
  print '(a, i0)', 'unknown word: ', ieee_flags('set', 'direction', 'sideways', word)
  r = ieee_flags('clearall', '', '', word)
  if (x < 0) print *, x
end program ieee_flags_example
! Output:
! direction: 3 tozero
! division raised: T division
! unknown word: 1
