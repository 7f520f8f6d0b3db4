! SPDX-License-Identifier: MIT
! Example of: pxfopendir, pxfreaddir, pxfrewinddir, pxfclosedir
! List a directory: read entries into a "dirent" record until IERROR 128,
! the end of the stream. "." and ".." come too, in the system's order.
program pxfopendir_example
  use kavmor_posix
  implicit none
  integer(4), parameter :: END_OF_DIRECTORY = 128
  integer(4) :: ierror, jdir, jent, fd, ilen, n
  character(len=256) :: name

  call pxfmkdir('listing', 0, int(o'755'), ierror)
  call pxfcreat('listing/one', 0, int(o'644'), fd, ierror)
  call pxfclose(fd, ierror)
  call pxfopendir('listing', 0, jdir, ierror)
  if (ierror /= 0) error stop 'pxfopendir failed'
  call pxfstructcreate('dirent', jent, ierror)
  n = 0
  do
    call pxfreaddir(jdir, jent, ierror)
    if (ierror == END_OF_DIRECTORY) exit
    if (ierror /= 0) error stop 'pxfreaddir failed'
    call pxfstrget(jent, 'd_name', name, ilen, ierror)
    if (name(1:1) /= '.') print '(2a)', 'entry: ', name(1:ilen)
    n = n + 1
  end do
  print '(a, i0, a)', 'listing holds ', n, ' entries with . and ..'
  call pxfrewinddir(jdir, ierror)                ! back to the first entry
  call pxfreaddir(jdir, jent, ierror)
  if (ierror /= 0) error stop 'the stream should start again'
  call pxfclosedir(jdir, ierror)
  if (ierror /= 0 .or. jdir /= 0) error stop 'pxfclosedir failed'
  call pxfopendir('missing', 0, jdir, ierror)
  print '(a, i0)', 'pxfopendir(missing): IERROR ', ierror
  call pxfstructfree(jent, ierror)
end program pxfopendir_example
! Output:
! entry: one
! listing holds 3 entries with . and ..
! pxfopendir(missing): IERROR 2
