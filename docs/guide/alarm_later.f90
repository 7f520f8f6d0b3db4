! SPDX-License-Identifier: MIT
! Calls a procedure later: alarm runs it once, after the seconds, on the
! library's own thread (no signal), while the program goes on.
module later
  implicit none
  logical, volatile :: done = .false.
contains
  subroutine wake_up()
    done = .true.
  end subroutine wake_up
end module later

program alarm_later
  use kavmor_port
  use later
  implicit none
  integer :: i

  if (alarm(1, wake_up) /= 0) error stop 'an alarm was armed already'
  do i = 1, 500
    if (done) exit
    call sleepqq(10)
  end do
  print '(a, l1)', 'the procedure ran: ', done
end program alarm_later
! Output:
! the procedure ran: T
