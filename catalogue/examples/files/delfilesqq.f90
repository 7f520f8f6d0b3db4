! SPDX-License-Identifier: MIT
! Example of: delfilesqq
! Deletes the regular files that match a pattern and counts them.
program delfilesqq_example
  use kavmor_port
  implicit none
  integer :: unit, i
  character(len=8) :: name

  do i = 1, 3
    write (name, '(a, i0, a)') 'tmp', i, '.o'
    open (newunit=unit, file=name, status='replace')
    close (unit)
  end do
  if (.not. makedirqq('keep.o')) error stop 'cannot make keep.o'
  print '(a, i0)', 'deleted: ', delfilesqq('*.o')
  print '(a, i0)', 'directory kept: ', access('keep.o', ' ')
  print '(a, i0)', 'nothing left: ', delfilesqq('*.o')
end program delfilesqq_example
! Output:
! deleted: 3
! directory kept: 0
! nothing left: 0
