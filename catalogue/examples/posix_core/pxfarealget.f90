! SPDX-License-Identifier: MIT
! Example of: pxfarealget, pxfarealset, pxferealget, pxferealset, pxfadblget, pxfadblset, pxfedblget, pxfedblset
! No structure record has a REAL array component: the array (a) and element
! (e) forms for REAL(4) and REAL(8) always report ENONAME.
program pxfarealget_example
  use kavmor_posix
  implicit none
  integer(4) :: jterm, ierror, n, codes(8)
  real(4) :: x(4)
  real(8) :: d(4)

  call pxfstructcreate('termios', jterm, ierror)
  if (ierror /= 0) error stop 'pxfstructcreate failed'
  x = 0
  d = 0
  n = 4
  call pxfarealget(jterm, 'c_cc', x, n, codes(1))
  call pxfarealset(jterm, 'c_cc', x, n, codes(2))
  call pxferealget(jterm, 'c_cc', 1, x(1), codes(3))
  call pxferealset(jterm, 'c_cc', 1, x(1), codes(4))
  call pxfadblget(jterm, 'c_cc', d, n, codes(5))
  call pxfadblset(jterm, 'c_cc', d, n, codes(6))
  call pxfedblget(jterm, 'c_cc', 1, d(1), codes(7))
  call pxfedblset(jterm, 'c_cc', 1, d(1), codes(8))
  print '(a, 8(1x, i0))', 'IERROR:', codes
  if (any(codes /= ENONAME)) error stop 'expected ENONAME from every call'
  call pxfstructfree(jterm, ierror)
end program pxfarealget_example
! Output:
! IERROR: 126 126 126 126 126 126 126 126
