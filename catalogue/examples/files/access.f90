! SPDX-License-Identifier: MIT
! Example of: access
! Tests a file's existence (a blank mode) and read and write access. A missing
! file reports 22: access reduces the system's error numbers to a few values.
program access_example
  use kavmor_port
  implicit none
  integer :: unit, status

  open (newunit=unit, file='data.txt', status='replace')
  close (unit)
  print '(a, i0)', 'exists: ', access('data.txt', ' ')
  print '(a, i0)', 'read and write: ', access('data.txt', 'rw')
  status = access('missing.txt', 'r')
  if (status /= 0) print '(a, i0, a, i0)', 'missing.txt: error ', status, ', ierrno ', ierrno()
  print '(a, i0)', 'bad mode: ', access('data.txt', 'q')
end program access_example
! Output:
! exists: 0
! read and write: 0
! missing.txt: error 22, ierrno 22
! bad mode: 22
