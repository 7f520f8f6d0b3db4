! SPDX-License-Identifier: MIT
! Example of: pxffgetc, pxffputc
! Copy a file character by character between two Fortran units; IERROR -1
! (EEND) ends the loop.
program pxffgetc_example
  use kavmor_posix
  implicit none
  integer(4) :: ierror, n
  character(len=1) :: ch
  character(len=20) :: line

  open (10, file='in.txt', status='replace')
  write (10, '(a)') 'two'
  write (10, '(a)') 'lines'
  close (10)
  open (10, file='in.txt', status='old', action='read')
  open (11, file='out.txt', status='replace')
  n = 0
  do
    call pxffgetc(10, ch, ierror)
    if (ierror == EEND) exit
    if (ierror /= 0) error stop 'pxffgetc failed'
    call pxffputc(11, ch, ierror)
    if (ierror /= 0) error stop 'pxffputc failed'
    n = n + 1
  end do
  close (10)
  close (11)
  print '(a, i0, a)', 'copied ', n, ' characters'
  open (11, file='out.txt', status='old')
  read (11, '(a)') line
  print '(2a)', 'first line: ', trim(line)
  close (11)
  call pxffgetc(10, ch, ierror)                  ! unit 10 is closed
  print '(a, l1)', 'reading a closed unit fails: ', ierror /= 0 .and. ierror /= EEND
end program pxffgetc_example
! Output:
! copied 10 characters
! first line: two
! reading a closed unit fails: T
