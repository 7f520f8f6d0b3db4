! SPDX-License-Identifier: MIT
! Example of: fdate, ctime, time
! The current date and time as text; ctime's text ends with a newline.
program fdate_example
  use kavmor_port
  implicit none
  character(len=24) :: now
  character(len=25) :: text
  integer(8) :: t

  call fdate(now)
  print '(a, a)', 'fdate: ', now
  t = time()
  print '(a, l1)', 'time is after 2020: ', t > 1577836800_8
  text = ctime(int(t, 4))
  print '(a, l1)', 'ctime ends in a newline: ', text(25:25) == achar(10)
  text = ctime(0)
  print '(a, a)', 'ctime of 0: ', text(1:24)
end program fdate_example
! Output:
! fdate: ... ... ... ...:...:... ...
! time is after 2020: T
! ctime ends in a newline: T
! ctime of 0: ... 19...
