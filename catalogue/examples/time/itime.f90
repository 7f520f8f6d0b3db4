! SPDX-License-Identifier: MIT
! Example of: itime
program itime_example
  use kavmor_port
  implicit none
  integer(4) :: now(3)

  call itime(now)                        ! hour, minute, second
  print '(a, l1)', 'in range: ', now(1) <= 23 .and. now(2) <= 59 .and. now(3) <= 60
  print '(i2.2, a, i2.2, a, i2.2)', now(1), ':', now(2), ':', now(3)
end program itime_example
! Output:
! in range: T
! ...:...:...
