! SPDX-License-Identifier: MIT
! The smallest user program: built against an installed library the way a
! user builds one, it prints the library's banner.  Written as older code
! writes it (a `$` name, an INTEGER(4) listing handle, ctime of time()), it
! needs no flag beyond what the package files give.
program demo
  use kavmor_port
  implicit none
  character(len=80) :: banner
  type(FILE$INFO) :: info
  integer(4) :: handle, n
  character(len=25) :: now
  if (for_kavmor_version(banner) /= 4) error stop 1
  handle = FILE$FIRST
  n = getfileinfoqq('/', info, handle)
  now = ctime(time())
  if (now(25:25) /= achar(10)) error stop 2
  print '(a)', trim(banner)
end program demo
