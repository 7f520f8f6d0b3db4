! SPDX-License-Identifier: MIT
! Example of: pxfgetc, pxfputc
! One character from standard input (unit 5) and to standard output
! (unit 6); IERROR -1 (EEND) is the end of the input.
program pxfgetc_example
  use kavmor_posix
  implicit none
  integer(4) :: ierror, i
  character(len=1) :: ch
  character(len=*), parameter :: text = 'ok'

  do i = 1, len(text)
    call pxfputc(text(i:i), ierror)
    if (ierror /= 0) error stop 'pxfputc failed'
  end do
  call pxfputc(achar(10), ierror)                ! end the line
  call pxfgetc(ch, ierror)
  if (ierror == EEND) then
    print '(a)', 'standard input is at its end'
  else if (ierror /= 0) then
    print '(a, i0)', 'pxfgetc: IERROR ', ierror
  else
    print '(3a)', 'read "', ch, '"'
  end if
end program pxfgetc_example
! Output:
! ok
! standard input is at its end
