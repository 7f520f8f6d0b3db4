! SPDX-License-Identifier: MIT
! Example of: pxffseek, pxfftell, pxffflush
! Position a unit by bytes. Use an unformatted stream unit: with Flang only
! those can be positioned.
program pxffseek_example
  use kavmor_posix
  implicit none
  integer(4) :: ierror, pos
  character(len=4) :: word

  open (10, file='bytes.dat', access='stream', form='unformatted', status='replace')
  write (10) 'abcdefgh'
  call pxffflush(10, ierror)                     ! out of the run-time library's buffers
  if (ierror /= 0) error stop 'pxffflush failed'
  call pxfftell(10, pos, ierror)
  print '(a, i0)', 'after writing: byte ', pos
  call pxffseek(10, 2, SEEK_SET, ierror)
  if (ierror /= 0) error stop 'pxffseek failed'
  read (10) word
  print '(3a)', 'from byte 2: "', word, '"'
  call pxffseek(10, -3, SEEK_END, ierror)
  call pxfftell(10, pos, ierror)
  print '(a, i0)', '3 before the end: byte ', pos
  close (10)
  call pxffseek(10, 0, SEEK_SET, ierror)
  print '(a, i0)', 'a closed unit: IERROR ', ierror
end program pxffseek_example
! Output:
! after writing: byte 8
! from byte 2: "cdef"
! 3 before the end: byte 5
! a closed unit: IERROR 22
