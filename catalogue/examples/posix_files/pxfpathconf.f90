! SPDX-License-Identifier: MIT
! Example of: pxfpathconf, pxffpathconf
! Configurable limits of a file system, by name or by descriptor; the limit
! names are the PXF_PC_ constants.
program pxfpathconf_example
  use kavmor_posix
  implicit none
  integer(4) :: ierror, ival, fd(2)
  character(len=5) :: short

  call pxfpathconf('.', 0, PXF_PC_NAME_MAX, ival, ierror)
  if (ierror /= 0) error stop 'pxfpathconf failed'
  print '(a, l1)', 'file names of 14 characters or more: ', ival >= 14
  call pxfpipe(fd(1), fd(2), ierror)
  call pxffpathconf(fd(1), PXF_PC_PIPE_BUF, ival, ierror)
  if (ierror /= 0) error stop 'pxffpathconf failed'
  print '(a, l1)', 'atomic pipe writes of 512 bytes or more: ', ival >= 512
  short = '.'
  call pxfpathconf(short, 10, PXF_PC_NAME_MAX, ival, ierror)   ! ILEN beyond LEN(short)
  print '(a, i0)', 'ILEN 10 for CHARACTER(5): IERROR ', ierror
end program pxfpathconf_example
! Output:
! file names of 14 characters or more: T
! atomic pipe writes of 512 bytes or more: T
! ILEN 10 for CHARACTER(5): IERROR 22
