! SPDX-License-Identifier: MIT
! Example of: renamefileqq
program renamefileqq_example
  use kavmor_port
  implicit none
  integer :: unit

  open (newunit=unit, file='draft.txt', status='replace')
  close (unit)
  if (.not. renamefileqq('draft.txt', 'final.txt')) error stop 'rename failed'
  print '(a, i0)', 'final.txt exists: ', access('final.txt', ' ')
  if (.not. renamefileqq('draft.txt', 'final.txt')) then
    print '(a, i0)', 'second rename fails, errno ', getlasterrorqq()
  end if
end program renamefileqq_example
! Output:
! final.txt exists: 0
! second rename fails, errno 2
