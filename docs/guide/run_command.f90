! SPDX-License-Identifier: MIT
! Runs a command and waits for it: system returns the command's exit
! status. The shell interprets the text: never build it from user input.
program run_command
  use kavmor_port
  implicit none
  integer :: status

  print '(a)', 'listing:'
  status = system('echo one two | wc -w')
  if (status /= 0) error stop 'the command failed'
  status = system('exit 5')
  print '(a, i0)', 'exit status: ', status
end program run_command
! Output:
! listing:
! ...2
! exit status: 5
