! SPDX-License-Identifier: MIT
! Example of: pxfstat, pxffstat
! File status into a "stat" record, by name or by descriptor. Sizes and
! times are 64-bit: read them with pxfint8get.
program pxfstat_example
  use kavmor_posix
  implicit none
  integer(4) :: ierror, fd, n, jstat, mode
  integer(8) :: size

  call pxfopen('notes.txt', 0, ior(O_CREAT, O_WRONLY), int(o'644'), fd, ierror)
  if (ierror /= 0) error stop 'pxfopen failed'
  call pxfwrite(fd, 'twenty bytes of text', 20, n, ierror)
  call pxfstructcreate('stat', jstat, ierror)
  call pxffstat(fd, jstat, ierror)
  if (ierror /= 0) error stop 'pxffstat failed'
  call pxfint8get(jstat, 'st_size', size, ierror)
  print '(a, i0)', 'by descriptor: st_size = ', size
  call pxfclose(fd, ierror)

  call pxfstat('notes.txt', 0, jstat, ierror)
  if (ierror /= 0) error stop 'pxfstat failed'
  call pxfintget(jstat, 'st_mode', mode, ierror)
  print '(a, o3.3, a, l1)', 'by name: permissions ', iand(mode, int(o'777')), &
      ', regular file ', pxfisreg(mode) /= 0
  call pxfstat('missing', 0, jstat, ierror)
  print '(a, i0)', 'missing: IERROR ', ierror
  call pxfstructfree(jstat, ierror)
end program pxfstat_example
! Output:
! by descriptor: st_size = 20
! by name: permissions 644, regular file T
! missing: IERROR 2
