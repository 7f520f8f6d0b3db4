! SPDX-License-Identifier: MIT
! Example of: gmtime, ltime
! Splits a time value into nine fields: seconds, minutes, hours, day,
! month from 0, years since 1900, weekday, day of the year, summer time.
program gmtime_example
  use kavmor_port
  implicit none
  integer(4) :: fields(9)

  call gmtime(1700000000, fields)
  print '(i4, a, i2.2, a, i2.2, a, i2.2, a, i2.2)', fields(6) + 1900, '-', fields(5) + 1, '-', &
      fields(4), ' ', fields(3), ':', fields(2)
  print '(a, i0, a, i0)', 'weekday ', fields(7), ', day of the year from 0: ', fields(8)
  call ltime(1700000000, fields)
  print '(a, l1)', 'local summer-time flag known: ', fields(9) >= 0
end program gmtime_example
! Output:
! 2023-11-14 22:13
! weekday 2, day of the year from 0: 317
! local summer-time flag known: T
