! SPDX-License-Identifier: MIT
! A POSIX record: pxfstructcreate makes a "stat" record, pxfstat fills it,
! the accessors read its components by name, pxfstructfree releases it.
! Every call reports through its IERROR argument.
program posix_record
  use kavmor_posix
  implicit none
  integer(4) :: jstat, ierror, mode, unit
  integer(8) :: size

  open (newunit=unit, file='data.txt', status='replace')
  write (unit, '(a)') 'eleven b'
  close (unit)
  call pxfstructcreate('stat', jstat, ierror)
  if (ierror /= 0) error stop 'pxfstructcreate failed'
  call pxfstat('data.txt', 0, jstat, ierror)
  if (ierror /= 0) error stop 'pxfstat failed'
  call pxfintget(jstat, 'st_mode', mode, ierror)
  call pxfint8get(jstat, 'st_size', size, ierror)
  print '(a, i0, a, l1)', 'size ', size, ', regular file: ', pxfisreg(mode) /= 0
  call pxfstat('missing.txt', 0, jstat, ierror)
  print '(a, i0)', 'missing file: ierror ', ierror
  call pxfintget(jstat, 'st_colour', mode, ierror)
  print '(a, i0)', 'no such component: ierror ', ierror
  call pxfstructfree(jstat, ierror)
  print '(a, i0)', 'freed, handle now ', jstat
end program posix_record
! Output:
! size 9, regular file: T
! missing file: ierror 2
! no such component: ierror 126
! freed, handle now 0
