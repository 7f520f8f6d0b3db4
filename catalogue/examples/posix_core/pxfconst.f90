! SPDX-License-Identifier: MIT
! Example of: pxfconst, ipxfconst, pxfisconst
! Named constants by name at run time; the first word of the argument
! counts and letter case does not. An unknown name gives -1 and ENONAME.
program pxfconst_example
  use kavmor_posix
  implicit none
  integer(4) :: ival, ierror

  call pxfconst('sigint', ival, ierror)
  if (ierror /= 0) error stop 'pxfconst failed'
  print '(a, i0)', 'SIGINT  = ', ival
  print '(a, i0)', 'O_CREAT = ', ipxfconst('O_CREAT and the rest is ignored')
  call pxfconst('NO_SUCH_NAME', ival, ierror)
  print '(a, i0, a, i0)', 'NO_SUCH_NAME: IERROR ', ierror, ', value ', ival
  ! EEND is -1, as ipxfconst's answer for an unknown name: ask pxfisconst
  if (pxfisconst('EEND')) print '(a, i0)', 'EEND is known, value ', ipxfconst('EEND')
  if (pxfisconst('NO_SUCH_NAME')) error stop 'NO_SUCH_NAME is no constant'
end program pxfconst_example
! Output:
! SIGINT  = 2
! O_CREAT = 64
! NO_SUCH_NAME: IERROR 126, value -1
! EEND is known, value -1
