! Bridge from the run-time layer onto GNU Fortran's own units and intrinsics:
! the primitives declared (and described) in runtime/bridge.h.  Each is one
! intrinsic call or statement on the fast path; the C side (units.cpp) adds
! the checks and error values, and asks kv_unit_access only when it must.
module kavmor_rt_units
  use, intrinsic :: iso_c_binding
  implicit none
  private
contains

  integer(c_int) function kv_unit_fd(unit) bind(C, name="kv_unit_fd")
    integer(c_int), value :: unit
    kv_unit_fd = fnum(unit)
  end function kv_unit_fd

  ! One INQUIRE: ACTION is UNDEFINED for a unit that is not connected.
  integer(c_int) function kv_unit_access(unit) bind(C, name="kv_unit_access")
    integer(c_int), value :: unit
    character(len=9) :: act
    integer :: ios
    kv_unit_access = 0
    inquire (unit=unit, action=act, iostat=ios)
    if (ios /= 0) return
    ! READ, WRITE, READWRITE or UNDEFINED: two letters tell them apart.
    if (act(1:1) == 'R') then
      kv_unit_access = 3
      if (act(5:5) == 'W') kv_unit_access = 7
    else if (act(1:1) == 'W') then
      kv_unit_access = 5
    end if
  end function kv_unit_access

  ! FTELL is the one intrinsic that gives back the bytes a formatted READ
  ! has read ahead; FGETC, FPUTC and FSEEK drop them and would start past
  ! them.
  integer(c_int64_t) function kv_unit_tell(unit) bind(C, name="kv_unit_tell")
    integer(c_int), value :: unit
    kv_unit_tell = ftell(unit)
  end function kv_unit_tell

  integer(c_int) function kv_unit_getc(unit) bind(C, name="kv_unit_getc")
    integer(c_int), value :: unit
    character :: c
    integer :: st
    call fgetc(unit, c, st)
    kv_unit_getc = -1
    if (st == 0) kv_unit_getc = ichar(c)
  end function kv_unit_getc

  integer(c_int) function kv_unit_putc(unit, byte) bind(C, name="kv_unit_putc")
    integer(c_int), value :: unit, byte
    integer :: st
    call fputc(unit, achar(iand(byte, 255)), st)
    kv_unit_putc = -1
    if (st == 0) kv_unit_putc = 0
  end function kv_unit_putc

  integer(c_int) function kv_unit_seek(unit, offset, origin) bind(C, name="kv_unit_seek")
    integer(c_int), value :: unit, origin
    integer(c_int64_t), value :: offset
    integer :: st
    call fseek(unit, offset, origin, st)
    kv_unit_seek = -1
    if (st == 0) kv_unit_seek = 0
  end function kv_unit_seek

  subroutine kv_unit_flush(unit) bind(C, name="kv_unit_flush")
    integer(c_int), value :: unit
    call flush(unit)
  end subroutine kv_unit_flush

  ! The FLUSH statement, unlike the intrinsic, reports a unit that is not
  ! connected and output that could not be written.
  integer(c_int) function kv_unit_commit(unit) bind(C, name="kv_unit_commit")
    integer(c_int), value :: unit
    integer :: ios
    flush (unit, iostat=ios)
    kv_unit_commit = -1
    if (ios == 0) kv_unit_commit = 0
  end function kv_unit_commit

  subroutine kv_flush_all() bind(C, name="kv_flush_all")
    call flush()
  end subroutine kv_flush_all

  ! One GET_COMMAND_ARGUMENT straight into the caller's buffer, which
  ! fetch sees as one CHARACTER of its full length.
  subroutine kv_getarg(n, dest, destlen, length) bind(C, name="kv_getarg")
    integer(c_int), value :: n
    character(kind=c_char), intent(out) :: dest(*)
    integer(c_int64_t), value :: destlen
    integer(c_int), intent(out) :: length
    ! The number goes to fetch as an argument: gfortran with AddressSanitizer
    ! at -O0 reads a VALUE dummy wrongly through host association.
    call fetch(n, dest, int(max(0_c_int64_t, min(destlen, int(huge(0), c_int64_t)))))
  contains
    subroutine fetch(number, value, value_len)
      integer(c_int), intent(in) :: number
      integer, intent(in) :: value_len
      character(len=value_len), intent(out) :: value(1)
      integer :: l, st
      call get_command_argument(number, value(1), l, st)
      length = l
      if (st > 0) length = -1
    end subroutine fetch
  end subroutine kv_getarg

  integer(c_int) function kv_nargs() bind(C, name="kv_nargs")
    kv_nargs = command_argument_count() + 1
  end function kv_nargs

  subroutine kv_exit(status) bind(C, name="kv_exit")
    integer(c_int), value :: status
    call exit(status)
  end subroutine kv_exit
end module kavmor_rt_units
