! SPDX-License-Identifier: MIT
! Checking for errors, by family: the UNIX-style file and unit routines
! return the error number (also kept for ierrno); the QQ routines return
! false, 0 or blanks and leave it in errno (getlasterrorqq); the POSIX
! binding returns it in its IERROR argument.
program errors
  use kavmor_port
  use kavmor_posix, only: pxfrmdir
  implicit none
  integer(4) :: ierror

  print '(a, i0, a, i0)', 'unlink: ', unlink('missing.txt'), ', ierrno ', ierrno()
  if (.not. deldirqq('missing')) print '(a, i0)', 'deldirqq: false, errno ', getlasterrorqq()
  call pxfrmdir('missing', 0, ierror)
  print '(a, i0)', 'pxfrmdir: ierror ', ierror
end program errors
! Output:
! unlink: 2, ierrno 2
! deldirqq: false, errno 2
! pxfrmdir: ierror 2
