! Shared by the Fortran client programs: a named check that ends the
! program with ERROR STOP when it fails.
module kvtest_check
  implicit none
  private
  public :: check
contains
  subroutine check(ok, what)
    logical, intent(in) :: ok
    character(len=*), intent(in) :: what
    if (.not. ok) then
      print '(2a)', 'FAILED: ', what
      error stop 1
    end if
  end subroutine check
end module kvtest_check
