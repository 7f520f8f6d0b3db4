! SPDX-License-Identifier: MIT
! Example of: clockx, gettimeofday, rtc
! The wall clock since 1970: in microseconds, as seconds and microseconds,
! and in whole seconds.
program clockx_example
  use kavmor_port
  implicit none
  real(8) :: micro, seconds
  integer(4) :: values(2), status

  call clockx(micro)
  seconds = rtc()
  if (gettimeofday(values, status) /= 0) error stop 'gettimeofday failed'
  print '(a, l1)', 'clockx and rtc agree: ', abs(micro / 1d6 - seconds) < 2
  print '(a, l1)', 'microseconds below a million: ', values(2) >= 0 .and. values(2) < 1000000
  print '(a, i0)', 'status: ', status
end program clockx_example
! Output:
! clockx and rtc agree: T
! microseconds below a million: T
! status: 0
