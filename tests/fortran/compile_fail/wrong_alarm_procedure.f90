! SPDX-License-Identifier: MIT
! An alarm procedure with an argument: the library calls it with none, so
! the module's alarm refuses it at compile time.
program wrong_alarm_procedure
  use kavmor_port
  implicit none
  integer(4) :: left
  left = alarm(1, ring)
contains
  subroutine ring(signum)
    integer(4), value :: signum
    print *, signum
  end subroutine ring
end program wrong_alarm_procedure
