! SPDX-License-Identifier: MIT
! Example of: pxfread, pxfwrite, pxflseek
! The buffer is raw memory of at least NBYTE bytes; a read of 0 bytes is
! the end of the file.
program pxfread_example
  use kavmor_posix
  implicit none
  integer(4) :: fd, ierror, n, pos
  character(len=16) :: buf

  call pxfopen('data.txt', 0, ior(O_CREAT, ior(O_TRUNC, O_RDWR)), int(o'644'), fd, ierror)
  if (ierror /= 0) error stop 'pxfopen failed'
  call pxfwrite(fd, 'hello, world', 12, n, ierror)
  if (ierror /= 0 .or. n /= 12) error stop 'pxfwrite failed'

  call pxflseek(fd, 7, SEEK_SET, pos, ierror)
  if (ierror /= 0) error stop 'pxflseek failed'
  buf = ' '
  call pxfread(fd, buf, len(buf), n, ierror)
  if (ierror /= 0) error stop 'pxfread failed'
  print '(a, i0, 3a)', 'from byte ', pos, ': "', buf(1:n), '"'
  call pxfread(fd, buf, len(buf), n, ierror)
  print '(a, i0, a, i0)', 'at the end: bytes read ', n, ', IERROR ', ierror
  call pxflseek(fd, 0, SEEK_END, pos, ierror)
  print '(a, i0)', 'the file holds ', pos
  call pxfclose(fd, ierror)
  call pxfread(fd, buf, len(buf), n, ierror)
  print '(a, i0)', 'reading a closed descriptor: IERROR ', ierror
end program pxfread_example
! Output:
! from byte 7: "world"
! at the end: bytes read 0, IERROR 0
! the file holds 12
! reading a closed descriptor: IERROR 9
