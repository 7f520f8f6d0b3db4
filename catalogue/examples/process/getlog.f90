! SPDX-License-Identifier: MIT
! Example of: getlog, getpid, getuid, getgid
! The login name and the process's identity numbers.
program getlog_example
  use kavmor_port
  implicit none
  character(len=64) :: login

  call getlog(login)                     ! blank when the user database has no entry
  print '(a, a)', 'login: ', trim(login)
  print '(a, l1)', 'process id positive: ', getpid() > 0
  print '(a, l1)', 'user and group ids: ', getuid() >= 0 .and. getgid() >= 0
end program getlog_example
! Output:
! login: ...
! process id positive: T
! user and group ids: T
