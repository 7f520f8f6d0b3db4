! SPDX-License-Identifier: MIT
! Example of: pxfmkfifo
! A named pipe; pxfisfifo recognises its st_mode.
program pxfmkfifo_example
  use kavmor_posix
  implicit none
  integer(4) :: ierror, jstat, mode

  call pxfmkfifo('channel', 0, int(o'600'), ierror)
  if (ierror /= 0) error stop 'pxfmkfifo failed'
  call pxfstructcreate('stat', jstat, ierror)
  call pxfstat('channel', 0, jstat, ierror)
  call pxfintget(jstat, 'st_mode', mode, ierror)
  print '(a, l1)', 'channel is a FIFO: ', pxfisfifo(mode) /= 0
  call pxfmkfifo('channel', 0, int(o'600'), ierror)
  print '(a, i0)', 'making it again: IERROR ', ierror
  call pxfunlink('channel', 0, ierror)
  call pxfstructfree(jstat, ierror)
end program pxfmkfifo_example
! Output:
! channel is a FIFO: T
! making it again: IERROR 17
