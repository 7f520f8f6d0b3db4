! SPDX-License-Identifier: MIT
! Catches Ctrl-C (SIGINT): signalqq installs a handler for the QQ number
! SIG_INT. raiseqq sends the signal here to show the handler at work; a
! real program would set a flag in the handler and stop at a safe point.
module interrupt
  implicit none
  logical, volatile :: stop_requested = .false.
contains
  integer(4) function on_interrupt(signum)
    integer(4), value :: signum
    stop_requested = signum == 2
    on_interrupt = 0
  end function on_interrupt
end module interrupt

program ctrl_c
  use kavmor_port
  use interrupt
  implicit none
  integer :: step

  if (signalqq(SIG_INT, on_interrupt) /= 0) error stop 'signalqq failed'
  do step = 1, 1000
    if (step == 3) then
      if (raiseqq(SIG_INT) /= 0) error stop 'raiseqq failed'   ! as if Ctrl-C was pressed
    end if
    if (stop_requested) exit
  end do
  print '(a, i0)', 'stopped cleanly at step ', step
end program ctrl_c
! Output:
! stopped cleanly at step 3
