! SPDX-License-Identifier: MIT
! Dates, time values and timers: today's date in several forms, a time value
! split into fields and packed again, and the processor time of a loop.
program time_example
  use kavmor_port
  implicit none
  integer(4) :: year, month, day, fields(9), packed, i
  integer(2) :: y, mo, d, h, mi, s
  character(len=8) :: short_date, now
  character(len=11) :: long_date
  character(len=25) :: text
  real(4) :: parts(2), used, start
  real(8) :: total

  call getdat(year, month, day)
  call date(short_date)                 ! mm/dd/yy
  call date4(long_date)                 ! dd-Mon-yyyy
  call clock(now)                       ! hh:mm:ss
  print '(a, i4.4, 2("-", i2.2), 3(2x, a))', 'today ', year, month, day, &
      short_date, long_date, now
  if (short_date(3:3) /= '/' .or. long_date(3:3) /= '-') error stop 'date text'

  ! Time value 0 is the epoch: gmtime counts months and days of the year from 0.
  call gmtime(0, fields)
  if (any(fields(1:8) /= [0, 0, 0, 1, 0, 70, 4, 0])) error stop 'gmtime'
  text = ctime(86400 * 365)
  if (text(25:25) /= achar(10)) error stop 'ctime keeps its newline'

  ! Pack a local date and time and unpack it again (month 1 to 12 here).
  call packtimeqq(packed, 2023_2, 12_2, 18_2, 9_2, 30_2, 0_2)
  call unpacktimeqq(packed, y, mo, d, h, mi, s)
  if (y /= 2023 .or. mo /= 12 .or. d /= 18 .or. h /= 9 .or. mi /= 30) error stop 'packed'

  ! Processor time of a loop, and the wall-clock time since midnight.
  start = secnds(0.0)
  used = dtime(parts)                   ! since the program started
  total = 0
  do i = 1, 2000000
    total = total + sqrt(real(i, 8))
  end do
  used = dtime(parts)                   ! since the call above
  if (used < 0 .or. parts(1) < 0) error stop 'dtime'
  print '(a, f8.3, a, es10.3)', 'loop: ', used, ' s of processor time, sum ', total
  print '(a, f8.3, a)', 'elapsed by secnds: ', secnds(start), ' s'
end program time_example
