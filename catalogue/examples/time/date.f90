! SPDX-License-Identifier: MIT
! Example of: date, date4, jdate, jdate4
! Today's date as text; date's form depends on the variable's length.
program date_example
  use kavmor_port
  implicit none
  character(len=8) :: short_form
  character(len=9) :: long_form
  character(len=11) :: four
  character(len=5) :: julian
  character(len=7) :: julian4
  character(len=4) :: cut

  call date(short_form)                  ! mm/dd/yy
  print '(a, a)', 'date (8): ', short_form
  call date(long_form)                   ! dd-Mon-yy
  print '(a, a)', 'date (9): ', long_form
  call date4(four)                       ! dd-Mon-yyyy
  print '(a, a)', 'date4: ', four
  call jdate(julian)                     ! yyddd
  call jdate4(julian4)                   ! yyyyddd
  print '(a, a, a, a)', 'jdate: ', julian, ', jdate4: ', julian4
  call date(cut)                         ! too short: cut, EINVAL
  print '(a, a, a, i0)', 'date (4): ', cut, ', errno ', getlasterror()
end program date_example
! Output:
! date (8): .../.../...
! date (9): ...-...-...
! date4: ...-...-...
! jdate: ..., jdate4: ...
! date (4): ..., errno 22
