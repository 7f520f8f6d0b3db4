! SPDX-License-Identifier: MIT
! The bridge primitives that standard Fortran states the same way for every
! compiler, compiled into each flavour's layer beside its own bridge
! (runtime/gfortran/, runtime/flang/); runtime/bridge.h describes them.
module kavmor_rt_portable
  use, intrinsic :: iso_c_binding
  implicit none
  private
  public :: kv_unit_name  ! the Flang bridge's descriptor search reads it too
contains

  function kv_unit_name(unit, name, cap) bind(C, name="kv_unit_name") result(n)
    integer(c_int), value :: unit
    character(kind=c_char), intent(out) :: name(*)
    integer(c_int64_t), value :: cap
    integer(c_int64_t) :: n
    character(len=4096) :: nm
    integer :: ios, i
    nm = ' '
    inquire (unit=unit, name=nm, iostat=ios)
    if (ios /= 0) nm = ' '
    n = len_trim(nm)
    do i = 1, int(min(n, cap))
      name(i) = nm(i:i)
    end do
    if (n < cap) name(n + 1) = c_null_char
  end function kv_unit_name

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

end module kavmor_rt_portable
