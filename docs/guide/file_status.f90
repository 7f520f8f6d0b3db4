! SPDX-License-Identifier: MIT
! A file's size, type and modification time: stati8 fills a 12-element
! INTEGER(8) array; INQUIRE gives the size in standard Fortran.
program file_status
  use kavmor_port
  implicit none
  integer(8) :: info(12), size
  integer :: unit, fields(9)

  open (newunit=unit, file='data.txt', status='replace')
  write (unit, '(a)') 'some data'
  close (unit)
  if (stati8('data.txt', info) /= 0) error stop 'stati8 failed'
  print '(a, i0)', 'size: ', info(8)
  print '(a, l1)', 'regular file: ', iand(info(3), int(o'170000', 8)) == int(o'100000', 8)
  print '(a, o4.4)', 'permissions: ', iand(info(3), int(o'777', 8))
  call gmtime(int(info(10), 4), fields)            ! the modification time in UTC
  print '(a, l1)', 'modified this century: ', fields(6) >= 100
  inquire (file='data.txt', size=size)
  print '(a, i0)', 'INQUIRE size: ', size
  print '(a, i0)', 'missing file: ', stati8('missing.txt', info)
end program file_status
! Output:
! size: 10
! regular file: T
! permissions: ...
! modified this century: T
! INQUIRE size: 10
! missing file: 2
