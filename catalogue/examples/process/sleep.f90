! SPDX-License-Identifier: MIT
! Example of: sleep, sleepqq
! Waits whole seconds (sleep) or milliseconds (sleepqq).
program sleep_example
  use kavmor_port
  implicit none
  real(8) :: start

  start = dclock()
  call sleepqq(250)
  print '(a, l1)', 'a quarter of a second: ', dclock() - start >= 0.24d0
  start = dclock()
  call sleep(1)
  print '(a, l1)', 'a second: ', dclock() - start >= 0.99d0
end program sleep_example
! Output:
! a quarter of a second: T
! a second: T
