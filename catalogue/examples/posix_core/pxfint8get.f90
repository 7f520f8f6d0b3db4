! SPDX-License-Identifier: MIT
! Example of: pxfint8get, pxfint8set
! INTEGER(8) access: every component's value fits; a 32-bit component
! refuses a value outside the INTEGER(4) range.
program pxfint8get_example
  use kavmor_posix
  implicit none
  integer(4) :: jstat, ierror
  integer(8) :: size, uid

  call pxfstructcreate('stat', jstat, ierror)
  if (ierror /= 0) error stop 'pxfstructcreate failed'
  call pxfint8set(jstat, 'st_size', 5000000000_8, ierror)
  call pxfint8get(jstat, 'st_size', size, ierror)
  if (ierror /= 0) error stop 'pxfint8get failed'
  print '(a, i0)', 'st_size = ', size

  call pxfint8set(jstat, 'st_uid', 2147483648_8, ierror)
  print '(a, i0)', 'st_uid of 2**31: IERROR ', ierror          ! ERANGE
  call pxfint8get(jstat, 'st_uid', uid, ierror)
  print '(a, i0)', 'st_uid is still ', uid
  call pxfstructfree(jstat, ierror)
end program pxfint8get_example
! Output:
! st_size = 5000000000
! st_uid of 2**31: IERROR 34
! st_uid is still 0
