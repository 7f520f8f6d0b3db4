! SPDX-License-Identifier: MIT
! Example of: clock, time2
program clock_example
  use kavmor_port
  implicit none
  character(len=8) :: now, again

  call clock(now)                        ! hh:mm:ss
  call time2(again)
  print '(a, a)', 'clock: ', now
  print '(a, l1)', 'time2 has the same form: ', again(3:3) == ':' .and. again(6:6) == ':'
end program clock_example
! Output:
! clock: ...:...:...
! time2 has the same form: T
