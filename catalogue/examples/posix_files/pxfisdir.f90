! SPDX-License-Identifier: MIT
! Example of: pxfisdir, pxfischr, pxfisblk, pxfisreg, pxfisfifo
! File-type tests of an st_mode value. The result is INTEGER, -1 for true
! and 0 for false: compare it with 0.
program pxfisdir_example
  use kavmor_posix
  implicit none
  integer(4) :: ierror, jstat, fd, mode(3), i
  character(len=9), parameter :: names(3) = ['.        ', '/dev/null', 'file     ']

  call pxfcreat('file', 0, int(o'644'), fd, ierror)
  call pxfclose(fd, ierror)
  call pxfstructcreate('stat', jstat, ierror)
  do i = 1, 3
    call pxfstat(names(i), 0, jstat, ierror)
    if (ierror /= 0) error stop 'pxfstat failed'
    call pxfintget(jstat, 'st_mode', mode(i), ierror)
    print '(a9, a, 5l2)', names(i), ': dir chr blk reg fifo', pxfisdir(mode(i)) /= 0, &
        pxfischr(mode(i)) /= 0, pxfisblk(mode(i)) /= 0, pxfisreg(mode(i)) /= 0, &
        pxfisfifo(mode(i)) /= 0
  end do
  if (pxfisblk(S_IFBLK) == -1) print '(a)', 'S_IFBLK is a block device'
  call pxfstructfree(jstat, ierror)
end program pxfisdir_example
! Output:
! .        : dir chr blk reg fifo T F F F F
! /dev/null: dir chr blk reg fifo F T F F F
! file     : dir chr blk reg fifo F F F T F
! S_IFBLK is a block device
