! SPDX-License-Identifier: MIT
! Signals, the alarm and floating-point control: a Fortran handler for a
! system signal and for a QQ signal, a one-shot alarm, and the rounding
! mode and exception flags of this thread.
module signal_handlers
  implicit none
  integer(4), volatile :: system_caught = 0, qq_caught = 0, alarms = 0
contains
  subroutine on_signal(signum)          ! signal: the number by reference
    integer(4) :: signum
    system_caught = signum
  end subroutine on_signal

  integer(4) function on_qq(signum)     ! signalqq: the number by value
    integer(4), value :: signum
    qq_caught = signum
    on_qq = 0
  end function on_qq

  subroutine on_alarm()                 ! runs on the library's alarm thread
    alarms = alarms + 1
  end subroutine on_alarm
end module signal_handlers

program signals_example
  use kavmor_port
  use kavmor_posix, only: SIGUSR2, pxfgetpid
  use signal_handlers
  implicit none
  integer(8) :: previous
  integer(4) :: pid, ierror, r, i
  integer(2) :: control, status
  character(len=16) :: word
  real(8), volatile :: zero = 0, x

  previous = signal(SIGUSR2, on_signal, -1)
  call pxfgetpid(pid, ierror)
  if (kill(pid, SIGUSR2) /= 0 .or. system_caught /= SIGUSR2) error stop 'signal'
  previous = signal(SIGUSR2, flag=0)    ! back to the default action

  if (signalqq(SIG_USR1, on_qq) /= 0) error stop 'signalqq'
  if (raiseqq(SIG_USR1) /= 0 .or. qq_caught /= SIG_USR1) error stop 'raiseqq'
  if (raiseqq(21) /= -1) error stop 'not a QQ number'

  if (alarm(1, on_alarm) /= 0) error stop 'alarm'
  do i = 1, 1000                        ! wait up to 10 s for the one call
    if (alarms > 0) exit
    call sleepqq(10)
  end do
  if (alarms /= 1) error stop 'the alarm did not fire'

  ! Rounding direction by name, and the same state as a QQ control word.
  if (ieee_flags('set', 'direction', 'tozero', word) /= 0) error stop 'set direction'
  if (ieee_flags('get', 'direction', '', word) /= 3 .or. word /= 'tozero') error stop 'get'
  call getcontrolfpqq(control)
  if (iand(control, FPCW_MCW_RC) /= FPCW_CHOP) error stop 'control word'
  call setcontrolfpqq(ior(iand(control, not(FPCW_MCW_RC)), FPCW_NEAR))   ! back to nearest
  if (ieee_flags('get', 'direction', '', word) /= 0) error stop 'nearest'

  ! A masked division by zero only raises its flag.
  call clearstatusfpqq()
  x = 1 / zero
  call getstatusfpqq(status)
  if (iand(status, FPSW_ZERODIVIDE) == 0) error stop 'zero-divide flag'
  r = ieee_flags('get', 'exception', 'division', word)
  if (iand(r, 4) == 0 .or. word /= 'division') error stop 'ieee_flags exception'
  r = ieee_flags('clearall', '', '', word)
  call getstatusfpqq(status)
  if (status /= 0) error stop 'clearall'
  print '(a, es10.2)', 'signals: done, 1/0 gave ', x
end program signals_example
