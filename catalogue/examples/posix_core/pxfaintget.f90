! SPDX-License-Identifier: MIT
! Example of: pxfaintget, pxfaintset, pxfaint8get, pxfaint8set
! The one integer array component is c_cc of a "termios" record, NCCS (32)
! control characters; a count above 32 is cut to 32 and reported.
program pxfaintget_example
  use kavmor_posix
  implicit none
  integer(4) :: jterm, ierror, n, cc(NCCS + 8)
  integer(8) :: cc8(2)

  call pxfstructcreate('termios', jterm, ierror)
  if (ierror /= 0) error stop 'pxfstructcreate failed'
  cc = 0
  cc(1:3) = [3, 28, 127]                        ! interrupt, quit, erase
  call pxfaintset(jterm, 'c_cc', cc, 3, ierror)
  if (ierror /= 0) error stop 'pxfaintset failed'

  n = size(cc)                                  ! 40: more than there are
  call pxfaintget(jterm, 'c_cc', cc, n, ierror)
  print '(a, i0, a, i0, a, 3(1x, i0))', 'IERROR ', ierror, ', count ', n, ', first three:', cc(1:3)

  call pxfaint8set(jterm, 'c_cc', [4_8, 0_8], 2, ierror)
  n = 2
  call pxfaint8get(jterm, 'c_cc', cc8, n, ierror)
  if (ierror /= 0) error stop 'pxfaint8get failed'
  print '(a, 2(1x, i0))', 'INTEGER(8) form:', cc8
  call pxfstructfree(jterm, ierror)
end program pxfaintget_example
! Output:
! IERROR 125, count 32, first three: 3 28 127
! INTEGER(8) form: 4 0
