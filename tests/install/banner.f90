! The smallest user program: built against an installed library the way a
! user builds one, it prints the library's banner.
program demo
  use kavmor_port
  implicit none
  character(len=80) :: banner
  if (for_kavmor_version(banner) /= 4) error stop 1
  print '(a)', trim(banner)
end program demo
