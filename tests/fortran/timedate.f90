! SPDX-License-Identifier: MIT
! Dates, times and timers from a Fortran program, as a user would print them.
program timedate
  use kavmor_port
  use kvtest_check
  implicit none

  character(len=8) :: slash, hms
  character(len=9) :: dashed
  character(len=11) :: long_date
  character(len=7) :: julian
  character(len=24) :: now_text
  integer(4) :: y, m, d, y2, m2, d2, v(3), f(9), packed, tv(2), status, i
  integer(2) :: h, mi, s, hs, py, pm, pd, ph, pmi, ps
  real(4) :: e(2), dt(2), total, t0, elapsed
  real(8) :: d8(2), wall
  real(4) :: x

  call date(slash)
  call date(dashed)
  call date4(long_date)
  call jdate4(julian)
  call fdate(now_text)
  call clock(hms)
  print '(2a)', 'date (8):    ', slash
  print '(2a)', 'date (9):    ', dashed
  print '(2a)', 'date4:       ', long_date
  print '(2a)', 'jdate4:      ', julian
  print '(2a)', 'fdate:       ', now_text
  print '(2a)', 'clock:       ', hms
  call check(slash(3:3) == '/' .and. slash(6:6) == '/', 'date slash form')
  call check(dashed(3:3) == '-' .and. dashed(7:7) == '-', 'date month form')
  call check(hms(3:3) == ':' .and. hms(6:6) == ':', 'clock form')
  call check(now_text(14:14) == ':' .and. now_text(17:17) == ':', 'fdate form')

  ! getdat and idate read the same day unless midnight passes between them.
  do i = 1, 3
    call getdat(y, m, d)
    call idate(v)
    call getdat(y2, m2, d2)
    if (y == y2 .and. m == m2 .and. d == d2) exit
  end do
  print '(a,i4.4,"-",i2.2,"-",i2.2)', 'getdat:      ', y, m, d
  call check(v(1) == d .and. v(2) == m .and. v(3) == mod(y, 100), 'getdat agrees with idate')

  call gettimi2(h, mi, s, hs)
  print '(a,i2.2,":",i2.2,":",i2.2,".",i2.2)', 'gettimi2:    ', h, mi, s, hs
  call check(hs >= 0 .and. hs <= 99 .and. h >= 0 .and. h <= 23, 'gettimi2 ranges')

  ! Fixed instants: the program runs with TZ=UTC.
  call check(ctime(0) == 'Thu Jan  1 00:00:00 1970' // achar(10), 'ctime of 0')
  call gmtime(0, f)
  call check(all(f == [0, 0, 0, 1, 0, 70, 4, 0, 0]), 'gmtime of 0')
  call packtimeqq(packed, 2023_2, 12_2, 18_2, 0_2, 0_2, 0_2)
  call check(packed == 1702857600, 'packtimeqq')
  call unpacktimeqq(packed, py, pm, pd, ph, pmi, ps)
  call check(py == 2023 .and. pm == 12 .and. pd == 18 .and. ph == 0, 'unpacktimeqq')
  call packtimeqq(packed, 2023_2, 13_2, 18_2, 0_2, 0_2, 0_2)
  call unpacktimeqq(packed, py, pm, pd, ph, pmi, ps)
  call check(py == 2024 .and. pm == 1 .and. pd == 18, 'month 13 is next January')

  ! Timers.
  t0 = secnds(0.0)
  call check(timef() == 0.0d0, 'timef starts at 0')
  x = 1.0
  do i = 1, 20000000
    x = x * 1.0000001 + 1.0e-9
  end do
  total = etime(e)
  print '(a,f8.3,a,2f8.3,a)', 'etime:    ', total, ' s  (', e, ')'
  call check(total >= 0.0 .and. total == e(1) + e(2), 'etime total')
  call check(dtime(dt) >= 0.0 .and. dt(1) >= 0.0, 'dtime since start')
  call check(dtimer8(d8) >= 0.0d0, 'dtimer8 since dtime')
  elapsed = secnds(t0)
  print '(a,f10.3,a,f10.3,a)', 'secnds:   ', t0, ' s since midnight; ', elapsed, ' s elapsed'
  call check(t0 >= 0.0 .and. t0 < 86401.0 .and. elapsed >= 0.0, 'secnds')
  call check(gettimeofday(tv, status) == 0 .and. status == 0, 'gettimeofday')
  wall = rtc()
  call check(abs(wall - tv(1)) <= 1.0d0, 'rtc agrees with gettimeofday')
  if (x < 0.0) print *, x
end program timedate
