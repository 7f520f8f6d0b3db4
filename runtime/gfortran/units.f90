! Bridge from the run-time unit operations onto GNU Fortran's own units.
! Each procedure works on a unit that a gfortran program opened with OPEN
! (or a preconnected one) and reports failure by value; the C side in
! units.cpp gives them the names and conventions the library expects.
module kavmor_rt_units
  use, intrinsic :: iso_c_binding
  implicit none
  private
  integer, parameter :: name_cap = 4096
contains

  ! True when unit fits a default integer and is connected.
  logical function connected(unit)
    integer(c_int64_t), intent(in) :: unit
    integer :: ios
    logical :: op
    connected = .false.
    if (unit < -huge(0_c_int) - 1_c_int64_t .or. unit > huge(0_c_int)) return
    inquire (unit=int(unit), opened=op, iostat=ios)
    connected = ios == 0 .and. op
  end function connected

  ! Descriptor of a connected unit, or -1; its file name goes to name.
  function kv_unit_fd(unit, name, namelen) bind(C, name="kv_unit_fd") result(fd)
    integer(c_int64_t), value :: unit
    character(kind=c_char), intent(out) :: name(name_cap)
    integer(c_int64_t), intent(out) :: namelen
    integer(c_int) :: fd
    character(len=name_cap) :: nm
    integer :: ios, i
    fd = -1
    namelen = 0
    if (.not. connected(unit)) return
    nm = ' '
    inquire (unit=int(unit), name=nm, iostat=ios)
    if (ios /= 0) nm = ' '
    namelen = len_trim(nm)
    do i = 1, int(namelen)
      name(i) = nm(i:i)
    end do
    fd = fnum(int(unit))
  end function kv_unit_fd

  ! Next byte of the unit, -2 at end of file, -9 (EBADF) for a unit that is
  ! not connected, -5 (EIO) for a failed read: never -1, which callers of the
  ! POSIX binding read as end of file.
  function kv_unit_getc(unit) bind(C, name="kv_unit_getc") result(r)
    integer(c_int64_t), value :: unit
    integer(c_int) :: r
    character :: c
    integer :: st
    r = -9
    if (.not. connected(unit)) return
    r = -5
    call fgetc(int(unit), c, st)
    if (st == 0) then
      r = ichar(c)
    else if (st == -1) then
      r = -2
    end if
  end function kv_unit_getc

  function kv_unit_putc(unit, ch) bind(C, name="kv_unit_putc") result(r)
    integer(c_int64_t), value :: unit
    integer(c_int), value :: ch
    integer(c_int) :: r
    integer :: st
    r = -1
    if (.not. connected(unit)) return
    call fputc(int(unit), achar(iand(ch, 255)), st)
    if (st == 0) r = 0
  end function kv_unit_putc

  function kv_unit_seek(unit, offset, origin) bind(C, name="kv_unit_seek") result(r)
    integer(c_int64_t), value :: unit, offset, origin
    integer(c_int) :: r
    integer :: st
    r = -1
    if (.not. connected(unit)) return
    if (origin < 0 .or. origin > 2) return
    call fseek(int(unit), offset, int(origin), st)
    if (st == 0) r = 0
  end function kv_unit_seek

  ! Byte position of the unit, or -1.
  function kv_unit_tell(unit) bind(C, name="kv_unit_tell") result(r)
    integer(c_int64_t), value :: unit
    integer(c_int64_t) :: r
    integer(8) :: pos
    r = -1
    if (.not. connected(unit)) return
    call ftell(int(unit), pos)
    r = pos
  end function kv_unit_tell

  function kv_unit_flush(unit) bind(C, name="kv_unit_flush") result(r)
    integer(c_int64_t), value :: unit
    integer(c_int) :: r
    integer :: ios
    r = -1
    if (.not. connected(unit)) return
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

  integer(c_int) function kv_unit_fnum(unit) bind(C, name="kv_unit_fnum")
    integer(c_int), value :: unit
    kv_unit_fnum = fnum(unit)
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
end module kavmor_rt_units
