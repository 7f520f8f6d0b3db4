! SPDX-License-Identifier: MIT
! Example of: fseek, fseeki8, ftell, ftelli8, getpos, getposi8
! Positions on a stream unit; the origin is 0 (start), 1 (here) or 2 (end).
program fseek_example
  use kavmor_port
  implicit none
  integer :: unit
  character(len=3) :: three

  open (newunit=unit, file='data.bin', access='stream', status='replace')
  write (unit) 'abcdefghij'
  if (fseek(unit, 2, 0) /= 0) error stop 'fseek failed'
  print '(a, i0)', 'ftell after fseek(2, 0): ', ftell(unit)
  read (unit) three
  print '(a, a, a, i0)', 'read ', three, ', now at ', ftelli8(unit)
  if (fseeki8(unit, -4_8, 2) /= 0) error stop 'fseeki8 failed'
  print '(a, i0, a, i0)', 'from the end: ', getpos(unit), ' = ', getposi8(unit)
  close (unit)
  print '(a, i0, a, i0)', 'closed unit: fseek ', fseek(unit, 0, 0), ', ierrno ', ierrno()
end program fseek_example
! Output:
! ftell after fseek(2, 0): 2
! read cde, now at 5
! from the end: 6 = 6
! closed unit: fseek -1, ierrno -1
