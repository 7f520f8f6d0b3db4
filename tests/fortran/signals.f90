! SPDX-License-Identifier: MIT
! Signal handlers, the alarm timer, IEEE modes and the QQ control word from
! a real Fortran caller, through the library's interface module.
module signal_state
  implicit none
  integer, volatile :: usr1_value = 0, usr1_calls = 0, qq_value = 0, alarm_calls = 0
contains
  subroutine on_usr1(sig)
    integer, intent(in) :: sig
    usr1_value = sig
    usr1_calls = usr1_calls + 1
  end subroutine

  subroutine on_qq(sig)
    integer, value :: sig
    qq_value = sig
  end subroutine

  subroutine on_alarm()
    alarm_calls = alarm_calls + 1
  end subroutine
end module signal_state

program signals
  use kvtest_check
  use kavmor_port
  use signal_state
  implicit none
  integer, parameter :: sigusr1 = 10
  integer(8) :: previous
  integer(2) :: saved, word
  integer :: i, count0, count1, rate
  character(len=12) :: out

  ! UNIX-style handler: the signal number by reference.
  call check(signal(sigusr1, on_usr1, -1) == 0, 'signal: previous default')
  call check(kill(getpid(), sigusr1) == 0, 'kill')
  call check(usr1_calls == 1 .and. usr1_value == sigusr1, 'handler called with 10')
  previous = signal(sigusr1, on_usr1, 0)
  call check(previous /= 0 .and. previous /= 1, 'signal: previous is the dispatcher')
  call check(signal(66, on_usr1, -1) == 22, 'signal: 66 refused')

  ! QQ handler: the QQ number by value.
  call check(signalqq(16, on_qq) == 0, 'signalqq')
  call check(raiseqq(16) == 0, 'raiseqq')
  call check(qq_value == 16, 'QQ handler called with 16')
  call check(raiseqq(21) == -1 .and. signalqq(21, on_qq) == -1, 'QQ 21 refused')

  ! IEEE modes.
  call check(ieee_flags('set', 'direction', 'tozero', out) == 0 .and. out == ' ', 'set direction')
  call check(ieee_flags('get', 'direction', '', out) == 3 .and. out == 'tozero', 'get direction')
  call check(ieee_flags('get', 'rounding', '', out) == 1 .and. out == 'mode not ava', &
             'unknown mode')
  call check(ieee_flags('clearall', '', '', out) == 0, 'clearall')
  call check(ieee_flags('get', 'direction', '', out) == 0 .and. out == 'nearest', 'nearest again')

  ! QQ control word round trip: 53-bit, toward plus infinity, all masked.
  call getcontrolfpqq(saved)
  word = int(z'0A3F', 2)
  call setcontrolfpqq(word)
  call getcontrolfpqq(word)
  call setcontrolfpqq(saved)
  call check(word == int(z'0A3F', 2), 'control word round trip')

  ! Alarm: called once, on the alarm thread, about a second later.
  call check(alarm(1, on_alarm) == 0, 'alarm armed')
  call check(alarm(10, on_alarm) == 1, 'alarm already armed')
  call system_clock(count0, rate)
  do i = 1, 300
    if (alarm_calls /= 0) exit
    call sleep_a_little()
  end do
  call system_clock(count1)
  call check(alarm_calls == 1, 'alarm procedure called')
  call check(real(count1 - count0) / rate < 2.5, 'alarm on time')
  print '(a)', 'signals: all checks passed'

contains
  subroutine sleep_a_little()
    integer :: c0, c1, r
    call system_clock(c0, r)
    do
      call system_clock(c1)
      if (c1 - c0 >= r / 100) exit
    end do
  end subroutine
end program signals
