! SPDX-License-Identifier: MIT
! Example of: pxflgclget, pxflgclset, pxfcharget, pxfcharset
! No structure record has a LOGICAL or single-character component: these
! accessors always report ENONAME. Strings go through pxfstrget/pxfstrset.
program pxflgclget_example
  use kavmor_posix
  implicit none
  integer(4) :: jpw, ierror
  logical(4) :: flag
  character(len=1) :: ch

  call pxfstructcreate('passwd', jpw, ierror)
  if (ierror /= 0) error stop 'pxfstructcreate failed'
  call pxflgclget(jpw, 'pw_name', flag, ierror)
  print '(a, i0)', 'pxflgclget: IERROR ', ierror
  call pxflgclset(jpw, 'pw_name', .true., ierror)
  print '(a, i0)', 'pxflgclset: IERROR ', ierror
  call pxfcharget(jpw, 'pw_name', ch, ierror)
  print '(a, i0)', 'pxfcharget: IERROR ', ierror
  call pxfcharset(jpw, 'pw_name', 'x', ierror)
  print '(a, i0)', 'pxfcharset: IERROR ', ierror
  call pxfstructfree(jpw, ierror)
end program pxflgclget_example
! Output:
! pxflgclget: IERROR 126
! pxflgclset: IERROR 126
! pxfcharget: IERROR 126
! pxfcharset: IERROR 126
