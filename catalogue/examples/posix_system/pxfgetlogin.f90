! SPDX-License-Identifier: MIT
! Example of: pxfgetlogin
! The login name belongs to a login terminal; a batch job, a service or a
! program with its input from a file may have none.
program pxfgetlogin_example
  use kavmor_posix
  implicit none
  integer(4) :: ierror, ilen
  character(len=64) :: name

  call pxfgetlogin(name, ilen, ierror)
  if (ierror == 0) then
    print '(2a)', 'logged in as ', name(1:ilen)
  else
    print '(a, i0)', 'no login name: IERROR ', ierror
  end if
end program pxfgetlogin_example
! Output:
! ...
