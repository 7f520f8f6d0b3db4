! SPDX-License-Identifier: MIT
! The PXF unit routines on units this program opened itself, descriptors
! handed to units, and how pxfexit and pxffastexit treat buffered output.
program pxf_units
  use kavmor_posix
  use kvtest_check
  implicit none
  integer :: fd, ierr, off, old, flag, rfd, wfd, n, fsize
  character(len=1) :: ch
  character(len=3) :: three
  character(len=20) :: line

  ! A unit of our own: descriptor, characters, position, flush.
  open (unit=20, file='pxf_units.txt', status='replace', access='stream', form='unformatted')
  call pxffileno(20, fd, ierr)
  call check(ierr == 0 .and. fd > 2, 'descriptor of unit 20')
  call pxffputc(20, 'a', ierr)
  call check(ierr == 0, 'put a')
  call pxffputc(20, 'bcd', ierr)
  call check(ierr == 0, 'put the first character of bcd')
  call pxfftell(20, off, ierr)
  call check(ierr == 0 .and. off == 2, 'position after two characters')
  call pxffflush(20, ierr)
  call check(ierr == 0, 'flush unit 20')
  call pxffseek(20, 0, SEEK_SET, ierr)
  call check(ierr == 0, 'seek to the start')
  ch = '#'
  call pxffgetc(20, ch, ierr)
  call check(ierr == 0 .and. ch == 'a', 'first character')
  call pxffgetc(20, ch, ierr)
  call check(ierr == 0 .and. ch == 'b', 'second character')
  three = 'xyz'
  call pxffseek(20, 0, SEEK_SET, ierr)
  call pxffgetc(20, three, ierr)
  call check(ierr == 0 .and. three == 'ayz', 'only the first character is written')
  call pxffseek(20, 2, SEEK_SET, ierr)
  call pxffgetc(20, ch, ierr)
  call check(ierr == EEND .and. ch == 'b', 'end of file leaves the character')
  call pxffseek(20, -1, SEEK_END, ierr)
  call check(ierr == 0, 'seek from the end')
  call pxffgetc(20, ch, ierr)
  call check(ierr == 0 .and. ch == 'b', 'last character')
  call pxffseek(20, 0, 9, ierr)
  call check(ierr == EINVAL, 'bad origin')
  close (20, status='delete')
  call pxffflush(20, ierr)
  call check(ierr == EBADF, 'flush of a closed unit')
  call pxffileno(20, fd, ierr)
  call check(ierr == EBADF .and. fd < 0, 'descriptor of a closed unit')

  ! A descriptor from pxfopen handed to a unit.
  open (unit=21, file='pxf_units.in', status='replace')
  write (21, '(a)') 'via descriptor'
  close (21)
  call pxfopen('pxf_units.in', 0, O_RDONLY, 0, fd, ierr)
  call check(ierr == 0, 'pxfopen')
  call pxffdopen(fd, 22, 'r', ierr)
  call check(ierr == 0, 'pxffdopen')
  read (22, '(a)') line
  call check(line == 'via descriptor', 'read through the new unit')
  close (22)
  open (unit=21, file='pxf_units.in')
  close (21, status='delete')

  ! Unit 5 without a unit argument: a pipe put in place of standard input.
  call pxfpipe(rfd, wfd, ierr)
  call pxfwrite(wfd, 'Q', 1, n, ierr)
  call check(ierr == 0 .and. n == 1, 'write into the pipe')
  call pxfclose(wfd, ierr)
  call pxfdup2(rfd, 0, ierr)
  call check(ierr == 0, 'pipe as standard input')
  call pxfgetc(ch, ierr)
  call check(ierr == 0 .and. ch == 'Q', 'pxfgetc from unit 5')
  call pxfgetc(ch, ierr)
  call check(ierr == EEND, 'end of standard input')
  call pxfputc('>', ierr)
  call check(ierr == 0, 'pxfputc to unit 6')
  print '(a)', ''

  flag = 1
  call pxfposixio(flag, old, ierr)
  call check(ierr == 0, 'posix io flag set')
  flag = 0
  call pxfposixio(flag, old, ierr)
  call check(old == 1 .and. ierr == EINVAL, 'posix io flag 0')

  ! pxfexit closes the units, so buffered output reaches the file;
  ! pxffastexit ends the process before that.
  call exit_in_child(.false., 'pxf_exit.txt', 3)
  inquire (file='pxf_exit.txt', size=fsize)
  call check(fsize > 0, 'pxfexit wrote the buffered record')
  call exit_in_child(.true., 'pxf_fastexit.txt', 4)
  inquire (file='pxf_fastexit.txt', size=fsize)
  call check(fsize == 0, 'pxffastexit dropped the buffered record')
  open (unit=23, file='pxf_exit.txt')
  close (23, status='delete')
  open (unit=23, file='pxf_fastexit.txt')
  close (23, status='delete')
  print '(a)', 'pxf units ok'

contains
  subroutine exit_in_child(fast, name, code)
    logical, intent(in) :: fast
    character(len=*), intent(in) :: name
    integer, intent(in) :: code
    integer :: pid, ierr, stat, got
    call pxffork(pid, ierr)
    call check(ierr == 0, 'fork')
    if (pid == 0) then
      open (unit=30, file=name, status='replace')
      write (30, '(a)') 'buffered record'
      if (fast) call pxffastexit(code)
      call pxfexit(code)
    end if
    call pxfwaitpid(pid, stat, 0, got, ierr)
    call check(ierr == 0 .and. got == pid, 'wait for the child')
    call check(pxfwifexited(stat) .and. ipxfwexitstatus(stat) == code, 'exit status')
  end subroutine
end program pxf_units
