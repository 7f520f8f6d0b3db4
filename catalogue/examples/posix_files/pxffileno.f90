! SPDX-License-Identifier: MIT
! Example of: pxffileno, pxffdopen
! From a Fortran unit to its descriptor, and from a descriptor to a unit.
program pxffileno_example
  use kavmor_posix
  implicit none
  integer(4) :: fd, ierror
  character(len=20) :: line

  call pxffileno(6, fd, ierror)
  print '(a, i0)', 'unit 6 writes to descriptor ', fd

  call pxfopen('report.txt', 0, ior(O_CREAT, ior(O_TRUNC, O_WRONLY)), int(o'644'), fd, ierror)
  if (ierror /= 0) error stop 'pxfopen failed'
  call pxffdopen(fd, 20, 'w', ierror)            ! the descriptor now belongs to unit 20
  if (ierror /= 0) error stop 'pxffdopen failed'
  write (20, '(a)') 'written by WRITE'
  close (20)
  open (21, file='report.txt', status='old', action='read')
  read (21, '(a)') line
  close (21)
  print '(2a)', 'report.txt: ', trim(line)

  call pxffileno(99, fd, ierror)                 ! unit 99 is not connected
  print '(a, i0)', 'unit 99: IERROR ', ierror
end program pxffileno_example
! Output:
! unit 6 writes to descriptor 1
! report.txt: written by WRITE
! unit 99: IERROR 9
