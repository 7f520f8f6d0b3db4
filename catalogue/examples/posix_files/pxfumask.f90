! SPDX-License-Identifier: MIT
! Example of: pxfumask
! The mask takes permission bits away from files made afterwards; the call
! returns the previous mask, so a second call can restore it.
program pxfumask_example
  use kavmor_posix
  implicit none
  integer(4) :: old, prev, ierror, fd, jstat, mode

  call pxfumask(int(o'077'), old, ierror)
  call pxfcreat('private.txt', 0, int(o'666'), fd, ierror)
  if (ierror /= 0) error stop 'pxfcreat failed'
  call pxfclose(fd, ierror)
  call pxfstructcreate('stat', jstat, ierror)
  call pxfstat('private.txt', 0, jstat, ierror)
  call pxfintget(jstat, 'st_mode', mode, ierror)
  print '(a, o3.3)', 'created with 666 under mask 077: ', iand(mode, int(o'777'))
  call pxfumask(old, prev, ierror)              ! restore
  print '(a, o3.3)', 'the mask was ', prev
  call pxfstructfree(jstat, ierror)
end program pxfumask_example
! Output:
! created with 666 under mask 077: 600
! the mask was 077
