! SPDX-License-Identifier: MIT
! Bridge from the run-time layer onto GNU Fortran's own units and intrinsics:
! the primitives declared (and described) in runtime/bridge.h.  Each is one
! intrinsic call or statement on the fast path; the C side (units.cpp) adds
! the checks and error values, and asks kv_unit_access only when it must.
!
! Negative numbers: gfortran gives NEWUNIT units -10, -11 ... and keeps -1
! and -2 for internal units, on which its unit intrinsics crash.  -9 to -1
! are therefore never passed to gfortran: every primitive fails on them as
! on a unit that is not connected.
module kavmor_rt_units
  use, intrinsic :: iso_c_binding
  use, intrinsic :: iso_fortran_env, only: iostat_end, iostat_eor
  implicit none
  private
  integer(c_int), parameter :: first_newunit = -10
  ! Units known to have a position: slot iand(unit, 255) holds unit + 2**32
  ! for such a unit.  gfortran makes this a common symbol, which takes the
  ! hidden definition of descriptors.cpp, so the layer does not export it.
  integer(c_int64_t), bind(C, name="kv_gf_positioned_units") :: positioned_units(0:255)
  integer(c_int64_t), parameter :: key_bias = 4294967296_c_int64_t

  interface
    ! Flushes the NEWUNIT units among the process's open descriptors
    ! (descriptors.cpp), through kv_gf_flush_descriptor.
    subroutine kv_gf_flush_newunits() bind(C, name="kv_gf_flush_newunits")
    end subroutine kv_gf_flush_newunits
    ! 1 when the unit's file has a position (descriptors.cpp), else 0.
    integer(c_int) function kv_gf_positioned(unit) bind(C, name="kv_gf_positioned")
      import :: c_int
      integer(c_int), value :: unit
    end function kv_gf_positioned
    ! Drops what kv_gf_positioned remembered of the unit.
    subroutine kv_gf_forget(unit) bind(C, name="kv_gf_forget")
      import :: c_int
      integer(c_int), value :: unit
    end subroutine kv_gf_forget
  end interface
contains

  ! True for -9 .. -1, the numbers no external unit can have.
  pure logical function reserved(unit)
    integer(c_int), intent(in) :: unit
    reserved = unit < 0 .and. unit > first_newunit
  end function reserved

  integer(c_int) function kv_unit_fd(unit) bind(C, name="kv_unit_fd")
    integer(c_int), value :: unit
    kv_unit_fd = -1
    if (.not. reserved(unit)) kv_unit_fd = fnum(unit)
  end function kv_unit_fd

  ! One INQUIRE: ACTION is UNDEFINED for a unit that is not connected.
  integer(c_int) function kv_unit_access(unit) bind(C, name="kv_unit_access")
    integer(c_int), value :: unit
    character(len=9) :: act
    integer :: ios
    kv_unit_access = 0
    if (reserved(unit)) return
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
  ! them.  Where the file has no position FTELL drops them too: it is not
  ! called there (the C side then reads through kv_unit_getc_unpositioned).
  integer(c_int64_t) function kv_unit_tell(unit) bind(C, name="kv_unit_tell")
    integer(c_int), value :: unit
    kv_unit_tell = -1
    if (reserved(unit)) return
    if (positioned_units(iand(unit, 255)) /= unit + key_bias) then
      if (kv_gf_positioned(unit) == 0) return
    end if
    kv_unit_tell = ftell(unit)
    if (kv_unit_tell < 0) call kv_gf_forget(unit)
  end function kv_unit_tell

  integer(c_int) function kv_unit_getc(unit) bind(C, name="kv_unit_getc")
    integer(c_int), value :: unit
    character :: c
    integer :: st
    kv_unit_getc = -1
    if (reserved(unit)) return
    st = fgetc(unit, c)  ! the function form: one call less than the subroutine's
    if (st == 0) kv_unit_getc = ichar(c)
  end function kv_unit_getc

  ! A unit without a position (pipe, terminal): FGETC would start after what
  ! a formatted READ has read ahead, and FTELL cannot give that back here.  A
  ! non-advancing READ works on the READ's own buffer: the character is the
  ! one after what READ took, a record end is a newline.  Unformatted
  ! units, which READ with a format cannot serve, take FGETC.
  integer(c_int) function kv_unit_getc_unpositioned(unit) &
      bind(C, name="kv_unit_getc_unpositioned")
    integer(c_int), value :: unit
    character(len=10) :: frm, acc
    character :: c
    integer :: ios
    kv_unit_getc_unpositioned = -1
    if (reserved(unit)) return
    inquire (unit=unit, form=frm, access=acc, iostat=ios)
    if (ios /= 0) return
    if (frm /= 'FORMATTED' .or. acc == 'DIRECT') then
      kv_unit_getc_unpositioned = kv_unit_getc(unit)
      return
    end if
    read (unit, '(a1)', advance='no', iostat=ios) c
    if (ios == 0) then
      kv_unit_getc_unpositioned = ichar(c)
    else if (ios == iostat_eor) then
      kv_unit_getc_unpositioned = 10
    end if
  end function kv_unit_getc_unpositioned

  integer(c_int) function kv_unit_putc(unit, byte) bind(C, name="kv_unit_putc")
    integer(c_int), value :: unit, byte
    integer :: st
    kv_unit_putc = -1
    if (reserved(unit)) return
    st = fputc(unit, achar(iand(byte, 255)))
    if (st == 0) kv_unit_putc = 0
  end function kv_unit_putc

  integer(c_int) function kv_unit_seek(unit, offset, origin) bind(C, name="kv_unit_seek")
    integer(c_int), value :: unit, origin
    integer(c_int64_t), value :: offset
    integer :: st
    kv_unit_seek = -1
    if (reserved(unit)) return
    call fseek(unit, offset, origin, st)
    if (st == 0) kv_unit_seek = 0
  end function kv_unit_seek

  subroutine kv_unit_flush(unit) bind(C, name="kv_unit_flush")
    integer(c_int), value :: unit
    if (.not. reserved(unit)) call flush(unit)
  end subroutine kv_unit_flush

  ! The FLUSH statement, unlike the intrinsic, reports a unit that is not
  ! connected and output that could not be written.
  integer(c_int) function kv_unit_commit(unit) bind(C, name="kv_unit_commit")
    integer(c_int), value :: unit
    integer :: ios
    kv_unit_commit = -1
    if (reserved(unit)) return
    flush (unit, iostat=ios)
    if (ios == 0) kv_unit_commit = 0
  end function kv_unit_commit

  ! FLUSH of all units covers only those numbered 0 and up.  NEWUNIT units
  ! are found from the other side: each open descriptor's file is asked for
  ! the unit connected to it (INQUIRE by file matches the file itself, also
  ! a pipe or a deleted scratch file), which never names an internal unit.
  subroutine kv_flush_all() bind(C, name="kv_flush_all")
    call flush()
    call kv_gf_flush_newunits()
  end subroutine kv_flush_all

  ! path: /proc/self/fd/N of one open descriptor, pathlen bytes.
  subroutine kv_gf_flush_descriptor(path, pathlen) bind(C, name="kv_gf_flush_descriptor")
    character(kind=c_char), intent(in) :: path(*)
    integer(c_int), value :: pathlen
    character(len=32) :: name
    integer :: unit, ios, i
    logical :: connected
    name = ' '
    do i = 1, min(int(pathlen), len(name))
      name(i:i) = path(i)
    end do
    unit = -1
    connected = .false.
    inquire (file=trim(name), number=unit, opened=connected, iostat=ios)
    if (ios == 0 .and. connected .and. unit <= first_newunit) flush (unit, iostat=ios)
  end subroutine kv_gf_flush_descriptor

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
