! SPDX-License-Identifier: MIT
! A program of an fpm project that depends on kavmor: the modules of both
! families, a CHARACTER function result, a listing and a POSIX record.
program consumer
  use kavmor_port
  use kavmor_posix, only: pxfstructcreate, pxfstat, pxfint8get, pxfstructfree
  implicit none
  type(fileinfoqq) :: info
  integer(8) :: handle, size
  integer(4) :: n, entries, jstat, ierror, u
  character(len=64) :: banner
  character(len=*), parameter :: name = 'kavmor_consumer.dat'

  open (newunit=u, file=name, access='stream', form='unformatted', status='replace')
  write (u) 'abcde'
  close (u)

  entries = 0
  handle = FILE_FIRST
  do
    n = getfileinfoqq(name, info, handle)
    if (n == 0) exit
    entries = entries + 1
    if (info%name(1:n) /= name .or. info%length /= 5) error stop 'wrong listing'
  end do
  if (entries /= 1) error stop 'wrong number of entries'

  call pxfstructcreate('stat', jstat, ierror)
  call pxfstat(name, 0, jstat, ierror)
  call pxfint8get(jstat, 'st_size', size, ierror)
  if (ierror /= 0 .or. size /= 5) error stop 'wrong status'
  call pxfstructfree(jstat, ierror)
  if (unlink(name) /= 0) error stop 'unlink failed'

  n = for_kavmor_version(banner)
  print '(a)', trim(banner)
  print '(a, a)', name, ': 5 bytes, listed and read through a stat record'
end program consumer
