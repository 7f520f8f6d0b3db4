! SPDX-License-Identifier: MIT
! Reads the status of a file into a POSIX "stat" record and asks what it is.
program stat_record
  use kavmor_posix
  implicit none
  integer(4) :: jstat, ierror, mode
  integer(8) :: size

  call pxfstructcreate('stat', jstat, ierror)
  if (ierror /= 0) error stop 'no stat record'
  call pxfstat('/bin/sh', 0, jstat, ierror)
  if (ierror /= 0) error stop 'pxfstat failed'
  call pxfintget(jstat, 'st_mode', mode, ierror)
  call pxfint8get(jstat, 'st_size', size, ierror)
  print '(a, o6, a, i0, a)', '/bin/sh: mode ', mode, ', ', size, ' bytes'
  if (pxfisreg(mode) /= 0) print '(a)', 'a regular file'
  if (pxfisdir(mode) /= 0) print '(a)', 'a directory'

  call pxfstat('/', 0, jstat, ierror)
  call pxfintget(jstat, 'st_mode', mode, ierror)
  if (pxfisdir(mode) == 0) error stop '/ should be a directory'
  print '(a)', '/: a directory'
  call pxfstructfree(jstat, ierror)
end program stat_record
