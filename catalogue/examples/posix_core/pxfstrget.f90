! SPDX-License-Identifier: MIT
! Example of: pxfstrget, pxfstrset
! pxfstrset stores the first ILEN characters less their trailing blanks;
! pxfstrget gives the full length and reports ETRUNC when the variable is
! too short for the string.
program pxfstrget_example
  use kavmor_posix
  implicit none
  integer(4) :: jpw, ierror, ilen
  character(len=20) :: dir
  character(len=4) :: short

  call pxfstructcreate('passwd', jpw, ierror)
  if (ierror /= 0) error stop 'pxfstructcreate failed'
  call pxfstrset(jpw, 'pw_dir', '/home/ada   ', 12, ierror)
  if (ierror /= 0) error stop 'pxfstrset failed'
  call pxfstrget(jpw, 'pw_dir', dir, ilen, ierror)
  print '(3a, i0)', 'pw_dir "', dir(1:ilen), '", length ', ilen

  call pxfstrget(jpw, 'pw_dir', short, ilen, ierror)
  print '(a, i0, 3a, i0)', 'into CHARACTER(4): IERROR ', ierror, ', "', short, '", length ', ilen

  call pxfstrset(jpw, 'pw_dir', 'abc', 4, ierror)   ! ILEN beyond the argument
  print '(a, i0)', 'ILEN 4 for 3 characters: IERROR ', ierror
  call pxfstructfree(jpw, ierror)
end program pxfstrget_example
! Output:
! pw_dir "/home/ada", length 9
! into CHARACTER(4): IERROR 129, "/hom", length 9
! ILEN 4 for 3 characters: IERROR 22
