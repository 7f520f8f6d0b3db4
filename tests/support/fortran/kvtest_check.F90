! Shared by the Fortran client programs: a named check that ends the
! program with ERROR STOP when it fails, the C library's clock as a
! reference for the time routines, and what the compiler's own units can
! do where the two flavours differ.
module kvtest_check
  use, intrinsic :: iso_c_binding, only: c_int, c_long
  implicit none
  private
  public :: check, epoch_seconds, formatted_byte_position

  ! Whether the compiler's run-time can move a formatted unit to a byte
  ! position.  gfortran's can; Flang's cannot, so with Flang fseek on a
  ! formatted unit fails and fputc writes only at the end of its file.
#ifdef __flang__
  logical, parameter :: formatted_byte_position = .false.
#else
  logical, parameter :: formatted_byte_position = .true.
#endif

  interface
    integer(c_int) function clock_gettime(clock, ts) bind(C, name='clock_gettime')
      import :: c_int, c_long
      integer(c_int), value :: clock
      integer(c_long), intent(out) :: ts(2)
    end function clock_gettime
  end interface

contains
  subroutine check(ok, what)
    logical, intent(in) :: ok
    character(len=*), intent(in) :: what
    if (.not. ok) then
      print '(2a)', 'FAILED: ', what
      error stop 1
    end if
  end subroutine check

  ! Seconds since 1970 by the C library's real-time clock; -1 if it fails.
  integer(8) function epoch_seconds()
    integer(c_long) :: ts(2)
    epoch_seconds = -1
    if (clock_gettime(0_c_int, ts) == 0) epoch_seconds = ts(1)
  end function epoch_seconds
end module kvtest_check
