! SPDX-License-Identifier: MIT
! Example of: pxfutime
! Set a file's access and modification times from a "utimbuf" record, or
! to the current time with a handle of 0. The name ends at its first blank.
program pxfutime_example
  use kavmor_posix
  implicit none
  integer(4) :: ierror, fd, jtimes, jstat
  integer(8) :: mtime

  call pxfcreat('stamp.txt', 0, int(o'644'), fd, ierror)
  call pxfclose(fd, ierror)
  call pxfstructcreate('utimbuf', jtimes, ierror)
  call pxfstructcreate('stat', jstat, ierror)
  call pxfint8set(jtimes, 'actime', 946684800_8, ierror)     ! 2000-01-01 00:00 UTC
  call pxfint8set(jtimes, 'modtime', 946684800_8, ierror)
  call pxfutime('stamp.txt', 0, jtimes, ierror)
  if (ierror /= 0) error stop 'pxfutime failed'
  call pxfstat('stamp.txt', 0, jstat, ierror)
  call pxfint8get(jstat, 'st_mtime', mtime, ierror)
  print '(a, i0)', 'st_mtime = ', mtime

  call pxfutime('stamp.txt', 0, 0, ierror)                  ! now
  call pxfstat('stamp.txt', 0, jstat, ierror)
  call pxfint8get(jstat, 'st_mtime', mtime, ierror)
  print '(a, l1)', 'touched to now: ', mtime > 946684800_8
  call pxfutime('missing', 0, 0, ierror)
  print '(a, i0)', 'missing: IERROR ', ierror
  call pxfstructfree(jstat, ierror)
  call pxfstructfree(jtimes, ierror)
end program pxfutime_example
! Output:
! st_mtime = 946684800
! touched to now: T
! missing: IERROR 2
