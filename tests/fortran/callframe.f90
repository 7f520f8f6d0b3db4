! SPDX-License-Identifier: MIT
! The call-frame routines from a real Fortran caller, through explicit interfaces.
program callframe
  use kvtest_check
  implicit none
  interface
    integer(4) function for_kavmor_version(text)
      character(len=*), intent(out) :: text
    end function
    integer(4) function ierrno()
    end function
    integer(4) function getlasterror()
    end function
    integer(4) function getlasterrorqq()
    end function
  end interface
  character(len=10) :: short
  character(len=80) :: long
  integer(4) :: r

  r = for_kavmor_version(short)
  call check(r == 4 .and. short == 'Zelqo Fort', 'short banner')
  r = for_kavmor_version(long)
  call check(r == 4, 'banner result')
  call check(long(1:33) == 'Zelqo Fortran portability library', 'banner text')
  call check(index(long, 'Version 5.0.0') > 0, 'banner version')
  call check(long(80:80) == ' ', 'banner padded')
  call check(getlasterror() == getlasterrorqq(), 'errno queries agree')
  call check(ierrno() == 0, 'no error recorded yet')
  print '(a)', trim(long)

end program callframe
