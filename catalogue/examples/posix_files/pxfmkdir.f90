! SPDX-License-Identifier: MIT
! Example of: pxfmkdir, pxfrmdir
! The system's error numbers come back unchanged: EEXIST, ENOTEMPTY ...
program pxfmkdir_example
  use kavmor_posix
  implicit none
  integer(4) :: ierror, fd

  call pxfmkdir('results', 0, int(o'755'), ierror)
  if (ierror /= 0) error stop 'pxfmkdir failed'
  call pxfmkdir('results', 0, int(o'755'), ierror)
  print '(a, i0, a, l1)', 'again: IERROR ', ierror, ', EEXIST ', ierror == EEXIST
  call pxfcreat('results/run1', 0, int(o'644'), fd, ierror)
  call pxfclose(fd, ierror)
  call pxfrmdir('results', 0, ierror)
  print '(a, l1)', 'removing it while it holds a file: ENOTEMPTY ', ierror == ENOTEMPTY
  call pxfunlink('results/run1', 0, ierror)
  call pxfrmdir('results', 0, ierror)
  if (ierror /= 0) error stop 'pxfrmdir failed'
  print '(a)', 'removed'
end program pxfmkdir_example
! Output:
! again: IERROR 17, EEXIST T
! removing it while it holds a file: ENOTEMPTY T
! removed
