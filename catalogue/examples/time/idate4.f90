! SPDX-License-Identifier: MIT
! Example of: idate4, f_idate4, idate1, idate
! Today's date in the traditional forms: idate4 and f_idate4 give 2023 as
! 2023 (but 1996-1999 as 96-99), idate1 and idate a two-digit year.
program idate4_example
  use kavmor_port
  implicit none
  integer(4) :: month, day, year, yy, values(3), year4

  call idate4(month, day, year4)
  call f_idate4(values)
  print '(a, l1)', 'f_idate4 agrees: ', values(3) == year4 .and. values(2) == month
  call idate1(month, day, yy)
  print '(a, l1)', 'idate1 year has two digits: ', yy == mod(year4, 100)
  call idate(values)                     ! day, month, two-digit year
  print '(a, l1)', 'idate agrees: ', values(3) == yy
  year = year4
  print '(i2.2, a, i2.2, a, i0)', month, '/', day, '/', year
end program idate4_example
! Output:
! f_idate4 agrees: T
! idate1 year has two digits: T
! idate agrees: T
! .../.../...
