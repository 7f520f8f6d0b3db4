! Bridge from the run-time layer onto LLVM Flang's own units: the
! primitives declared (and described) in runtime/bridge.h, in standard
! Fortran only: one character by non-advancing or stream I/O, POS= for
! stream positioning, INQUIRE for the unit's state.  Flang cannot tell a
! unit's descriptor; descriptors.cpp finds it from the file the unit names.
module kavmor_rt_flang_units
  use, intrinsic :: iso_c_binding
  use, intrinsic :: iso_fortran_env, only: iostat_end, iostat_eor
  use kavmor_rt_portable, only: kv_unit_name
  implicit none
  private
  integer, parameter :: name_cap = 4096
  ! How a connected unit moves characters.
  integer, parameter :: by_none = 0, by_record = 1, by_stream_text = 2, by_stream_bytes = 3
  ! The unit numbers kv_flush_all visits: 0 to highest_unit, and Flang's
  ! NEWUNIT numbers, which count down from -2 taking the nearest free one,
  ! until newunit_gap numbers in a row are not connected.
  integer, parameter :: highest_unit = 1023, newunit_gap = 64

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
    ! 1 when descriptor fd has a file position, else 0 (errno kept).
    integer(c_int) function kv_flang_seekable(fd) bind(C, name="kv_flang_seekable")
      import :: c_int
      integer(c_int), value :: fd
    end function kv_flang_seekable
    ! After a failed transfer: errno 0 at end of file; otherwise the
    ! system's error, or the one given when the system reported none.
    subroutine kv_flang_failed(end_of_file, otherwise) bind(C, name="kv_flang_failed")
      import :: c_int
      integer(c_int), value :: end_of_file, otherwise
    end subroutine kv_flang_failed
  end interface

  integer(c_int), parameter :: eio = 5, einval = 22

contains

  ! State of a unit, in one INQUIRE: connected, how it moves characters, its
  ! action (0 read, 1 write, 2 both), its position (from 1) and its file's
  ! size, -1 where Flang tells none.
  subroutine unit_state(unit, connected, mode, action, pos, size)
    integer(c_int), intent(in) :: unit
    logical, intent(out) :: connected
    integer, intent(out) :: mode, action
    integer(8), intent(out) :: pos, size
    character(len=16) :: acc, frm, act
    integer :: ios
    mode = by_none
    action = 0
    acc = ' '
    frm = ' '
    act = ' '
    pos = -1
    size = -1
    inquire (unit=unit, opened=connected, access=acc, form=frm, action=act, pos=pos, size=size, &
             iostat=ios)
    if (ios /= 0) then
      pos = -1
      size = -1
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
    select case (act)
    case ('WRITE')
      action = 1
    case ('READWRITE')
      action = 2
    end select
  end subroutine unit_state

  ! The preconnected units 5, 6 and 0 have no name: descriptors 0, 1, 2.
  integer(c_int) function kv_unit_fd(unit) bind(C, name="kv_unit_fd")
    integer(c_int), value :: unit
    character(kind=c_char) :: name(name_cap)
    logical :: connected
    integer :: mode, action
    integer(8) :: pos, size
    integer(c_int64_t) :: n
    kv_unit_fd = -1
    call unit_state(unit, connected, mode, action, pos, size)
    if (.not. connected) return
    n = kv_unit_name(unit, name, int(name_cap, c_int64_t))
    if (n == 0) then
      select case (unit)
      case (5)
        kv_unit_fd = 0
      case (6)
        kv_unit_fd = 1
      case (0)
        kv_unit_fd = 2
      end select
    else if (n < name_cap) then
      kv_unit_fd = kv_flang_find_fd(unit, name, n, int(action, c_int))
    end if
  end function kv_unit_fd

  integer(c_int) function kv_unit_access(unit) bind(C, name="kv_unit_access")
    integer(c_int), value :: unit
    logical :: connected
    integer :: mode, action
    integer(8) :: pos, size
    kv_unit_access = 0
    call unit_state(unit, connected, mode, action, pos, size)
    if (.not. connected) return
    select case (action)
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
  ! terminals too (their size is unknown or 0): such a file's descriptor is
  ! asked whether it has one.
  integer(c_int64_t) function kv_unit_tell(unit) bind(C, name="kv_unit_tell")
    integer(c_int), value :: unit
    logical :: connected
    integer :: mode, action
    integer(8) :: pos, size
    kv_unit_tell = -1
    call unit_state(unit, connected, mode, action, pos, size)
    if (.not. connected .or. mode == by_none .or. pos < 1) return
    if (size <= 0) then
      if (kv_flang_seekable(kv_unit_fd(unit)) == 0) return
    end if
    kv_unit_tell = pos - 1
  end function kv_unit_tell

  ! A record end reads as a newline, except the one the run-time adds after
  ! a last line that has none.  Direct and unformatted sequential units
  ! move no characters (EINVAL).
  integer(c_int) function kv_unit_getc(unit) bind(C, name="kv_unit_getc")
    integer(c_int), value :: unit
    character :: c
    logical :: connected
    integer :: mode, action, ios
    integer(8) :: pos, size
    kv_unit_getc = -1
    call unit_state(unit, connected, mode, action, pos, size)
    if (.not. connected .or. action == 1) return
    select case (mode)
    case (by_stream_bytes)
      read (unit, iostat=ios) c
    case (by_stream_text)
      read (unit, '(a1)', advance='no', iostat=ios) c
    case (by_record)
      if (size >= 0 .and. pos > size) then
        call kv_flang_failed(1_c_int, eio)
        return
      end if
      read (unit, '(a1)', advance='no', iostat=ios) c
      if (ios == iostat_eor) then
        kv_unit_getc = 10
        return
      end if
    case default
      call kv_flang_failed(0_c_int, einval)
      return
    end select
    if (ios == 0) then
      kv_unit_getc = ichar(c)
    else
      call kv_flang_failed(merge(1_c_int, 0_c_int, ios == iostat_end), eio)
    end if
  end function kv_unit_getc

  ! A newline on a record unit ends the record.  A formatted unit takes
  ! characters only at its end (EINVAL inside): Flang ends a formatted file
  ! after the last data written to it, so a write inside would lose the
  ! rest.  Direct and unformatted sequential units take none.
  integer(c_int) function kv_unit_putc(unit, byte) bind(C, name="kv_unit_putc")
    integer(c_int), value :: unit, byte
    logical :: connected
    integer :: mode, action, ios
    integer(8) :: pos, size
    kv_unit_putc = -1
    call unit_state(unit, connected, mode, action, pos, size)
    if (.not. connected .or. action == 0) return
    if (mode == by_none .or. (mode /= by_stream_bytes .and. (pos < 1 .or. &
        (size >= 0 .and. pos - 1 < size)))) then
      call kv_flang_failed(0_c_int, einval)
      return
    end if
    select case (mode)
    case (by_stream_bytes)
      write (unit, iostat=ios) achar(iand(byte, 255))
    case (by_record)
      if (iand(byte, 255) == 10) then
        write (unit, '(a)', iostat=ios)
      else
        write (unit, '(a)', advance='no', iostat=ios) achar(iand(byte, 255))
      end if
    case default
      write (unit, '(a)', advance='no', iostat=ios) achar(iand(byte, 255))
    end select
    if (ios == 0) then
      kv_unit_putc = 0
    else
      call kv_flang_failed(0_c_int, eio)
    end if
  end function kv_unit_putc

  ! Only an unformatted stream unit can be moved to a byte offset: Flang
  ! refuses POS= on a formatted sequential unit, and a formatted stream
  ! misreads after a positioning.  Other units are left as they were.
  integer(c_int) function kv_unit_seek(unit, offset, origin) bind(C, name="kv_unit_seek")
    integer(c_int), value :: unit, origin
    integer(c_int64_t), value :: offset
    logical :: connected
    integer :: mode, action, ios
    integer(8) :: pos, size, target
    kv_unit_seek = -1
    call unit_state(unit, connected, mode, action, pos, size)
    if (.not. connected .or. mode /= by_stream_bytes) return
    if (origin < 0 .or. origin > 2 .or. pos < 1) return
    select case (origin)
    case (0)
      target = 1
    case (1)
      target = pos
    case default
      target = size + 1
    end select
    if (target < 1 .or. (origin == 2 .and. size < 0)) return
    if (offset > huge(target) - target .or. target + offset < 1) return
    target = target + offset
    ! A read may position past the end (it then meets the end of file, as
    ! a later read would); a write-only unit is positioned by a write.
    if (action /= 1) then
      read (unit, pos=target, iostat=ios)
      if (ios == iostat_end) ios = 0
    else
      write (unit, pos=target, iostat=ios)
    end if
    if (ios == 0) kv_unit_seek = 0
  end function kv_unit_seek

  subroutine kv_unit_flush(unit) bind(C, name="kv_unit_flush")
    integer(c_int), value :: unit
    integer :: ios
    flush (unit, iostat=ios)
  end subroutine kv_unit_flush

  integer(c_int) function kv_unit_commit(unit) bind(C, name="kv_unit_commit")
    integer(c_int), value :: unit
    logical :: connected
    integer :: ios
    kv_unit_commit = -1
    inquire (unit=unit, opened=connected, iostat=ios)
    if (ios /= 0 .or. .not. connected) return
    flush (unit, iostat=ios)
    if (ios == 0) kv_unit_commit = 0
  end function kv_unit_commit

  ! Flang has no statement for all units: every unit number in range that
  ! is connected is flushed.
  subroutine kv_flush_all() bind(C, name="kv_flush_all")
    integer :: unit, misses
    logical :: connected
    do unit = 0, highest_unit
      call flush_connected(unit, connected)
    end do
    misses = 0
    unit = -2
    do while (misses < newunit_gap)
      call flush_connected(unit, connected)
      misses = merge(0, misses + 1, connected)
      unit = unit - 1
    end do
  end subroutine kv_flush_all

  subroutine flush_connected(unit, connected)
    integer, intent(in) :: unit
    logical, intent(out) :: connected
    integer :: ios
    inquire (unit=unit, opened=connected, iostat=ios)
    if (ios /= 0) connected = .false.
    if (connected) flush (unit, iostat=ios)
  end subroutine flush_connected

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
