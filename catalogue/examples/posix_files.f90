! SPDX-License-Identifier: MIT
! Files, directories, descriptors and a child process through the POSIX
! binding, all inside a temporary directory that the program removes.
program posix_files
  use kavmor_posix
  implicit none
  integer(4) :: ierror, pid, fd, n, pos, jstat, jdir, jdirent, mode, entries
  integer(4) :: ipid, istat, iret, ilen
  integer(8) :: size
  character(len=64) :: dir, name
  character(len=16) :: buf

  call pxfgetpid(pid, ierror)
  write (dir, '(a, i0)') '/tmp/kavmor_posix_files_', pid
  call pxfmkdir(dir, 0, int(o'700'), ierror)
  if (ierror /= 0) error stop 'cannot make the temporary directory'

  ! Write a file through a descriptor, then read part of it back.
  call pxfopen(trim(dir) // '/data.txt', 0, ipxfconst('O_RDWR') + ipxfconst('O_CREAT'), &
               int(o'600'), fd, ierror)
  if (ierror /= 0) error stop 'pxfopen failed'
  call pxfwrite(fd, 'hello, world', 12, n, ierror)
  if (ierror /= 0 .or. n /= 12) error stop 'pxfwrite failed'
  call pxflseek(fd, 7, SEEK_SET, pos, ierror)
  buf = ' '
  call pxfread(fd, buf, 16, n, ierror)
  if (ierror /= 0 .or. n /= 5 .or. buf(1:n) /= 'world') error stop 'pxfread should give world'
  call pxfclose(fd, ierror)

  ! Its status through a "stat" record.
  call pxfstructcreate('stat', jstat, ierror)
  call pxfstat(trim(dir) // '/data.txt', 0, jstat, ierror)
  if (ierror /= 0) error stop 'pxfstat failed'
  call pxfintget(jstat, 'st_mode', mode, ierror)
  call pxfint8get(jstat, 'st_size', size, ierror)
  if (pxfisreg(mode) == 0 .or. size /= 12) error stop 'expected a regular file of 12 bytes'
  call pxfstat(trim(dir) // '/missing', 0, jstat, ierror)
  if (ierror /= ENOENT) error stop 'a missing file gives ENOENT'

  ! Rename it and list the directory.
  call pxfrename(trim(dir) // '/data.txt', 0, trim(dir) // '/renamed.txt', 0, ierror)
  if (ierror /= 0) error stop 'pxfrename failed'
  call pxfstructcreate('dirent', jdirent, ierror)
  call pxfopendir(dir, 0, jdir, ierror)
  if (ierror /= 0) error stop 'pxfopendir failed'
  entries = 0
  do
    call pxfreaddir(jdir, jdirent, ierror)
    if (ierror == 128) exit            ! end of the directory
    if (ierror /= 0) error stop 'pxfreaddir failed'
    call pxfstrget(jdirent, 'd_name', name, ilen, ierror)
    if (name(1:ilen) /= '.' .and. name(1:ilen) /= '..') then
      print '(2a)', 'entry: ', name(1:ilen)
      entries = entries + 1
    end if
  end do
  call pxfclosedir(jdir, ierror)
  if (entries /= 1 .or. jdir /= 0) error stop 'expected one entry and a zeroed handle'

  ! A child process that ends with status 3.
  call pxffork(ipid, ierror)
  if (ierror /= 0) error stop 'pxffork failed'
  if (ipid == 0) call pxffastexit(3)
  call pxfwaitpid(ipid, istat, 0, iret, ierror)
  if (ierror /= 0 .or. iret /= ipid) error stop 'pxfwaitpid failed'
  if (.not. pxfwifexited(istat) .or. ipxfwexitstatus(istat) /= 3) error stop 'expected exit status 3'

  call pxfunlink(trim(dir) // '/renamed.txt', 0, ierror)
  call pxfrmdir(dir, 0, ierror)
  if (ierror /= 0) error stop 'cannot remove the temporary directory'
  call pxfstructfree(jdirent, ierror)
  call pxfstructfree(jstat, ierror)
  print '(a)', 'posix_files example done'
end program posix_files
