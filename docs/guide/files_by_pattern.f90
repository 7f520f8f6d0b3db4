! SPDX-License-Identifier: MIT
! Removes files by a wildcard pattern with delfilesqq (regular files only,
! never directories), and directories with deldirqq.
program files_by_pattern
  use kavmor_port
  implicit none
  integer :: unit, i
  character(len=12) :: name

  if (.not. makedirqq('logs')) error stop 'cannot make logs'
  do i = 1, 4
    write (name, '(a, i0, a)') 'logs/', i, '.log'
    open (newunit=unit, file=name, status='replace')
    close (unit)
  end do
  print '(a, i0)', 'deleted: ', delfilesqq('logs/*.log')
  print '(a, l1)', 'directory removed: ', deldirqq('logs')
end program files_by_pattern
! Output:
! deleted: 4
! directory removed: T
