! SPDX-License-Identifier: MIT
! Example of: pxfastrget, pxfastrset, pxfestrset
! No record has a string array component that these reach: they report
! ENONAME. The members of a "group" record are read with pxfestrget and
! come only from the group database.
program pxfastrget_example
  use kavmor_posix
  implicit none
  integer(4) :: jgroup, ierror, n, lens(2)
  character(len=16) :: names(2)

  call pxfstructcreate('group', jgroup, ierror)
  if (ierror /= 0) error stop 'pxfstructcreate failed'
  names = ['ada  ', 'brian']
  lens = [3, 5]
  n = 2
  call pxfastrset(jgroup, 'gr_mem', names, lens, n, ierror)
  print '(a, i0)', 'pxfastrset: IERROR ', ierror
  call pxfastrget(jgroup, 'gr_mem', names, lens, n, ierror)
  print '(a, i0)', 'pxfastrget: IERROR ', ierror
  call pxfestrset(jgroup, 'gr_mem', 1, names(1), lens(1), ierror)
  print '(a, i0)', 'pxfestrset: IERROR ', ierror
  call pxfstructfree(jgroup, ierror)
end program pxfastrget_example
! Output:
! pxfastrset: IERROR 126
! pxfastrget: IERROR 126
! pxfestrset: IERROR 126
