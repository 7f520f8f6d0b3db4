! SPDX-License-Identifier: MIT
! Example of: getc, putc
! Single characters from standard input and to standard output.
program getc_example
  use kavmor_port
  implicit none
  character :: c
  integer :: status

  status = putc('h') + putc('i') + putc(achar(10))
  if (status /= 0) error stop 'putc failed'
  status = getc(c)                       ! standard input is empty here
  if (status == -1) print '(a)', 'standard input: end of file'
end program getc_example
! Output:
! hi
! standard input: end of file
