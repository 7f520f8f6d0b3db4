! SPDX-License-Identifier: MIT
! Example of: abort
! Ends the program abnormally (SIGABRT) with a message on standard error,
! for a failure the program cannot go on from.
program abort_example
  use kavmor_port
  implicit none
  character(len=4096) :: dir

  if (getcwd(dir) /= 0) call abort('cannot read the working directory')
  print '(a)', 'the working directory is known: no abort'
end program abort_example
! Output:
! the working directory is known: no abort
