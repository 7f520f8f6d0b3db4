! SPDX-License-Identifier: MIT
! Example of: pxfeint8get, pxfeint8set
! The INTEGER(8) element forms reach no component and report ENONAME; an
! element of c_cc is read with pxfeintget, or all of them with pxfaint8get.
program pxfeint8get_example
  use kavmor_posix
  implicit none
  integer(4) :: jterm, ierror, ival
  integer(8) :: v8

  call pxfstructcreate('termios', jterm, ierror)
  if (ierror /= 0) error stop 'pxfstructcreate failed'
  call pxfeint8set(jterm, 'c_cc', 1, 3_8, ierror)
  print '(a, i0)', 'pxfeint8set: IERROR ', ierror
  call pxfeint8get(jterm, 'c_cc', 1, v8, ierror)
  print '(a, i0)', 'pxfeint8get: IERROR ', ierror
  call pxfeintset(jterm, 'c_cc', 1, 3, ierror)
  call pxfeintget(jterm, 'c_cc', 1, ival, ierror)
  if (ierror /= 0) error stop 'pxfeintget failed'
  print '(a, i0)', 'pxfeintget: c_cc(1) = ', ival
  call pxfstructfree(jterm, ierror)
end program pxfeint8get_example
! Output:
! pxfeint8set: IERROR 126
! pxfeint8get: IERROR 126
! pxfeintget: c_cc(1) = 3
