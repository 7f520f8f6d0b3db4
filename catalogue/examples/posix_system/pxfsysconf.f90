! SPDX-License-Identifier: MIT
! Example of: pxfsysconf
! System values by their PXF_SC_ names; a name the system does not know
! gives EINVAL and leaves the value alone.
program pxfsysconf_example
  use kavmor_posix
  implicit none
  integer(4) :: ierror, pagesize, openmax, ival

  call pxfsysconf(PXF_SC_PAGESIZE, pagesize, ierror)
  if (ierror /= 0) error stop 'pxfsysconf failed'
  print '(a, l1)', 'page size a power of two: ', iand(pagesize, pagesize - 1) == 0
  call pxfsysconf(PXF_SC_OPEN_MAX, openmax, ierror)
  print '(a, l1)', 'at least 20 open files: ', openmax >= 20
  call pxfsysconf(-1, ival, ierror)
  print '(a, i0)', 'name -1: IERROR ', ierror
end program pxfsysconf_example
! Output:
! page size a power of two: T
! at least 20 open files: T
! name -1: IERROR 22
