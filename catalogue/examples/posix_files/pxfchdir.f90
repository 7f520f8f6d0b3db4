! SPDX-License-Identifier: MIT
! Example of: pxfchdir, pxfgetcwd
! pxfgetcwd gives the name and its length; a buffer too short gives ETRUNC
! and length 0.
program pxfchdir_example
  use kavmor_posix
  implicit none
  integer(4) :: ierror, ilen
  character(len=4096) :: cwd
  character(len=3) :: tiny

  call pxfmkdir('sub', 0, int(o'755'), ierror)
  call pxfchdir('sub', 0, ierror)
  if (ierror /= 0) error stop 'pxfchdir failed'
  call pxfgetcwd(cwd, ilen, ierror)
  if (ierror /= 0) error stop 'pxfgetcwd failed'
  print '(2a)', 'now in ', cwd(1:ilen)
  call pxfgetcwd(tiny, ilen, ierror)
  print '(a, i0, a, i0)', 'into CHARACTER(3): IERROR ', ierror, ', length ', ilen
  call pxfchdir('no-such-dir', 0, ierror)
  print '(a, i0)', 'pxfchdir(no-such-dir): IERROR ', ierror
  call pxfchdir('..', 0, ierror)
end program pxfchdir_example
! Output:
! now in .../sub
! into CHARACTER(3): IERROR 129, length 0
! pxfchdir(no-such-dir): IERROR 2
