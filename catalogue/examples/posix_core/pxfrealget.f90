! SPDX-License-Identifier: MIT
! Example of: pxfrealget, pxfrealset, pxfdblget, pxfdblset
! No structure record has a REAL component: these accessors exist so that
! programs written for the full binding link, and always report ENONAME.
program pxfrealget_example
  use kavmor_posix
  implicit none
  integer(4) :: jstat, ierror
  real(4) :: x
  real(8) :: d

  call pxfstructcreate('stat', jstat, ierror)
  if (ierror /= 0) error stop 'pxfstructcreate failed'
  call pxfrealget(jstat, 'st_size', x, ierror)
  print '(a, i0)', 'pxfrealget: IERROR ', ierror
  call pxfrealset(jstat, 'st_size', 1.0, ierror)
  print '(a, i0)', 'pxfrealset: IERROR ', ierror
  call pxfdblget(jstat, 'st_mtime', d, ierror)
  print '(a, i0)', 'pxfdblget:  IERROR ', ierror
  call pxfdblset(jstat, 'st_mtime', 1d0, ierror)
  if (ierror == ENONAME) print '(a)', 'pxfdblset:  ENONAME; use pxfint8get and pxfint8set'
  call pxfstructfree(jstat, ierror)
end program pxfrealget_example
! Output:
! pxfrealget: IERROR 126
! pxfrealset: IERROR 126
! pxfdblget:  IERROR 126
! pxfdblset:  ENONAME; use pxfint8get and pxfint8set
