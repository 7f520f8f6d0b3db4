! SPDX-License-Identifier: MIT
! Through the modules, names that gfortran also knows as intrinsics reach the
! library.  Each check rests on something only the library does: it records
! failures in the run-time error status, ends ctime's text with a newline,
! and reports a command killed by a signal as 128 + the signal number.
program intrinsic_names
  use kvtest_check
  use kavmor_port
  implicit none
  integer(4) :: r, info(12), recorded
  character(len=25) :: text
  character(len=4096) :: dir

  call errsns()                         ! start from a clear status
  r = chdir('/nonexistent/kavmor')
  call errsns(sys_err=recorded)
  call check(r == 2 .and. recorded == 2 .and. ierrno() == 2, 'chdir')

  r = stat('/nonexistent/kavmor', info)
  call errsns(sys_err=recorded)
  call check(r == 2 .and. recorded == 2, 'stat')

  r = getcwd(dir)
  call check(r == 0 .and. dir(1:1) == '/', 'getcwd')

  text = ctime(0)
  call check(text(25:25) == achar(10) .and. text(1:4) == 'Thu ', 'ctime')

  r = system('kill -9 $$')
  call check(r == 128 + 9, 'system')
  print '(a)', 'library routines reached'

end program intrinsic_names
