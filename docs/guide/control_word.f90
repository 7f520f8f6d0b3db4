! SPDX-License-Identifier: MIT
! The QQ floating-point control word (see the bit diagram in fpcw.svg):
! read it, change one field with its named mask, and set it back.
program control_word
  use kavmor_port
  implicit none
  integer(2) :: saved, control

  call getcontrolfpqq(saved)
  print '(a, l1)', 'round to nearest: ', iand(saved, FPCW_MCW_RC) == FPCW_NEAR
  print '(a, l1)', '53-bit precision: ', iand(saved, FPCW_MCW_PC) == FPCW_53
  control = ior(iand(saved, not(FPCW_MCW_RC)), FPCW_UP)
  call setcontrolfpqq(control)
  call getcontrolfpqq(control)
  print '(a, l1)', 'now rounding up: ', iand(control, FPCW_MCW_RC) == FPCW_UP
  call setcontrolfpqq(saved)
end program control_word
! Output:
! round to nearest: T
! 53-bit precision: ...
! now rounding up: T
