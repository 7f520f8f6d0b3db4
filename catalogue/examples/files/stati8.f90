! SPDX-License-Identifier: MIT
! Example of: stati8, lstati8, fstati8
! The INTEGER(8) status array describes files of any size.
program stati8_example
  use kavmor_port
  implicit none
  integer(8) :: info(12)
  integer :: unit

  open (newunit=unit, file='big.dat', access='stream', status='replace')
  write (unit) repeat('x', 1000)
  close (unit)
  if (stati8('big.dat', info) /= 0) error stop 'stati8 failed'
  print '(a, i0)', 'size: ', info(8)
  if (lstati8('big.dat', info) /= 0) error stop 'lstati8 failed'
  print '(a, i0)', 'links: ', info(4)
  open (newunit=unit, file='big.dat', status='old')
  print '(a, i0)', 'fstati8: ', fstati8(unit, info)
  close (unit)
  print '(a, i0)', 'unit not connected: ', fstati8(unit, info)
end program stati8_example
! Output:
! size: 1000
! links: 1
! fstati8: 0
! unit not connected: 22
