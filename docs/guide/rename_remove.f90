! SPDX-License-Identifier: MIT
! Tests, renames and removes files: access (a blank mode tests that the
! file exists), rename and unlink return 0 or the error number.
program rename_remove
  use kavmor_port
  implicit none
  integer :: unit

  open (newunit=unit, file='result.tmp', status='replace')
  write (unit, '(a)') 'done'
  close (unit)
  if (rename('result.tmp', 'result.txt') /= 0) error stop 'rename failed'
  print '(a, l1)', 'result.txt exists: ', access('result.txt', ' ') == 0
  print '(a, l1)', 'readable and writable: ', access('result.txt', 'rw') == 0
  if (unlink('result.txt') /= 0) error stop 'unlink failed'
  print '(a, i0)', 'removing it again: ', unlink('result.txt')
end program rename_remove
! Output:
! result.txt exists: T
! readable and writable: T
! removing it again: 2
