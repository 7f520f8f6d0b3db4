! SPDX-License-Identifier: MIT
! Example of: runqq
! Runs a program with arguments and tells whether it exited with status 0.
program runqq_example
  use kavmor_port
  implicit none
  integer(2) :: result

  result = runqq('sh', '-c "exit 0"')
  print '(a, i0)', 'status 0: ', result
  result = runqq('sh', '-c "exit 4"')
  print '(a, i0)', 'status 4: ', result
end program runqq_example
! Output:
! status 0: 0
! status 4: -1
