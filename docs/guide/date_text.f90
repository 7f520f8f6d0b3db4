! SPDX-License-Identifier: MIT
! The date and time as text: fdate for the ctime form, date4 for
! dd-Mon-yyyy, and the standard date_and_time for ISO digits.
program date_text
  use kavmor_port
  implicit none
  character(len=24) :: now
  character(len=11) :: day
  character(len=8) :: ymd
  character(len=10) :: hms

  call fdate(now)
  print '(a, a)', 'fdate: ', now
  call date4(day)
  print '(a, a)', 'date4: ', day
  call date_and_time(ymd, hms)
  print '(a, a, a, a, a, a)', 'ISO:   ', ymd(1:4), '-', ymd(5:6), '-', ymd(7:8)
end program date_text
! Output:
! fdate: ... ... ... ...:...:... ...
! date4: ...-...-...
! ISO:   ...-...-...
