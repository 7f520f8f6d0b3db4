! SPDX-License-Identifier: MIT
! Example of: pxfstructcreate, pxfstructfree
! A record lives from pxfstructcreate to pxfstructfree, which sets the
! handle variable to 0. The type name's letter case does not matter.
program pxfstructcreate_example
  use kavmor_posix
  implicit none
  integer(4) :: jstat, jbad, ierror, mode

  call pxfstructcreate('stat', jstat, ierror)
  if (ierror /= 0) error stop 'pxfstructcreate failed'
  call pxfintget(jstat, 'st_mode', mode, ierror)
  print '(a, i0)', 'a new record holds zeros: st_mode = ', mode

  jbad = 0
  call pxfstructcreate('term', jbad, ierror)      ! not a whole type name
  print '(a, i0, a, l1)', 'pxfstructcreate(term): IERROR ', ierror, ', ENONAME ', ierror == ENONAME

  call pxfstructfree(jstat, ierror)
  if (ierror /= 0) error stop 'pxfstructfree failed'
  print '(a, i0)', 'after pxfstructfree the handle is ', jstat
end program pxfstructcreate_example
! Output:
! a new record holds zeros: st_mode = 0
! pxfstructcreate(term): IERROR 126, ENONAME T
! after pxfstructfree the handle is 0
