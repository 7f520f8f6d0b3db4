! Prints the library's banner: the smallest program that links kavmor.
program demo
  implicit none
  interface
    integer(4) function for_kavmor_version(text)
      character(len=*), intent(out) :: text
    end function
  end interface
  character(len=80) :: banner
  integer(4) :: r
  r = for_kavmor_version(banner)
  print '(a)', trim(banner)
end program demo
