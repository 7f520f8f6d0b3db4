! SPDX-License-Identifier: MIT
! Positions and output of units in the cases each run-time finds hardest:
! scratch units, units opened for writing only, formatted units opened for
! reading only, a device that refuses every byte, long lines written a
! character at a time, a named unit's descriptor among many open ones, and
! units on files with long names.
program unit_positions
  use kvtest_check
  use kavmor_port
  use kavmor_posix, only: pxffflush, pxffileno, pxfopen, pxfclose, O_RDONLY
  implicit none
  integer(4) :: u, i, r, ierr, st(12), st2(12), fd, fds(256)
  character(len=128) :: line
  character :: c

  ! A scratch unit is connected and has a position.
  open (newunit=u, status='scratch', action='readwrite', access='stream', form='unformatted')
  call check(ftell(u) == 0 .and. ftelli8(u) == 0_8, 'scratch unit at 0')
  call check(fputc(u, 'a') == 0 .and. fputc(u, 'b') == 0 .and. ftell(u) == 2, 'scratch after two')
  call check(fseek(u, 1, 0) == 0 .and. fgetc(u, c) == 0 .and. c == 'b', 'scratch seek and read')
  close (u)

  ! Write-only stream: seek back and overwrite; the rest stays.
  open (newunit=u, file='unit_positions.wo', status='replace', action='write', access='stream', &
        form='unformatted')
  do i = 1, 6
    call check(fputc(u, achar(iachar('0') + i)) == 0, 'write-only fputc')
  end do
  call check(fseek(u, 2, 0) == 0 .and. ftell(u) == 2, 'write-only fseek')
  call check(fputc(u, 'X') == 0, 'fputc after the seek')
  call check(fseek(u, 0, 2) == 0 .and. ftell(u) == 6, 'write-only seek to the end')
  close (u)
  call check(first_line('unit_positions.wo') == '12X456', 'overwritten in place')

  ! Write-only formatted: a seek to where the unit is succeeds.
  open (newunit=u, file='unit_positions.wf', status='replace', action='write')
  call check(fputc(u, 'p') == 0 .and. fputc(u, 'q') == 0, 'formatted write-only fputc')
  call check(fseek(u, 0, 1) == 0 .and. fseek(u, 0, 2) == 0 .and. ftell(u) == 2, &
             'formatted write-only seek in place')
  close (u)
  call check(first_line('unit_positions.wf') == 'pq', 'formatted write-only text')

  ! Formatted read-only: seeks anywhere in the file, then READ or fgetc.
  open (newunit=u, file='unit_positions.txt', status='replace', action='write')
  write (u, '(a)') 'line1', 'line2', 'line3'
  close (u)
  open (newunit=u, file='unit_positions.txt', status='old', action='read')
  read (u, '(a)') line
  call check(fseek(u, 6, 0) == 0 .and. ftell(u) == 6, 'read-only seek to 6')
  read (u, '(a)') line
  call check(line == 'line2', 'READ after the seek')
  call check(fseek(u, -6, 2) == 0 .and. fgetc(u, c) == 0 .and. c == 'l', 'seek from the end')
  call check(fseek(u, 3, 1) == 0 .and. fgetc(u, c) == 0 .and. c == '3', 'seek forward')
  call check(fseek(u, 2, 0) == 0 .and. fgetc(u, c) == 0 .and. c == 'n', 'seek back')
  call pxffseek_check()
  close (u)

  ! A device that takes nothing: the call that wrote the byte says so.
  open (newunit=u, file='/dev/full', action='write')
  r = fputc(u, 'x')
  call check(r == 22 .and. ierrno() == 22, 'fputc to a full device')
  call pxffflush(u, ierr)
  close (u, iostat=i)

  ! A long line a character at a time, read back whole.
  open (newunit=u, file='unit_positions.long', status='replace', action='write')
  do i = 1, 100
    call check(fputc(u, achar(iachar('a') + mod(i - 1, 26))) == 0, 'fputc of a long line')
  end do
  call check(fputc(u, achar(10)) == 0, 'newline')
  call check(ftell(u) == 101, 'position after the line')
  close (u)
  line = first_line('unit_positions.long')
  call check(len_trim(line) == 100 .and. line(27:27) == 'a' .and. line(100:100) == 'v', 'the long line')

  ! A named unit's descriptor is the same with 256 other descriptors open.
  open (newunit=u, file='unit_positions.txt', status='old', action='read')
  call check(fstat(u, st) == 0, 'fstat before')
  call pxffileno(u, fd, ierr)
  do i = 1, size(fds)
    call pxfopen('/dev/null', 0, O_RDONLY, 0, fds(i), ierr)
    call check(ierr == 0, 'another descriptor')
  end do
  r = fstat(u, st2)
  call check(r == 0 .and. all(st2 == st), 'fstat among 256 descriptors')
  call pxffileno(u, i, ierr)
  call check(ierr == 0 .and. i == fd, 'the same descriptor')
  do i = 1, size(fds)
    call pxfclose(fds(i), ierr)
  end do
  close (u, status='delete')

  ! Names longer than any first guess: the descriptor is still found.
  long_names: block
    use kavmor_posix, only: pxfmkdir, pxfrmdir
    ! Below a folder of a short name: other programs list the directory.
    character(len=*), parameter :: top = 'unit_positions.d/'
    character(len=250), parameter :: part = repeat('d', 250)
    character(len=*), parameter :: mid = top // part // '/' // part(:40), &
                                   longest = top // part // '/' // part // '/f'
    call pxfmkdir(top, 0, int(o'700'), ierr)
    call pxfmkdir(top // part, 0, int(o'700'), ierr)
    call pxfmkdir(top // part // '/' // part, 0, int(o'700'), ierr)
    call check(ierr == 0, 'directories with long names')
    call long_named(mid)
    call long_named(longest)
    call pxfrmdir(top // part // '/' // part, 0, ierr)
    call pxfrmdir(top // part, 0, ierr)
    call pxfrmdir(top, 0, ierr)
  end block long_names

contains

  ! A unit on a file with a long name: fstat of the unit is stat of the
  ! name, and its position is told.
  subroutine long_named(name)
    character(len=*), intent(in) :: name
    integer(4) :: v, a(12), b(12)
    open (newunit=v, file=name, status='replace', action='write', access='stream', &
          form='unformatted')
    write (v) 'abc'
    flush (v)
    call check(fstat(v, a) == 0 .and. stat(name, b) == 0 .and. a(2) == b(2) .and. a(8) == 3, &
               'fstat of a unit with a long name')
    call check(ftell(v) == 3, 'ftell of a unit with a long name')
    close (v, status='delete')
  end subroutine long_named

  subroutine pxffseek_check()
    use kavmor_posix, only: pxffseek, pxfftell, SEEK_SET
    integer(4) :: off, e
    call pxffseek(u, 12, SEEK_SET, e)
    call pxfftell(u, off, e)
    call check(e == 0 .and. off == 12, 'pxffseek of a read-only unit')
    read (u, '(a)') line
    call check(line == 'line3', 'READ after pxffseek')
    ! Past the end: a byte position there exists only where the run-time
    ! moves formatted units by bytes.
    call check((fseek(u, 19, 0) == 0) .eqv. formatted_byte_position, 'seek past the end')
  end subroutine pxffseek_check

  character(len=128) function first_line(file)
    character(len=*), intent(in) :: file
    integer :: v
    open (newunit=v, file=file, status='old', action='read')
    first_line = ''
    read (v, '(a)') first_line
    close (v, status='delete')
  end function first_line
end program unit_positions
