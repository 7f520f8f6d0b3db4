! SPDX-License-Identifier: MIT
! Example of: rename, unlink
! Renames a file, then removes it; both return 0 or the error number.
program rename_example
  use kavmor_port
  implicit none
  integer :: unit

  open (newunit=unit, file='old.txt', status='replace')
  close (unit)
  if (rename('old.txt', 'new.txt') /= 0) error stop 'rename failed'
  print '(a, i0)', 'new.txt exists: ', access('new.txt', ' ')
  print '(a, i0)', 'rename of a missing file: ', rename('old.txt', 'other.txt')
  if (unlink('new.txt') /= 0) error stop 'unlink failed'
  print '(a, i0)', 'unlink again: ', unlink('new.txt')
  print '(a, i0)', 'ierrno: ', ierrno()
end program rename_example
! Output:
! new.txt exists: 0
! rename of a missing file: 2
! unlink again: 2
! ierrno: 2
