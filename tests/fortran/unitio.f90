! SPDX-License-Identifier: MIT
! Character I/O and positioning on units this program opened itself.  Where
! the compiler's run-time has no byte position to move a formatted unit to
! (Flang), fseek of a formatted unit fails as any failing seek does and
! leaves the unit where it was; the positioning checks then run on an
! unformatted stream.
program unitio
  use kvtest_check
  use kavmor_port
  implicit none
  integer(4) :: u, i, r, st(12)
  character(len=5) :: five
  character :: c
  character(len=12), parameter :: text = 'hello world!'

  ! Sequential formatted file.  NEWUNIT numbers are negative: they must
  ! reach the run-time library with their sign.
  open (newunit=u, file='unitio_seq.txt', status='replace', action='readwrite')
  if (.not. formatted_byte_position) then
    ! fseek fails, its result in ierrno, and the unit stays where it was.
    call check(fputc(u, 'a') == 0 .and. ftell(u) == 1, 'sequential fputc')
    r = fseek(u, 0, 0)
    call check(r < 0 .and. ierrno() == r, 'sequential fseek fails')
    call check(ftell(u) == 1 .and. fputc(u, 'b') == 0 .and. ftell(u) == 2, 'unit left where it was')
    close (u, status='delete')
    open (newunit=u, file='unitio_seq.txt', status='replace', action='readwrite', access='stream', &
          form='unformatted')
  end if
  call check(u < 0, 'newunit is negative')
  do i = 1, len(text)
    five = text(i:i)//'XXXX'
    call check(fputc(u, five) == 0, 'fputc')
  end do
  call flush(u)
  r = stat('unitio_seq.txt', st)
  call check(r == 0 .and. st(8) == len(text), 'flush writes only first characters through')
  call check(ftell(u) == len(text), 'ftell after writing')

  call check(fseek(u, 0, 0) == 0, 'rewind')
  five = '#####'
  call check(fgetc(u, five) == 0 .and. five == 'h####', 'fgetc stores one character')
  call check(fseek(u, 10, 0) == 0 .and. ftell(u) == 10, 'ftell after fseek to 10')
  call check(getpos(u) == 10 .and. getposi8(u) == 10_8, 'getpos')
  call check(fgetc(u, c) == 0 .and. c == 'd', 'byte at 10')
  call check(fseek(u, -1, 1) == 0 .and. ftelli8(u) == 10_8, 'seek back from current')
  call check(fseek(u, -1, 2) == 0 .and. fgetc(u, c) == 0 .and. c == '!', 'seek from end')

  ! End of file: -1, the variable and the error state untouched.
  portlib_check: block
    integer(4) :: before
    r = fgetc(43, c)            ! not connected: sets 22
    before = ierrno()
    call check(r == 22 .and. before == 22, 'fgetc on an unconnected unit')
    five = '#####'
    call check(fgetc(u, five) == -1, 'end of file')
    call check(five == '#####', 'nothing stored at end of file')
    call check(ierrno() == 22, 'end of file leaves ierrno')
  end block portlib_check

  ! fseek stores its result every time, so a good seek clears ierrno.
  call check(fseek(u, 0, 7) < 0, 'bad origin refused')
  call check(ierrno() == fseek(u, 0, 7), 'failed seek result in ierrno')
  call check(fseek(u, 2, 0) == 0 .and. ierrno() == 0, 'ierrno after a successful fseek')
  call check(chdir('/nonexistent/kavmor') == 2 .and. ierrno() == 2, 'failing chdir')
  call check(fseek(u, 2, 0) == 0 .and. ierrno() == 0, 'ierrno after fseek following chdir')
  close (u, status='delete')

  ! Stream access.
  open (unit=42, file='unitio.bin', access='stream', status='replace', form='unformatted')
  call check(fputc(42, 'a') == 0 .and. fputc(42, 'b') == 0 .and. fputc(42, 'c') == 0, 'stream fputc')
  call check(ftelli8(42) == 3_8, 'stream ftelli8')
  call check(fseeki8(42, 1_8, 0) == 0 .and. ierrno() == 0, 'stream fseeki8')
  call check(fgetc(42, c) == 0 .and. c == 'b', 'stream byte')
  call check(getposi8(42) == 2_8, 'stream getposi8')
  call check(fgetc(42, c) == 0 .and. c == 'c' .and. fgetc(42, c) == -1, 'stream end of file')
  ! Past 2**31 only the INTEGER(8) forms can say where the unit is; the
  ! INTEGER(4) ones report EOVERFLOW (75) rather than a wrapped number.
  call check(fseeki8(42, 3000000000_8, 0) == 0, 'fseeki8 beyond 2**31')
  call check(ftelli8(42) == 3000000000_8 .and. getposi8(42) == 3000000000_8, 'ftelli8 beyond 2**31')
  call check(ftell(42) == -75 .and. ierrno() == 75, 'ftell beyond 2**31')
  call check(getpos(42) == -75, 'getpos beyond 2**31')
  close (42, status='delete')

  ! A unit that is not connected.
  call check(fputc(44, 'x') == 22 .and. ierrno() == 22, 'fputc on an unconnected unit')
  call check(fseek(44, 0, 0) < 0 .and. ierrno() < 0, 'fseek on an unconnected unit')
  call check(ftell(44) < 0 .and. ierrno() == -ftell(44), 'ftell on an unconnected unit')
  call check(ftelli8(44) < 0 .and. ierrno() == -ftelli8(44), 'ftelli8 on an unconnected unit')
  call check(getpos(44) < 0 .and. getposi8(44) < 0, 'getpos on an unconnected unit')
  call flush(44)

  ! getc reads unit 5 wherever it is connected, putc writes unit 6, and
  ! neither touches the other units the program has open.
  open (unit=10, file='unitio_other.txt', status='replace', access='stream', form='unformatted')
  call check(fputc(10, 'z') == 0 .and. fseek(10, 0, 0) == 0, 'another open unit')
  open (unit=20, file='unitio_in.txt', status='replace', access='stream', form='unformatted')
  write (20) 'q'
  close (20)
  open (unit=5, file='unitio_in.txt', status='old', access='stream', form='unformatted')
  call check(getc(c) == 0 .and. c == 'q', 'getc reads unit 5')
  call check(getc(c) == -1, 'getc at the end of unit 5')
  close (5, status='delete')
  call check(putc('k') == 0 .and. putc(achar(10)) == 0, 'putc to standard output')
  call check(fgetc(10, c) == 0 .and. c == 'z' .and. fgetc(10, c) == -1, 'other unit untouched')
  close (10, status='delete')
  print '(a)', 'unit character I/O ok'

end program unitio
