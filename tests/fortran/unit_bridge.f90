! SPDX-License-Identifier: MIT
! The run-time unit operations on units this program opened itself.  Where
! the compiler's run-time has no byte position to move a formatted unit to
! (Flang), the seek is refused and leaves the unit where it was; the byte
! checks then run on an unformatted stream.
program unit_bridge
  use kvtest_check
  use, intrinsic :: iso_c_binding
  implicit none
  interface
    integer(c_int) function gethandle(unit, name, length) bind(C, name='__zeduraruz_d_gethandle')
      import :: c_int, c_int64_t, c_char
      integer(c_int64_t), value :: unit
      character(kind=c_char) :: name(*)
      integer(c_int64_t) :: length
    end function
    integer(c_int64_t) function readchar(unit) bind(C, name='__zeduraruz_d_readchar')
      import :: c_int64_t
      integer(c_int64_t), value :: unit
    end function
    integer(c_int64_t) function writechar(unit, ch) bind(C, name='__zeduraruz_d_writechar')
      import :: c_int64_t
      integer(c_int64_t), value :: unit, ch
    end function
    integer(c_int64_t) function seek(unit, offset, origin) bind(C, name='__zeduraruz_d_fseek_i8')
      import :: c_int64_t
      integer(c_int64_t), value :: unit, offset, origin
    end function
    integer(c_int64_t) function curpos(unit) bind(C, name='__zeduraruz_d_curpos_i8')
      import :: c_int64_t
      integer(c_int64_t), value :: unit
    end function
    integer(c_int) function for_fdopen(fd, unit, access, alen) bind(C, name='for_fdopen')
      import :: c_int, c_int64_t, c_char
      integer(c_int), value :: fd, unit
      character(kind=c_char) :: access(*)
      integer(c_int64_t), value :: alen
    end function
  end interface
  character(kind=c_char) :: name(255)
  integer(c_int64_t) :: n, u
  integer :: i, fd
  character(len=20) :: line

  ! Sequential formatted file: write with WRITE, read bytes back through the bridge.
  open (newunit=i, file='unit_bridge.txt', status='replace', action='readwrite')
  u = i
  write (i, '(a)') 'hello'
  if (.not. formatted_byte_position) then
    ! The seek is refused, the unit stays put; the same bytes on a stream.
    call check(curpos(u) == 6, 'sequential position')
    call check(seek(u, 0_c_int64_t, 0_c_int64_t) < 0, 'sequential seek refused')
    call check(curpos(u) == 6, 'refused seek keeps the position')
    call check(writechar(u, int(iachar('!'), c_int64_t)) >= 0 .and. curpos(u) == 7, &
               'writing goes on where it was')
    close (i, status='delete')
    open (newunit=i, file='unit_bridge.txt', status='replace', action='readwrite', access='stream', &
          form='unformatted')
    u = i
    write (i) 'hello' // achar(10)
  end if
  n = 255
  fd = gethandle(u, name, n)
  call check(fd > 2, 'descriptor of an opened unit')
  call check(n > 0 .and. name(n) == 't', 'file name of the unit')
  call check(seek(u, 0_c_int64_t, 0_c_int64_t) == 0, 'rewind by seek')
  call check(readchar(u) == iachar('h'), 'first byte')
  call check(curpos(u) == 1, 'position after one byte')
  call check(seek(u, 4_c_int64_t, 0_c_int64_t) == 0, 'seek to 4')
  call check(readchar(u) == iachar('o'), 'byte at 4')
  call check(readchar(u) == 10, 'newline')
  call check(readchar(u) == -2, 'end of file')
  call check(writechar(u, int(iachar('!'), c_int64_t)) >= 0, 'write a byte')
  call check(curpos(u) == 7, 'position after write')
  call check(seek(u, -1_c_int64_t, 2_c_int64_t) == 0, 'seek from end')
  call check(readchar(u) == iachar('!'), 'written byte reads back')
  call check(seek(u, 0_c_int64_t, 7_c_int64_t) < 0, 'bad origin refused')
  close (i, status='delete')

  ! Stream access.
  open (unit=42, file='unit_bridge.bin', access='stream', status='replace', form='unformatted')
  write (42) 'abc'
  call check(curpos(42_c_int64_t) == 3, 'stream position')
  call check(seek(42_c_int64_t, 1_c_int64_t, 0_c_int64_t) == 0, 'stream seek')
  call check(readchar(42_c_int64_t) == iachar('b'), 'stream byte')
  close (42, status='delete')

  ! A unit that is not connected.
  n = 0
  call check(gethandle(43_c_int64_t, name, n) == -1, 'unconnected unit has no descriptor')
  call check(readchar(43_c_int64_t) < 0 .and. readchar(43_c_int64_t) /= -2, 'read refused')
  call check(writechar(43_c_int64_t, 65_c_int64_t) < 0, 'write refused')
  call check(curpos(43_c_int64_t) < 0, 'position refused')

  ! Preconnected standard units.
  n = 0
  call check(gethandle(6_c_int64_t, name, n) == 1, 'unit 6 is standard output')
  call check(gethandle(5_c_int64_t, name, n) == 0, 'unit 5 is standard input')

  ! A descriptor connected to a unit shares its file.
  open (unit=44, file='unit_bridge.fd', status='replace', action='write')
  write (44, '(a)') 'from fd'
  close (44)
  open (unit=44, file='unit_bridge.fd', status='old', action='read')
  n = 0
  fd = gethandle(44_c_int64_t, name, n)
  call check(for_fdopen(fd, 45, 'r', 1_c_int64_t) == 0, 'fdopen')
  read (45, '(a)') line
  call check(line == 'from fd', 'read through the connected unit')
  call check(for_fdopen(-5, 46, 'r', 1_c_int64_t) /= 0, 'fdopen of a bad descriptor')
  close (45)
  close (44, status='delete')
  print '(a)', 'unit bridge ok'

end program unit_bridge
