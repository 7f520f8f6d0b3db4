! SPDX-License-Identifier: MIT
! From a time value (seconds since 1970) to calendar fields and back:
! gmtime for UTC, unpacktimeqq and packtimeqq for local time.
program time_fields
  use kavmor_port
  implicit none
  integer(4) :: fields(9), packed
  integer(2) :: year, month, day, hour, minute, second

  call gmtime(0, fields)
  print '(a, i0, a, i0, a, i0)', 'time 0 in UTC: ', fields(6) + 1900, '-', fields(5) + 1, '-', fields(4)
  call packtimeqq(packed, 2030_2, 12_2, 31_2, 23_2, 59_2, 59_2)
  if (packed == -1) error stop 'cannot pack the date'
  call unpacktimeqq(packed + 1, year, month, day, hour, minute, second)
  print '(a, i0, a, i0, a, i0, 1x, i2.2, a, i2.2)', 'one second later: ', year, '-', month, '-', &
      day, hour, ':', minute
end program time_fields
! Output:
! time 0 in UTC: 1970-1-1
! one second later: 2031-1-1 00:00
