! SPDX-License-Identifier: MIT
! Example of: pxfdup, pxfdup2
! Two descriptors of one open file share its offset.
program pxfdup_example
  use kavmor_posix
  implicit none
  integer(4) :: fd, copy, ierror, n, pos

  call pxfopen('log.txt', 0, ior(O_CREAT, ior(O_TRUNC, O_WRONLY)), int(o'644'), fd, ierror)
  if (ierror /= 0) error stop 'pxfopen failed'
  call pxfdup(fd, copy, ierror)
  if (ierror /= 0) error stop 'pxfdup failed'
  call pxfwrite(fd, 'abc', 3, n, ierror)
  call pxflseek(copy, 0, SEEK_CUR, pos, ierror)
  print '(a, i0)', 'the copy is at byte ', pos

  call pxfdup2(fd, 100, ierror)                  ! descriptor 100 for the same file
  if (ierror /= 0) error stop 'pxfdup2 failed'
  call pxfwrite(100, 'de', 2, n, ierror)
  call pxflseek(fd, 0, SEEK_CUR, pos, ierror)
  print '(a, i0)', 'after writing through 100, byte ', pos
  call pxfclose(100, ierror)
  call pxfclose(copy, ierror)
  call pxfclose(fd, ierror)
  call pxfdup(fd, copy, ierror)
  print '(a, i0, a, i0)', 'pxfdup of a closed descriptor: ', copy, ', IERROR ', ierror
end program pxfdup_example
! Output:
! the copy is at byte 3
! after writing through 100, byte 5
! pxfdup of a closed descriptor: -1, IERROR 9
