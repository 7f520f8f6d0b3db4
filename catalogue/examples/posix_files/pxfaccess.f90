! SPDX-License-Identifier: MIT
! Example of: pxfaccess, pxfchmod
! pxfaccess answers with IERROR: 0 when the access is granted. Root may
! read and write whatever the mode says, so the example tests existence
! and the execute bit, which binds root too.
program pxfaccess_example
  use kavmor_posix
  implicit none
  integer(4) :: ierror, fd

  call pxfcreat('script.sh', 0, int(o'644'), fd, ierror)
  call pxfclose(fd, ierror)
  call pxfaccess('script.sh', 0, F_OK, ierror)
  print '(a, i0)', 'script.sh exists: IERROR ', ierror
  call pxfaccess('script.sh', 0, X_OK, ierror)
  print '(a, l1)', 'executable before chmod: EACCES ', ierror == EACCES
  call pxfchmod('script.sh', 0, int(o'755'), ierror)
  if (ierror /= 0) error stop 'pxfchmod failed'
  call pxfaccess('script.sh', 0, X_OK, ierror)
  print '(a, i0)', 'executable after chmod 755: IERROR ', ierror
  call pxfaccess('missing', 0, F_OK, ierror)
  print '(a, i0)', 'missing: IERROR ', ierror
  call pxfchmod('missing', 0, int(o'644'), ierror)
  print '(a, i0)', 'chmod of missing: IERROR ', ierror
end program pxfaccess_example
! Output:
! script.sh exists: IERROR 0
! executable before chmod: EACCES T
! executable after chmod 755: IERROR 0
! missing: IERROR 2
! chmod of missing: IERROR 2
