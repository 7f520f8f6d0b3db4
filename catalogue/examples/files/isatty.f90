! SPDX-License-Identifier: MIT
! Example of: isatty, ttynam
! Asks whether standard input is a terminal, and for the terminal's name.
program isatty_example
  use kavmor_port
  implicit none
  character(len=64) :: name

  if (isatty(5)) then
    call ttynam(name, 5)
    print '(a, a)', 'standard input is the terminal ', trim(name)
  else
    print '(a)', 'standard input is not a terminal'
  end if
  call ttynam(name, 5)
  print '(a, a, a)', 'ttynam: [', trim(name), ']'
  print '(a, l1)', 'unit 42, not connected: ', isatty(42)
end program isatty_example
! Output:
! standard input is not a terminal
! ttynam: []
! unit 42, not connected: F
