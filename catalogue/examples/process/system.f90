! SPDX-License-Identifier: MIT
! Example of: system, systemqq
! Runs shell commands. system returns the command's exit status; systemqq
! only whether the shell ran. Output written before the call comes first.
! Never build a command from untrusted input: the shell interprets it.
program system_example
  use kavmor_port
  implicit none
  integer :: status
  logical(4) :: shell_ran

  print '(a)', 'before the command'
  status = system('echo from the shell')
  print '(a, i0)', 'status: ', status
  status = system('exit 3')
  print '(a, i0)', 'exit 3 gives: ', status
  status = system('no-such-command-here 2>/dev/null')
  print '(a, i0)', 'unknown command: ', status
  shell_ran = systemqq('exit 1')         ! never inside a PRINT's list
  print '(a, l1)', 'systemqq ran the shell: ', shell_ran
end program system_example
! Output:
! before the command
! from the shell
! status: 0
! exit 3 gives: 3
! unknown command: 127
! systemqq ran the shell: T
