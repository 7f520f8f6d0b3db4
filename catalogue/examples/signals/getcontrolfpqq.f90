! SPDX-License-Identifier: MIT
! Example of: getcontrolfpqq, setcontrolfpqq, scwrqq, lcwrqq
! The floating-point control word: read it, change one field, set it back.
program getcontrolfpqq_example
  use kavmor_port
  implicit none
  integer(2) :: control, saved

  call getcontrolfpqq(saved)
  print '(a, l1)', 'every exception masked: ', iand(saved, FPCW_MCW_EM) == FPCW_MCW_EM
  control = ior(iand(saved, not(FPCW_MCW_RC)), FPCW_CHOP)   ! round toward zero
  call setcontrolfpqq(control)
  call scwrqq(control)
  print '(a, l1)', 'rounding toward zero: ', iand(control, FPCW_MCW_RC) == FPCW_CHOP
  print '(a, f4.1)', '7/2 rounds to ', anint_chop(7d0, 2d0)
  call lcwrqq(saved)                     ! everything back as it was
  call getcontrolfpqq(control)
  print '(a, l1)', 'restored: ', control == saved
contains
  real(8) function anint_chop(a, b)
    real(8), intent(in) :: a, b
    real(8), volatile :: big = 2d0**52
    anint_chop = (a / b + big) - big     ! rounds in the current direction
  end function anint_chop
end program getcontrolfpqq_example
! Output:
! every exception masked: T
! rounding toward zero: T
! 7/2 rounds to  3.0
! restored: T
