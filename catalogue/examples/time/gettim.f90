! SPDX-License-Identifier: MIT
! Example of: gettim, gettimi2
! The local time of day; the hundredths are truncated, never rounded.
program gettim_example
  use kavmor_port
  implicit none
  integer(4) :: hour, minute, second, hundredths
  integer(2) :: h2, m2, s2, c2

  call gettim(hour, minute, second, hundredths)
  print '(a, l1)', 'in range: ', hour <= 23 .and. minute <= 59 .and. second <= 60 .and. hundredths <= 99
  call gettimi2(h2, m2, s2, c2)
  print '(a, l1)', 'INTEGER(2) in range: ', h2 <= 23 .and. m2 <= 59 .and. c2 <= 99
  print '(i2.2, a, i2.2, a, i2.2, a, i2.2)', hour, ':', minute, ':', second, '.', hundredths
end program gettim_example
! Output:
! in range: T
! INTEGER(2) in range: T
! ...:...:......
