! SPDX-License-Identifier: MIT
! A scratch directory of the program's own, named with its process number
! so that two runs never share it, emptied and removed at the end.
program scratch_dir
  use kavmor_port
  implicit none
  character(len=32) :: dir
  integer :: unit, removed

  write (dir, '(a, i0)') 'scratch.', getpid()
  if (.not. makedirqq(trim(dir))) error stop 'cannot make the scratch directory'
  open (newunit=unit, file=trim(dir) // '/part1.dat', status='replace')
  close (unit)
  open (newunit=unit, file=trim(dir) // '/part2.dat', status='replace')
  close (unit)
  removed = delfilesqq(trim(dir) // '/*')
  print '(a, i0)', 'files removed: ', removed
  print '(a, l1)', 'directory removed: ', deldirqq(trim(dir))
end program scratch_dir
! Output:
! files removed: 2
! directory removed: T
