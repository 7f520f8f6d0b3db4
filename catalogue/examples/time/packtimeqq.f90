! SPDX-License-Identifier: MIT
! Example of: packtimeqq, unpacktimeqq
! Packs a local date and time into seconds since 1970 and back; a date
! outside the INTEGER(4) range packs as -1.
program packtimeqq_example
  use kavmor_port
  implicit none
  integer(4) :: packed
  integer(2) :: year, month, day, hour, minute, second

  call packtimeqq(packed, 2024_2, 2_2, 29_2, 12_2, 30_2, 0_2)
  if (packed == -1) error stop 'cannot pack the date'
  call unpacktimeqq(packed + 86400, year, month, day, hour, minute, second)
  print '(a, i4, a, i2.2, a, i2.2)', 'a day later: ', year, '-', month, '-', day
  call packtimeqq(packed, 2100_2, 1_2, 1_2, 0_2, 0_2, 0_2)
  print '(a, i0)', 'the year 2100: ', packed
end program packtimeqq_example
! Output:
! a day later: 2024-03-01
! the year 2100: -1
