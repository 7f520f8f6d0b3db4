! Bridge from the run-time unit operations onto LLVM Flang's own units, in
! standard Fortran only: one character by non-advancing or stream I/O, POS=
! for stream positioning, INQUIRE for the unit's state.  It takes the same
! names and conventions as the gfortran bridge, so runtime/units.cpp serves
! both.  A unit's descriptor comes from descriptors.cpp, which matches the
! file INQUIRE names against the process's open descriptors.
module kavmor_rt_flang_units
  use, intrinsic :: iso_c_binding
  use, intrinsic :: iso_fortran_env, only: iostat_end, iostat_eor
  implicit none
  private
  integer, parameter :: name_cap = 4096
  ! How a connected unit moves characters.
  integer, parameter :: by_record = 1, by_stream_text = 2, by_stream_bytes = 3, by_none = 0

  interface
    ! Descriptor of the unit connected to the file named (action 0 read,
    ! 1 write, 2 both), or -1 when none or more than one descriptor fits.
    function kv_flang_find_fd(unit, name, namelen, action) bind(C, name="kv_flang_find_fd") &
        result(fd)
      import :: c_int, c_int64_t, c_char
      integer(c_int64_t), value :: unit
      character(kind=c_char), intent(in) :: name(*)
      integer(c_int64_t), value :: namelen
      integer(c_int), value :: action
      integer(c_int) :: fd
    end function kv_flang_find_fd
    ! Records that unit was connected to a duplicate of descriptor fd and
    ! returns the unit's own descriptor, or -1.
    function kv_flang_adopt(unit, fd, action) bind(C, name="kv_flang_adopt") result(own)
      import :: c_int, c_int64_t
      integer(c_int64_t), value :: unit
      integer(c_int), value :: fd, action
      integer(c_int) :: own
    end function kv_flang_adopt
  end interface

contains

  ! State of a unit: connected, how it moves characters, and its action
  ! (0 read, 1 write, 2 both).
  subroutine unit_state(unit, connected, mode, action)
    integer(c_int64_t), intent(in) :: unit
    logical, intent(out) :: connected
    integer, intent(out) :: mode, action
    character(len=16) :: acc, frm, act
    integer :: ios
    connected = .false.
    mode = by_none
    action = 0
    if (unit < -huge(0_c_int) - 1_c_int64_t .or. unit > huge(0_c_int)) return
    inquire (unit=int(unit), opened=connected, iostat=ios)
    if (ios /= 0) connected = .false.
    if (.not. connected) return
    acc = ' '
    frm = ' '
    act = ' '
    inquire (unit=int(unit), access=acc, form=frm, action=act, iostat=ios)
    if (ios /= 0) return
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
    case default
      action = 0
    end select
  end subroutine unit_state

  ! Descriptor of a connected unit, or -1; its file name goes to name.
  ! The preconnected units 5, 6 and 0 have no name: descriptors 0, 1, 2.
  function kv_unit_fd(unit, name, namelen) bind(C, name="kv_unit_fd") result(fd)
    integer(c_int64_t), value :: unit
    character(kind=c_char), intent(out) :: name(name_cap)
    integer(c_int64_t), intent(out) :: namelen
    integer(c_int) :: fd
    character(len=name_cap) :: nm
    logical :: connected
    integer :: mode, action, ios, i
    fd = -1
    namelen = 0
    call unit_state(unit, connected, mode, action)
    if (.not. connected) return
    nm = ' '
    inquire (unit=int(unit), name=nm, iostat=ios)
    if (ios /= 0) nm = ' '
    namelen = len_trim(nm)
    do i = 1, int(namelen)
      name(i) = nm(i:i)
    end do
    if (namelen == 0) then
      select case (unit)
      case (5)
        fd = 0
      case (6)
        fd = 1
      case (0)
        fd = 2
      end select
      return
    end if
    fd = kv_flang_find_fd(unit, name, namelen, int(action, c_int))
  end function kv_unit_fd

  ! Next byte of the unit, -2 at end of file, -9 (EBADF) for a unit that is
  ! not connected or not readable, -5 (EIO) for a failed read or a unit
  ! that moves no characters (direct or unformatted sequential).  A record
  ! end reads as a newline, except the one the run-time adds after a last
  ! line that has none.
  function kv_unit_getc(unit) bind(C, name="kv_unit_getc") result(r)
    integer(c_int64_t), value :: unit
    integer(c_int) :: r
    character :: c
    logical :: connected
    integer :: mode, action, ios
    integer(8) :: pos, size
    r = -9
    call unit_state(unit, connected, mode, action)
    if (.not. connected .or. action == 1) return
    r = -5
    select case (mode)
    case (by_stream_bytes)
      read (int(unit), iostat=ios) c
    case (by_stream_text)
      read (int(unit), '(a1)', advance='no', iostat=ios) c
    case (by_record)
      pos = -1
      size = -1
      inquire (unit=int(unit), pos=pos, size=size, iostat=ios)
      if (ios == 0 .and. size >= 0 .and. pos > size) then
        r = -2
        return
      end if
      read (int(unit), '(a1)', advance='no', iostat=ios) c
      if (ios == iostat_eor) then
        r = 10
        return
      end if
    case default
      return
    end select
    if (ios == 0) then
      r = ichar(c)
    else if (ios == iostat_end) then
      r = -2
    end if
  end function kv_unit_getc

  ! True when a formatted write at the unit's position would cut the file
  ! there: Flang ends a formatted file after the last data written to it.
  logical function inside_text(unit)
    integer(c_int64_t), intent(in) :: unit
    integer(8) :: pos, size
    integer :: ios
    pos = -1
    size = -1
    inquire (unit=int(unit), pos=pos, size=size, iostat=ios)
    inside_text = ios /= 0 .or. (size >= 0 .and. pos - 1 < size)
  end function inside_text

  ! Writes one byte; a newline on a record unit ends the record.  0, or -1
  ! for a unit that is not connected, not writable or failed, and for a
  ! formatted unit positioned before its end, where the write would lose
  ! the rest of the file.
  function kv_unit_putc(unit, ch) bind(C, name="kv_unit_putc") result(r)
    integer(c_int64_t), value :: unit
    integer(c_int), value :: ch
    integer(c_int) :: r
    logical :: connected
    integer :: mode, action, ios
    r = -1
    call unit_state(unit, connected, mode, action)
    if (.not. connected .or. action == 0) return
    if (mode /= by_stream_bytes .and. inside_text(unit)) return
    select case (mode)
    case (by_stream_bytes)
      write (int(unit), iostat=ios) achar(iand(ch, 255))
    case (by_record)
      if (iand(ch, 255) == 10) then
        write (int(unit), '(a)', iostat=ios)
      else
        write (int(unit), '(a)', advance='no', iostat=ios) achar(iand(ch, 255))
      end if
    case (by_stream_text)
      write (int(unit), '(a)', advance='no', iostat=ios) achar(iand(ch, 255))
    case default
      return
    end select
    if (ios == 0) r = 0
  end function kv_unit_putc

  ! Moves an unformatted stream unit to a byte offset from the start
  ! (origin 0), the current position (1) or the end (2).  Flang has no byte
  ! position to move a formatted unit to (sequential: POS= is refused; a
  ! formatted stream misreads after it), nor a direct-access one: -1, and
  ! the unit is left as it was.
  function kv_unit_seek(unit, offset, origin) bind(C, name="kv_unit_seek") result(r)
    integer(c_int64_t), value :: unit, offset, origin
    integer(c_int) :: r
    logical :: connected
    integer :: mode, action, ios
    integer(8) :: pos, size, target
    r = -1
    call unit_state(unit, connected, mode, action)
    if (.not. connected .or. mode /= by_stream_bytes) return
    if (origin < 0 .or. origin > 2) return
    pos = -1
    size = -1
    inquire (unit=int(unit), pos=pos, size=size, iostat=ios)
    if (ios /= 0) return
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
      read (int(unit), pos=target, iostat=ios)
      if (ios == iostat_end) ios = 0
    else
      write (int(unit), pos=target, iostat=ios)
    end if
    if (ios == 0) r = 0
  end function kv_unit_seek

  ! Byte position of the unit (from 0), or -1.
  function kv_unit_tell(unit) bind(C, name="kv_unit_tell") result(r)
    integer(c_int64_t), value :: unit
    integer(c_int64_t) :: r
    logical :: connected
    integer :: mode, action, ios
    integer(8) :: pos
    r = -1
    call unit_state(unit, connected, mode, action)
    if (.not. connected .or. mode == by_none) return
    pos = -1
    inquire (unit=int(unit), pos=pos, iostat=ios)
    if (ios == 0 .and. pos >= 1) r = pos - 1
  end function kv_unit_tell

  function kv_unit_flush(unit) bind(C, name="kv_unit_flush") result(r)
    integer(c_int64_t), value :: unit
    integer(c_int) :: r
    logical :: connected
    integer :: mode, action, ios
    r = -1
    call unit_state(unit, connected, mode, action)
    if (.not. connected) return
    flush (int(unit), iostat=ios)
    if (ios == 0) r = 0
  end function kv_unit_flush

  ! Connects unit to the file at path with the given action
  ! ('read', 'write', 'readwrite') and position ('asis', 'append').
  function kv_unit_open(unit, path, pathlen, action, position) &
      bind(C, name="kv_unit_open") result(r)
    integer(c_int), value :: unit
    character(kind=c_char), intent(in) :: path(*)
    integer(c_int), value :: pathlen
    integer(c_int), value :: action, position
    integer(c_int) :: r
    character(len=:), allocatable :: p
    integer :: i, ios
    character(len=9) :: act
    character(len=6) :: pos
    allocate (character(len=pathlen) :: p)
    do i = 1, pathlen
      p(i:i) = path(i)
    end do
    select case (action)
    case (1)
      act = 'write'
    case (2)
      act = 'readwrite'
    case default
      act = 'read'
    end select
    pos = 'asis'
    if (position /= 0) pos = 'append'
    open (unit=unit, file=p, action=trim(act), position=trim(pos), &
          access='sequential', form='formatted', iostat=ios)
    r = int(ios, c_int)
  end function kv_unit_open

  ! The unit's own descriptor, for a unit that kv_unit_open has just
  ! connected on /proc/self/fd/N: it is then a second descriptor of N's
  ! file, and is remembered as the unit's.
  integer(c_int) function kv_unit_fnum(unit) bind(C, name="kv_unit_fnum")
    integer(c_int), value :: unit
    character(len=name_cap) :: nm
    logical :: connected
    integer :: mode, action, ios, fd
    kv_unit_fnum = -1
    call unit_state(int(unit, c_int64_t), connected, mode, action)
    if (.not. connected) return
    nm = ' '
    inquire (unit=unit, name=nm, iostat=ios)
    if (ios /= 0 .or. nm(1:14) /= '/proc/self/fd/') return
    read (nm(15:), *, iostat=ios) fd
    if (ios /= 0) return
    kv_unit_fnum = kv_flang_adopt(int(unit, c_int64_t), int(fd, c_int), int(action, c_int))
  end function kv_unit_fnum

  ! Command-line word number n into dest (blank-padded); length -1 if none.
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
