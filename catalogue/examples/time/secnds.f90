! SPDX-License-Identifier: MIT
! Example of: secnds, fortran_f_secnds
! Seconds since midnight; an earlier result as the base gives the interval.
program secnds_example
  use kavmor_port
  implicit none
  real(4) :: start, interval

  start = secnds(0.0)
  call sleepqq(100)
  interval = secnds(start)
  print '(a, l1)', 'about a tenth of a second: ', interval >= 0.05 .and. interval < 2.0
  print '(a, l1)', 'second entry point agrees: ', abs(fortran_f_secnds(0.0) - secnds(0.0)) < 1.0
  print '(a, l1)', 'since midnight: ', start >= 0.0 .and. start < 86401.0
end program secnds_example
! Output:
! about a tenth of a second: T
! second entry point agrees: T
! since midnight: T
