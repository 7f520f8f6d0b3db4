! SPDX-License-Identifier: MIT
! Example of: pxftime, pxflocaltime
! Seconds since 1970 and their local date and time: seconds, minutes, hours,
! day, month, year, day of the week (0 is Sunday), day of the year, and the
! daylight-saving flag. TZ is set for this process only.
program pxftime_example
  use kavmor_posix
  implicit none
  integer(4) :: now, ierror, t(9)

  call pxftime(now, ierror)
  if (ierror /= 0) error stop 'pxftime failed'
  call pxfsetenv('TZ', 0, 'UTC', 0, 1, ierror)
  call pxflocaltime(0, t, ierror)
  if (ierror /= 0) error stop 'pxflocaltime failed'
  print '(i4.4, 2("-", i2.2), 1x, i2.2, 2(":", i2.2), a, i0, a, i0)', t(6), t(5), t(4), &
      t(3), t(2), t(1), ', weekday ', t(7), ', day of the year ', t(8)
  call pxflocaltime(now, t, ierror)
  print '(a, l1)', 'the year now is after 2020: ', t(6) > 2020
end program pxftime_example
! Output:
! 1970-01-01 00:00:00, weekday 4, day of the year 1
! the year now is after 2020: T
