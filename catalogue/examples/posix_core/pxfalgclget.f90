! SPDX-License-Identifier: MIT
! Example of: pxfalgclget, pxfalgclset, pxfelgclget, pxfelgclset, pxfacharget, pxfacharset, pxfecharget, pxfecharset
! No structure record has a LOGICAL or single-character array component:
! the array (a) and element (e) forms always report ENONAME.
program pxfalgclget_example
  use kavmor_posix
  implicit none
  integer(4) :: jterm, ierror, n, codes(8)
  logical(4) :: flags(4)
  character(len=1) :: chars(4)

  call pxfstructcreate('termios', jterm, ierror)
  if (ierror /= 0) error stop 'pxfstructcreate failed'
  flags = .false.
  chars = ' '
  n = 4
  call pxfalgclget(jterm, 'c_cc', flags, n, codes(1))
  call pxfalgclset(jterm, 'c_cc', flags, n, codes(2))
  call pxfelgclget(jterm, 'c_cc', 1, flags(1), codes(3))
  call pxfelgclset(jterm, 'c_cc', 1, flags(1), codes(4))
  call pxfacharget(jterm, 'c_cc', chars, n, codes(5))
  call pxfacharset(jterm, 'c_cc', chars, n, codes(6))
  call pxfecharget(jterm, 'c_cc', 1, chars(1), codes(7))
  call pxfecharset(jterm, 'c_cc', 1, chars(1), codes(8))
  print '(a, 8(1x, i0))', 'IERROR:', codes
  if (any(codes /= ENONAME)) error stop 'expected ENONAME from every call'
  call pxfstructfree(jterm, ierror)
end program pxfalgclget_example
! Output:
! IERROR: 126 126 126 126 126 126 126 126
