! SPDX-License-Identifier: MIT
! Example of: pxfintget, pxfintset
! INTEGER(4) access to integer components; a 64-bit component is read only
! when its value fits (use pxfint8get for sizes and times).
program pxfintget_example
  use kavmor_posix
  implicit none
  integer(4) :: jstat, ierror, ival

  call pxfstructcreate('stat', jstat, ierror)
  if (ierror /= 0) error stop 'pxfstructcreate failed'
  call pxfintset(jstat, 'st_uid', 1000, ierror)
  if (ierror /= 0) error stop 'pxfintset failed'
  call pxfintget(jstat, 'ST_UID', ival, ierror)   ! letter case does not matter
  print '(a, i0)', 'st_uid = ', ival

  call pxfint8set(jstat, 'st_size', 3000000000_8, ierror)
  call pxfintget(jstat, 'st_size', ival, ierror)
  print '(a, i0, a, i0)', 'st_size of 3e9: IERROR ', ierror, ', value ', ival   ! ERANGE

  call pxfintget(jstat, 'sa_flags', ival, ierror)  ! a component of another type
  print '(a, i0)', 'sa_flags of a stat record: IERROR ', ierror
  call pxfstructfree(jstat, ierror)
end program pxfintget_example
! Output:
! st_uid = 1000
! st_size of 3e9: IERROR 34, value 0
! sa_flags of a stat record: IERROR 126
