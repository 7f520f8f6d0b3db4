! SPDX-License-Identifier: MIT
! Example of: exit
! Ends the program with an exit status, after the run-time library has
! written and closed every unit.
program exit_example
  use kavmor_port
  implicit none
  integer :: unit

  open (newunit=unit, file='log.txt', status='replace')
  write (unit, '(a)') 'still written: exit closes the unit'
  if (access('log.txt', 'w') /= 0) call exit(2)   ! a failure: status 2
  print '(a)', 'ending with status 0'
  call exit(0)
end program exit_example
! Output:
! ending with status 0
