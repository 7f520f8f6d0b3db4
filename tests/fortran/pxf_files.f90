! SPDX-License-Identifier: MIT
! PXF files and directories from a Fortran program: file status through a
! "stat" record, the file-type tests, a directory stream.
program pxf_files
  use kavmor_posix
  use kvtest_check
  implicit none
  integer :: jstat, jdirent, jdir, ierr, mode, n, len, count
  integer(8) :: size
  character(len=300) :: name
  character(len=4096) :: cwd
  character(len=20) :: dirname = 'pxf_files.d'

  ! Left over from an interrupted run.
  call pxfunlink('pxf_files.d/f.txt', 0, ierr)
  call pxfrmdir(dirname, 0, ierr)

  call pxfstructcreate('stat', jstat, ierr)
  call check(ierr == 0 .and. jstat > 0, 'stat record')
  call pxfmkdir(dirname, 0, int(o'755'), ierr)
  call check(ierr == 0, 'mkdir')
  open (unit=10, file='pxf_files.d/f.txt', status='replace')
  write (10, '(a)') 'twelve bytes'
  close (10)

  call pxfstat(dirname, 0, jstat, ierr)
  call check(ierr == 0, 'stat of the directory')
  call pxfintget(jstat, 'st_mode', mode, ierr)
  ! The file-type tests are INTEGER functions: true is -1 (all bits set),
  ! which is not a LOGICAL value gfortran knows.
  call check(pxfisdir(mode) == -1, 'pxfisdir is true')
  call check(pxfisreg(mode) == 0, 'pxfisreg is false')
  call pxfstat('pxf_files.d/f.txt', 0, jstat, ierr)
  call pxfintget(jstat, 'st_mode', mode, ierr)
  call check(pxfisreg(mode) == -1 .and. pxfisdir(mode) == 0, 'a regular file')
  call pxfint8get(jstat, 'st_size', size, ierr)
  call check(size == 13, 'file size')

  call pxfstructcreate('dirent', jdirent, ierr)
  call pxfopendir(dirname, 0, jdir, ierr)
  call check(ierr == 0, 'opendir')
  count = 0
  do
    call pxfreaddir(jdir, jdirent, ierr)
    if (ierr /= 0) exit
    call pxfstrget(jdirent, 'd_name', name, n, ierr)
    if (name(1:n) == 'f.txt') count = count + 1
  end do
  call check(ierr == 128, 'end of the directory')
  call check(count == 1, 'the file was listed once')
  call pxfclosedir(jdir, ierr)
  call check(ierr == 0 .and. jdir == 0, 'closedir')

  call pxfgetcwd(cwd, len, ierr)
  call check(ierr == 0 .and. len > 0 .and. cwd(len:len) /= ' ' .and. cwd(len+1:) == ' ', 'getcwd')

  call pxfunlink('pxf_files.d/f.txt', 0, ierr)
  call pxfrmdir(dirname, 0, ierr)
  call check(ierr == 0, 'rmdir')
  call pxfstructfree(jdirent, ierr)
  call pxfstructfree(jstat, ierr)
  call check(ierr == 0 .and. jstat == 0, 'free')
  print '(a)', 'pxf files ok'
end program pxf_files
