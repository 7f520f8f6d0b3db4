! SPDX-License-Identifier: MIT
! Example of: fgetc, fputc, flush
! Character I/O on a Fortran unit opened for stream access: fgetc returns
! -1 at the end of the file, 22 on an error.
program fgetc_example
  use kavmor_port
  implicit none
  integer :: unit, status
  character :: c
  character(len=16) :: text

  open (newunit=unit, file='chars.dat', access='stream', status='replace')
  status = fputc(unit, 'O') + fputc(unit, 'K')
  if (status /= 0) error stop 'fputc failed'
  call flush(unit)
  rewind (unit)
  text = ''
  do
    status = fgetc(unit, c)
    if (status == -1) exit               ! end of file
    if (status /= 0) error stop 'fgetc failed'
    text = trim(text) // c
  end do
  close (unit)
  print '(a, a)', 'read back: ', trim(text)
  print '(a, i0)', 'closed unit: ', fgetc(unit, c)
end program fgetc_example
! Output:
! read back: OK
! closed unit: 22
