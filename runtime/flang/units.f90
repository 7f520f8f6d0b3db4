! SPDX-License-Identifier: MIT
! Bridge from the run-time layer onto LLVM Flang's own units: the
! primitives declared (and described) in runtime/bridge.h, in standard
! Fortran only: one character by non-advancing or stream I/O, POS= for
! positions, INQUIRE for the unit's state.  descriptors.cpp finds a unit's
! descriptor and keeps what the character primitives remember.
!
! What Flang must not be asked: INQUIRE SIZE= and FLUSH make Flang hand a
! unit's buffer over as output, so on a unit being read (standard input, a
! pipe) they skip or repeat the record a non-advancing READ is in, and on a
! formatted unit being written SIZE= rewrites the current record at every
! call.  Neither is used on those paths; POS= is safe everywhere.
module kavmor_rt_flang_units
  use, intrinsic :: iso_c_binding
  use, intrinsic :: iso_fortran_env, only: iostat_end, iostat_eor
  implicit none
  private
  ! Names are asked into a short buffer first, the longest only when needed.
  integer, parameter :: short_name = 64, name_cap = 4096
  ! How a connected unit moves characters.
  integer, parameter :: by_none = 0, by_record = 1, by_stream_text = 2, by_stream_bytes = 3
  ! Units 0 to highest_unit are always visited by kv_flush_all.
  integer, parameter :: highest_unit = 1023

  interface
    ! Descriptor of the unit connected to the file named (action 0 read,
    ! 1 write, 2 both), or -1 when none or more than one descriptor fits.
    function kv_flang_find_fd(unit, name, namelen, action) bind(C, name="kv_flang_find_fd") &
        result(fd)
      import :: c_int, c_int64_t, c_char
      integer(c_int), value :: unit
      character(kind=c_char), intent(in) :: name(*)
      integer(c_int64_t), value :: namelen
      integer(c_int), value :: action
      integer(c_int) :: fd
    end function kv_flang_find_fd
    ! Flang's own descriptor of a connected unit; -2 where it has none.
    integer(c_int) function kv_flang_fnum(unit) bind(C, name="kv_flang_fnum")
      import :: c_int
      integer(c_int), value :: unit
    end function kv_flang_fnum
    ! 1 when descriptor fd has a file position, else 0 (errno kept).
    integer(c_int) function kv_flang_seekable(fd) bind(C, name="kv_flang_seekable")
      import :: c_int
      integer(c_int), value :: fd
    end function kv_flang_seekable
    ! Flang's own FSEEK to a byte from the start: 0, -1, or -2 if absent.
    integer(c_int) function kv_flang_fseek(unit, offset) bind(C, name="kv_flang_fseek")
      import :: c_int, c_int64_t
      integer(c_int), value :: unit
      integer(c_int64_t), value :: offset
    end function kv_flang_fseek
    ! Whether a named unit's file has a position (descriptors.cpp).
    function kv_flang_named_seekable(unit, name, namelen, action) &
        bind(C, name="kv_flang_named_seekable") result(r)
      import :: c_int, c_int64_t, c_char
      integer(c_int), value :: unit
      character(kind=c_char), intent(in) :: name(*)
      integer(c_int64_t), value :: namelen
      integer(c_int), value :: action
      integer(c_int) :: r
    end function kv_flang_named_seekable
    ! Size of the regular file on fd, else -1.
    integer(c_int64_t) function kv_flang_file_size(fd) bind(C, name="kv_flang_file_size")
      import :: c_int, c_int64_t
      integer(c_int), value :: fd
    end function kv_flang_file_size
    ! After a failed transfer: errno 0 at end of file; otherwise the
    ! system's error, or the one given when the system reported none.
    subroutine kv_flang_failed(end_of_file, otherwise) bind(C, name="kv_flang_failed")
      import :: c_int
      integer(c_int), value :: end_of_file, otherwise
    end subroutine kv_flang_failed
    ! fputc's remembered state of a formatted unit at pos (descriptors.cpp).
    integer(c_int) function kv_flang_put_state(unit, pos) bind(C, name="kv_flang_put_state")
      import :: c_int, c_int64_t
      integer(c_int), value :: unit
      integer(c_int64_t), value :: pos
    end function kv_flang_put_state
    integer(c_int) function kv_flang_put_check(fd, pos) bind(C, name="kv_flang_put_check")
      import :: c_int, c_int64_t
      integer(c_int), value :: fd
      integer(c_int64_t), value :: pos
    end function kv_flang_put_check
    subroutine kv_flang_put_done(unit, next, state) bind(C, name="kv_flang_put_done")
      import :: c_int, c_int64_t
      integer(c_int), value :: unit, state
      integer(c_int64_t), value :: next
    end subroutine kv_flang_put_done
    integer(c_int) function kv_flang_get_kind(unit, pos) bind(C, name="kv_flang_get_kind")
      import :: c_int, c_int64_t
      integer(c_int), value :: unit
      integer(c_int64_t), value :: pos
    end function kv_flang_get_kind
    subroutine kv_flang_get_done(unit, next, kind) bind(C, name="kv_flang_get_done")
      import :: c_int, c_int64_t
      integer(c_int), value :: unit, kind
      integer(c_int64_t), value :: next
    end subroutine kv_flang_get_done
    integer(c_int) function kv_flang_newunit_depth() bind(C, name="kv_flang_newunit_depth")
      import :: c_int
    end function kv_flang_newunit_depth
    integer(c_int) function kv_flang_known_unit(i, unit) bind(C, name="kv_flang_known_unit")
      import :: c_int
      integer(c_int), value :: i
      integer(c_int), intent(out) :: unit
    end function kv_flang_known_unit
    function kv_flang_open_name(i, name, cap) bind(C, name="kv_flang_open_name") result(n)
      import :: c_int, c_int64_t, c_char
      integer(c_int), value :: i
      character(kind=c_char), intent(out) :: name(*)
      integer(c_int64_t), value :: cap
      integer(c_int64_t) :: n
    end function kv_flang_open_name
  end interface

  integer(c_int), parameter :: eio = 5, ebadf = 9, einval = 22

contains

  ! Action code of an ACTION= answer: 0 read, 1 write, 2 both.
  integer function action_code(act)
    character(len=*), intent(in) :: act
    action_code = 0
    if (act(1:1) == 'W') then
      action_code = 1
    else if (act(1:5) == 'READW') then
      action_code = 2
    end if
  end function action_code

  ! State of a unit, in one INQUIRE: connected, how it moves characters, its
  ! action (0 read, 1 write, 2 both) and its position (from 1, -1 if none).
  subroutine unit_state(unit, connected, mode, action, pos)
    integer(c_int), intent(in) :: unit
    logical, intent(out) :: connected
    integer, intent(out) :: mode, action
    integer(8), intent(out) :: pos
    character(len=16) :: acc, frm, act
    integer :: ios
    mode = by_none
    action = 0
    acc = ' '
    frm = ' '
    act = ' '
    pos = -1
    inquire (unit=unit, opened=connected, access=acc, form=frm, action=act, pos=pos, iostat=ios)
    if (ios /= 0) then
      pos = -1
      inquire (unit=unit, opened=connected, access=acc, form=frm, action=act, iostat=ios)
      if (ios /= 0) connected = .false.
    end if
    if (.not. connected) return
    if (acc == 'SEQUENTIAL' .and. frm == 'FORMATTED') then
      mode = by_record
    else if (acc == 'STREAM' .and. frm == 'FORMATTED') then
      mode = by_stream_text
    else if (acc == 'STREAM' .and. frm == 'UNFORMATTED') then
      mode = by_stream_bytes
    end if
    action = action_code(act)
  end subroutine unit_state

  ! Flang's own answer where the program has it; else the preconnected
  ! units 5, 6 and 0 without a name are descriptors 0, 1, 2, and a named
  ! unit's descriptor is looked up by its file.
  integer(c_int) function kv_unit_fd(unit) bind(C, name="kv_unit_fd")
    integer(c_int), value :: unit
    character(len=short_name) :: short
    character(len=16) :: act
    logical :: connected
    integer :: ios, n
    kv_unit_fd = -1
    short = ' '
    act = ' '
    inquire (unit=unit, opened=connected, action=act, name=short, iostat=ios)
    if (ios /= 0 .or. .not. connected) return
    kv_unit_fd = kv_flang_fnum(unit)
    if (kv_unit_fd /= -2) return
    kv_unit_fd = -1
    n = len_trim(short)
    if (n == 0) then
      select case (unit)
      case (5)
        kv_unit_fd = 0
      case (6)
        kv_unit_fd = 1
      case (0)
        kv_unit_fd = 2
      end select
    else if (n < short_name) then
      kv_unit_fd = kv_flang_find_fd(unit, short, int(n, c_int64_t), int(action_code(act), c_int))
    else
      kv_unit_fd = by_long_name(unit, action_code(act), 0)
    end if
  end function kv_unit_fd

  ! Whether a connected unit's file has a position, as its descriptor says:
  ! a pipe or a terminal has none.  A unit whose descriptor cannot be told
  ! (a scratch unit before Flang 22) is a file and has one.
  logical function has_position(unit)
    integer(c_int), intent(in) :: unit
    character(len=short_name) :: short
    character(len=16) :: act
    integer :: ios, n, fd
    has_position = .true.
    short = ' '
    act = ' '
    inquire (unit=unit, action=act, name=short, iostat=ios)
    if (ios /= 0) return
    fd = kv_flang_fnum(unit)
    n = len_trim(short)
    if (fd == -2) then
      fd = -1
      if (n == 0) then
        select case (unit)
        case (5)
          fd = 0
        case (6)
          fd = 1
        case (0)
          fd = 2
        end select
      else if (n < short_name) then
        has_position = kv_flang_named_seekable(unit, short, int(n, c_int64_t), &
                                               int(action_code(act), c_int)) /= 0
        return
      else
        has_position = by_long_name(unit, action_code(act), 1) /= 0
        return
      end if
    end if
    if (fd >= 0) has_position = kv_flang_seekable(fd) /= 0
  end function has_position

  ! For a name longer than the short buffer: asked again into a middle one,
  ! and only past that into the longest, then handed to descriptors.cpp
  ! (what 0: the descriptor, 1: whether the file has a position).
  integer(c_int) function by_long_name(unit, action, what)
    integer(c_int), intent(in) :: unit
    integer, intent(in) :: action, what
    character(len=512) :: middle
    integer :: ios, n
    by_long_name = -1
    middle = ' '
    inquire (unit=unit, name=middle, iostat=ios)
    if (ios /= 0) return
    n = len_trim(middle)
    if (n < len(middle)) then
      by_long_name = by_name(unit, middle, n, action, what)
    else
      by_long_name = by_longest_name(unit, action, what)
    end if
  end function by_long_name

  integer(c_int) function by_longest_name(unit, action, what)
    integer(c_int), intent(in) :: unit
    integer, intent(in) :: action, what
    character(len=name_cap) :: long
    integer :: ios, n
    by_longest_name = -1
    long = ' '
    inquire (unit=unit, name=long, iostat=ios)
    n = len_trim(long)
    if (ios == 0 .and. n < name_cap) by_longest_name = by_name(unit, long, n, action, what)
  end function by_longest_name

  integer(c_int) function by_name(unit, name, n, action, what)
    integer(c_int), intent(in) :: unit
    character(len=*), intent(in) :: name
    integer, intent(in) :: n, action, what
    if (what == 0) then
      by_name = kv_flang_find_fd(unit, name, int(n, c_int64_t), int(action, c_int))
    else
      by_name = kv_flang_named_seekable(unit, name, int(n, c_int64_t), int(action, c_int))
    end if
  end function by_name

  integer(c_int) function kv_unit_access(unit) bind(C, name="kv_unit_access")
    integer(c_int), value :: unit
    logical :: connected
    character(len=16) :: act
    integer :: ios
    kv_unit_access = 0
    act = ' '
    inquire (unit=unit, opened=connected, action=act, iostat=ios)
    if (ios /= 0 .or. .not. connected) return
    select case (action_code(act))
    case (1)
      kv_unit_access = 5
    case (2)
      kv_unit_access = 7
    case default
      kv_unit_access = 3
    end select
  end function kv_unit_access

  ! One run-time reads for Fortran and for us: the position needs no
  ! bringing in line, only reporting.  Flang counts a position on pipes and
  ! terminals too: a unit whose descriptor is known is asked whether it has
  ! one.  A scratch unit has no name, hence no descriptor before Flang 22,
  ! and is a file: its count stands.
  integer(c_int64_t) function kv_unit_tell(unit) bind(C, name="kv_unit_tell")
    integer(c_int), value :: unit
    logical :: connected
    integer :: mode, action, fd
    integer(8) :: pos
    kv_unit_tell = -1
    call unit_state(unit, connected, mode, action, pos)
    if (.not. connected .or. mode == by_none .or. pos < 1) return
    if (.not. has_position(unit)) return
    kv_unit_tell = pos - 1
  end function kv_unit_tell

  ! How fgetc reads a unit: 1 formatted (stream or not), 2 unformatted
  ! stream, 0 not at all (direct and unformatted sequential units, a unit
  ! that is not connected or only written).
  integer function read_kind(unit)
    integer(c_int), intent(in) :: unit
    logical :: connected
    integer :: mode, action
    integer(8) :: pos
    read_kind = 0
    call unit_state(unit, connected, mode, action, pos)
    if (.not. connected .or. action == 1 .or. pos < 1) return
    select case (mode)
    case (by_record, by_stream_text)
      read_kind = 1
    case (by_stream_bytes)
      read_kind = 2
    end select
  end function read_kind

  ! Formatted units give a record end as a newline, except the one Flang
  ! makes up after a last line that has none: there the position has not
  ! moved.  Where the last fgetc left the unit, one INQUIRE of the position
  ! is all it takes; else the unit is looked at first.  A unit that cannot
  ! be read fails; units.cpp tells why.
  integer(c_int) function kv_unit_getc(unit) bind(C, name="kv_unit_getc")
    integer(c_int), value :: unit
    integer :: kind, ios
    integer(8) :: pos
    pos = -1
    inquire (unit=unit, pos=pos, iostat=ios)
    if (ios /= 0) pos = -1
    kind = 0
    if (pos >= 1) kind = kv_flang_get_kind(unit, int(pos, c_int64_t))
    if (kind /= 0) then
      kv_unit_getc = getc_as(unit, kind, pos, ios)
      if (ios <= 0) return
      call kv_flang_get_done(unit, 0_c_int64_t, 0_c_int)   ! connected anew since
    end if
    kind = read_kind(unit)
    if (kind == 0) then
      kv_unit_getc = -1
      call kv_flang_failed(0_c_int, einval)
      return
    end if
    kv_unit_getc = getc_as(unit, kind, pos, ios)
  end function kv_unit_getc

  ! One character of a unit read the given way from pos; ios > 0 when the
  ! unit could not be read so.
  integer(c_int) function getc_as(unit, kind, pos, ios)
    integer(c_int), intent(in) :: unit
    integer, intent(in) :: kind
    integer(8), intent(in) :: pos
    integer, intent(out) :: ios
    character :: c
    integer(8) :: next
    integer :: ios2
    getc_as = -1
    next = pos + 1
    if (kind == 1) then
      read (unit, '(a)', advance='no', iostat=ios) c
      if (ios == iostat_eor) then
        next = -1
        inquire (unit=unit, pos=next, iostat=ios2)
        if (next > pos) then
          getc_as = 10
          ios = 0
          call kv_flang_get_done(unit, int(next, c_int64_t), 1_c_int)
          return
        end if
        ios = iostat_end
      end if
    else
      read (unit, iostat=ios) c
    end if
    if (ios == 0) then
      getc_as = ichar(c)
      call kv_flang_get_done(unit, int(next, c_int64_t), int(kind, c_int))
    else if (ios < 0) then
      call kv_flang_get_done(unit, 0_c_int64_t, 0_c_int)
      call kv_flang_failed(1_c_int, eio)
    else
      call kv_flang_failed(0_c_int, eio)
    end if
  end function getc_as

  ! A newline ends the record.  A formatted unit takes characters only at
  ! the end of its file (EINVAL inside): Flang ends a formatted file after
  ! the last data written to it, so a write inside would lose the rest.
  ! Where the last fputc left the unit it is known to be writable and at
  ! the end, and one INQUIRE of the position is all it takes; else the unit
  ! is looked at and descriptors.cpp works the end out.  Direct and
  ! unformatted sequential units take none.  Not connected or read-only:
  ! EBADF, untouched.
  integer(c_int) function kv_unit_putc(unit, byte) bind(C, name="kv_unit_putc")
    integer(c_int), value :: unit, byte
    integer :: ios, mode, action
    integer(8) :: pos
    integer(c_int) :: state
    logical :: connected
    pos = -1
    inquire (unit=unit, pos=pos, iostat=ios)
    if (ios /= 0) pos = -1
    state = 0
    if (pos >= 1) state = kv_flang_put_state(unit, int(pos, c_int64_t))
    if (state > 0) then
      kv_unit_putc = putc_record(unit, byte, pos, state, ios)
      if (ios < 0) call kv_flang_failed(0_c_int, eio)
      if (ios <= 0) return
      call kv_flang_put_done(unit, 0_c_int64_t, 0_c_int)   ! connected anew since
    end if
    kv_unit_putc = -1
    call unit_state(unit, connected, mode, action, pos)
    if (.not. connected .or. action == 0) then
      call kv_flang_failed(0_c_int, ebadf)
      return
    end if
    select case (mode)
    case (by_record, by_stream_text)
      if (pos < 1) then
        call kv_flang_failed(0_c_int, einval)
        return
      end if
      state = kv_flang_put_check(kv_unit_fd(unit), int(pos, c_int64_t))
      if (state < 0) then
        call kv_flang_failed(0_c_int, einval)
        return
      end if
      kv_unit_putc = putc_record(unit, byte, pos, state, ios)
      if (ios /= 0) call kv_flang_failed(0_c_int, eio)
    case (by_stream_bytes)
      kv_unit_putc = putc_record(unit, byte, pos, 3_c_int, ios)
      if (ios /= 0) call kv_flang_failed(0_c_int, eio)
    case default
      call kv_flang_failed(0_c_int, einval)
    end select
  end function kv_unit_putc

  ! One character on a formatted unit at pos known to be its end (state 1;
  ! 2 sends it out at once), or on an unformatted stream unit (state 3).  ios > 0: the unit took no character; -1: it took
  ! it but could not send it out (errno says why).
  integer(c_int) function putc_record(unit, byte, pos, state, ios)
    integer(c_int), intent(in) :: unit, byte, state
    integer(8), intent(in) :: pos
    integer, intent(out) :: ios
    putc_record = -1
    if (state == 3) then
      write (unit, iostat=ios) achar(iand(byte, 255))
    else if (iand(byte, 255) == 10) then
      write (unit, '(a)', iostat=ios)
    else
      write (unit, '(a)', advance='no', iostat=ios) achar(iand(byte, 255))
    end if
    if (ios == 0 .and. state == 2) then
      flush (unit, iostat=ios)
      if (ios /= 0) ios = -1
    end if
    if (ios == 0) then
      putc_record = 0
      call kv_flang_put_done(unit, int(pos + 1, c_int64_t), state)
    else
      call kv_flang_put_done(unit, 0_c_int64_t, 0_c_int)
    end if
  end function putc_record

  ! Size of the unit's file for a seek from its end, -1 when unknown.  A
  ! unit that can be written is flushed first, so that the file holds what
  ! the unit has written; a read-only one is never flushed (see above).
  integer(8) function end_of(unit, action)
    integer(c_int), intent(in) :: unit
    integer, intent(in) :: action
    integer :: fd, ios
    integer(8) :: size
    end_of = -1
    fd = kv_unit_fd(unit)
    if (action /= 0) flush (unit, iostat=ios)
    if (fd >= 0) then
      end_of = kv_flang_file_size(fd)
    else if (action /= 0) then
      size = -1
      inquire (unit=unit, size=size, iostat=ios)
      if (ios == 0 .and. size >= 0) end_of = size
    end if
  end function end_of

  ! An unformatted stream unit is moved to any byte offset with POS=; a
  ! read may position past the end (it then meets the end of file, as a
  ! later read would).  A formatted unit that is only read is rewound when
  ! the offset is behind it and read forward without advancing: the cost
  ! grows with the offset.  A formatted unit that can be written stays where
  ! it is (Flang would end its file there): a seek to where it already is
  ! succeeds, any other fails.  A unit without a file position (a pipe)
  ! fails.  On failure the unit is left as it was, except a forward read
  ! that meets the end of the file first, which leaves it there.
  integer(c_int) function kv_unit_seek(unit, offset, origin) bind(C, name="kv_unit_seek")
    integer(c_int), value :: unit, origin
    integer(c_int64_t), value :: offset
    logical :: connected
    integer :: mode, action, ios
    integer(8) :: pos, base, target
    kv_unit_seek = -1
    call unit_state(unit, connected, mode, action, pos)
    if (.not. connected .or. mode == by_none .or. pos < 1) return
    if (origin < 0 .or. origin > 2) return
    if (.not. has_position(unit)) return
    select case (origin)
    case (0)
      base = 0
    case (1)
      base = pos - 1
    case default
      base = end_of(unit, action)
      if (base < 0) return
    end select
    if (offset > huge(base) - base .or. base + offset < 0) return
    target = base + offset
    if (mode == by_stream_bytes) then
      if (action /= 1) then
        read (unit, pos=target + 1, iostat=ios)
        if (ios == iostat_end) ios = 0
      else
        write (unit, pos=target + 1, iostat=ios)
      end if
      if (ios == 0) kv_unit_seek = 0
    else if (target == pos - 1) then
      kv_unit_seek = 0
    else if (action == 0) then
      kv_unit_seek = read_forward(unit, pos - 1, target)
    end if
  end function kv_unit_seek

  ! Moves a read-only formatted unit from byte here to byte target.  A
  ! target past the end of a regular file fails before the unit moves.
  integer(c_int) function read_forward(unit, here, target)
    integer(c_int), intent(in) :: unit
    integer(8), intent(in) :: here, target
    character(len=4096) :: chunk
    integer(8) :: at, size
    integer :: ios, n, fd
    read_forward = -1
    size = -1
    fd = kv_unit_fd(unit)
    if (fd >= 0) size = kv_flang_file_size(fd)
    if (size >= 0 .and. target > size) return
    ! Flang 21 and later position a formatted unit by bytes themselves,
    ! where the program has that part of Flang's run-time.
    read_forward = kv_flang_fseek(unit, int(target, c_int64_t))
    if (read_forward /= -2) return
    read_forward = -1
    at = here
    if (target < here) then
      rewind (unit, iostat=ios)
      if (ios /= 0) return
      at = 0
    end if
    do while (at < target)
      n = int(min(target - at, int(len(chunk), 8)))
      read (unit, '(a)', advance='no', iostat=ios) chunk(1:n)
      if (ios /= 0 .and. ios /= iostat_eor) return
      inquire (unit=unit, pos=at, iostat=ios)
      if (ios /= 0) return
      at = at - 1
    end do
    if (at == target) read_forward = 0
  end function read_forward

  ! A unit that is only read is never flushed, nor one without a file
  ! position that is also read: Flang would hand its read buffer over as
  ! output.  There is nothing of ours to write on either.
  logical function may_flush(unit)
    integer(c_int), intent(in) :: unit
    logical :: connected
    character(len=16) :: act
    integer :: ios, action, fd
    may_flush = .false.
    act = ' '
    inquire (unit=unit, opened=connected, action=act, iostat=ios)
    if (ios /= 0 .or. .not. connected) return
    action = action_code(act)
    if (action == 0) return
    if (action == 2) then
      fd = kv_unit_fd(unit)
      if (fd >= 0) then
        if (kv_flang_seekable(fd) == 0) return
      end if
    end if
    may_flush = .true.
  end function may_flush

  subroutine kv_unit_flush(unit) bind(C, name="kv_unit_flush")
    integer(c_int), value :: unit
    integer :: ios
    if (may_flush(unit)) flush (unit, iostat=ios)
  end subroutine kv_unit_flush

  integer(c_int) function kv_unit_commit(unit) bind(C, name="kv_unit_commit")
    integer(c_int), value :: unit
    logical :: connected
    integer :: ios
    kv_unit_commit = -1
    inquire (unit=unit, opened=connected, iostat=ios)
    if (ios /= 0 .or. .not. connected) return
    ios = 0
    if (may_flush(unit)) flush (unit, iostat=ios)
    if (ios == 0) kv_unit_commit = 0
  end function kv_unit_commit

  ! Flang has no statement for all units, nor a list of them: the units
  ! flushed are 0 to highest_unit, every NEWUNIT number down to the deepest
  ! a program can reach, the units this layer has been asked about, and the
  ! units connected to the files of the open descriptors under the names
  ! they can have been opened by.  Unit 6 goes first: Flang's FLUSH of a
  ! standard unit also flushes C's streams, and text written on unit 6
  ! before C text must come out before it.
  subroutine kv_flush_all() bind(C, name="kv_flush_all")
    integer(c_int) :: unit, i, depth
    integer(c_int64_t) :: n
    character(kind=c_char) :: name(name_cap)
    character(len=name_cap) :: path
    logical :: connected
    integer :: ios, k
    call flush_unit(6)
    do unit = 0, highest_unit
      if (unit /= 6) call flush_unit(unit)
    end do
    depth = kv_flang_newunit_depth()
    do unit = -2, -depth, -1
      call flush_unit(unit)
    end do
    i = 0
    do while (kv_flang_known_unit(i, unit) /= 0)
      if (unit > highest_unit .or. unit < -depth) call flush_unit(unit)
      i = i + 1
    end do
    i = 0
    do
      n = kv_flang_open_name(i, name, int(name_cap, c_int64_t))
      if (n <= 0) exit
      i = i + 1
      if (n >= name_cap) cycle
      path = ' '
      do k = 1, int(n)
        path(k:k) = name(k)
      end do
      unit = -1
      inquire (file=path(1:n), opened=connected, number=unit, iostat=ios)
      if (ios == 0 .and. connected .and. (unit > highest_unit .or. unit < -depth)) &
        call flush_unit(unit)
    end do
  end subroutine kv_flush_all

  subroutine flush_unit(unit)
    integer(c_int), intent(in) :: unit
    integer :: ios
    if (may_flush(unit)) flush (unit, iostat=ios)
  end subroutine flush_unit

  ! Command-line word n into dest (blank-padded); length -1 if none.
  subroutine kv_getarg(n, dest, destlen, length) bind(C, name="kv_getarg")
    integer(c_int), value :: n
    character(kind=c_char), intent(out) :: dest(*)
    integer(c_int64_t), value :: destlen
    integer(c_int), intent(out) :: length
    character(len=:), allocatable :: word
    integer :: l, st, i
    do i = 1, int(destlen)
      dest(i) = ' '
    end do
    length = -1
    if (n < 0 .or. n > command_argument_count()) return
    call get_command_argument(n, length=l, status=st)
    if (st > 0) return
    allocate (character(len=l) :: word)
    call get_command_argument(n, word, status=st)
    do i = 1, min(l, int(destlen))
      dest(i) = word(i:i)
    end do
    length = l
  end subroutine kv_getarg

  integer(c_int) function kv_nargs() bind(C, name="kv_nargs")
    kv_nargs = command_argument_count() + 1
  end function kv_nargs

  ! Ends the program the way Fortran's EXIT does: units flushed and closed.
  subroutine kv_exit(status) bind(C, name="kv_exit")
    integer(c_int), value :: status
    call exit(status)
  end subroutine kv_exit
end module kavmor_rt_flang_units
