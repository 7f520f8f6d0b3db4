! SPDX-License-Identifier: MIT
! Tells whether standard input and output are a terminal (isatty), and the
! terminal's name (ttynam): for example to print colours or progress only
! to a person. Here, as in the tests, neither is a terminal.
program terminal
  use kavmor_port
  implicit none
  character(len=64) :: name

  if (isatty(6)) then
    call ttynam(name, 6)
    print '(a, a)', 'output goes to ', trim(name)
  else
    print '(a)', 'output goes to a file or a pipe'
  end if
  print '(a, l1)', 'input is a terminal: ', isatty(5)
end program terminal
! Output:
! output goes to a file or a pipe
! input is a terminal: F
