! SPDX-License-Identifier: MIT
! Example of: pxfopen, pxfcreat, pxfclose
! Open flags and modes are the O_ and S_I constants of kavmor_posix; a
! failed open gives descriptor -1 and the system's error number.
program pxfopen_example
  use kavmor_posix
  implicit none
  integer(4) :: fd, ierror

  call pxfcreat('new.txt', 0, ior(S_IRUSR, S_IWUSR), fd, ierror)
  if (ierror /= 0) error stop 'pxfcreat failed'
  call pxfclose(fd, ierror)
  if (ierror /= 0) error stop 'pxfclose failed'

  call pxfopen('new.txt', 0, ior(O_CREAT, ior(O_EXCL, O_WRONLY)), int(o'600'), fd, ierror)
  print '(a, i0, a, l1)', 'O_EXCL on an existing file: descriptor ', fd, ', EEXIST ', ierror == EEXIST
  call pxfopen('new.txt', 0, O_RDONLY, 0, fd, ierror)
  if (ierror /= 0) error stop 'pxfopen failed'
  print '(a, l1)', 'opened for reading: descriptor above 2 ', fd > 2
  call pxfclose(fd, ierror)
  call pxfclose(fd, ierror)                      ! closed already
  print '(a, i0)', 'closing it again: IERROR ', ierror
end program pxfopen_example
! Output:
! O_EXCL on an existing file: descriptor -1, EEXIST T
! opened for reading: descriptor above 2 T
! closing it again: IERROR 9
