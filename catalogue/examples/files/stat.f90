! SPDX-License-Identifier: MIT
! Example of: stat, lstat, fstat
! Reads a file's size, type and times into the 12-element status array.
program stat_example
  use kavmor_port
  implicit none
  integer :: unit, info(12), status

  open (newunit=unit, file='data.txt', status='replace')
  write (unit, '(a)') 'twelve bytes'
  close (unit)
  status = stat('data.txt', info)
  if (status /= 0) error stop 'stat failed'
  print '(a, i0)', 'size: ', info(8)
  print '(a, l1)', 'regular file: ', iand(info(3), int(o'170000')) == int(o'100000')
  print '(a, l1)', 'modified after 2020: ', info(10) > 1577836800

  status = lstat('.', info)
  print '(a, l1)', 'directory: ', iand(info(3), int(o'170000')) == int(o'040000')

  open (newunit=unit, file='data.txt', status='old')
  status = fstat(unit, info)
  close (unit)
  print '(a, i0, a, i0)', 'fstat: ', status, ', size ', info(8)
  print '(a, i0)', 'missing file: ', stat('missing.txt', info)
end program stat_example
! Output:
! size: 13
! regular file: T
! modified after 2020: T
! directory: T
! fstat: 0, size 13
! missing file: 2
