! SPDX-License-Identifier: MIT
! Reads a file byte by byte with fgetc on a stream unit, counting lines.
! For long files a READ of a whole buffer (ACCESS='STREAM') is faster.
program bytes
  use kavmor_port
  implicit none
  integer :: unit, status, lines, count
  character :: c

  open (newunit=unit, file='text.txt', status='replace')
  write (unit, '(a)') 'first line', 'second', 'third'
  close (unit)
  open (newunit=unit, file='text.txt', access='stream', status='old')
  lines = 0
  count = 0
  do
    status = fgetc(unit, c)
    if (status == -1) exit                 ! end of file
    if (status /= 0) error stop 'fgetc failed'
    count = count + 1
    if (c == achar(10)) lines = lines + 1
  end do
  close (unit)
  print '(i0, a, i0, a)', count, ' bytes, ', lines, ' lines'
end program bytes
! Output:
! 24 bytes, 3 lines
