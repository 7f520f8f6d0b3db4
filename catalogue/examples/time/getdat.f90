! SPDX-License-Identifier: MIT
! Example of: getdat, getdati2
! Today's date as numbers; the generic name getdat takes INTEGER(4) or
! INTEGER(2) variables.
program getdat_example
  use kavmor_port
  implicit none
  integer(4) :: year, month, day
  integer(2) :: year2, month2, day2

  call getdat(year, month, day)
  print '(a, l1)', 'a date of this century: ', year >= 2000 .and. month >= 1 .and. month <= 12 &
      .and. day >= 1 .and. day <= 31
  call getdati2(year2, month2, day2)
  print '(a, l1)', 'the same year in INTEGER(2): ', year2 == year .or. month2 /= month
  print '(i4.4, a, i2.2, a, i2.2)', year, '-', month, '-', day
end program getdat_example
! Output:
! a date of this century: T
! the same year in INTEGER(2): T
! ...-...-...
