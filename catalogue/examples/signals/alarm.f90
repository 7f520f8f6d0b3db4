! SPDX-License-Identifier: MIT
! Example of: alarm
! A one-shot alarm: the procedure runs once, after the seconds, on the
! library's alarm thread (no signal is involved).
module alarm_handlers
  implicit none
  integer(4), volatile :: rung = 0
contains
  subroutine on_alarm()
    rung = rung + 1
  end subroutine on_alarm
end module alarm_handlers

program alarm_example
  use kavmor_port
  use alarm_handlers
  implicit none
  integer :: i

  if (alarm(1, on_alarm) /= 0) error stop 'an alarm was already armed'
  print '(a, i0)', 'while armed, seconds left: ', alarm(5, on_alarm)
  do i = 1, 500                          ! wait up to 5 s for the call
    if (rung > 0) exit
    call sleepqq(10)
  end do
  print '(a, i0)', 'alarm procedure calls: ', rung
end program alarm_example
! Output:
! while armed, seconds left: 1
! alarm procedure calls: 1
