! SPDX-License-Identifier: MIT
! Installs a Fortran subroutine as the handler of SIGUSR1, then sends the
! signal to this process: the handler runs before kill returns.
module handlers
  implicit none
  integer(4), volatile :: caught = 0
contains
  subroutine on_signal(signum)
    integer(4) :: signum
    caught = signum
  end subroutine on_signal
end module handlers

program signal_handler
  use kavmor_port
  use kavmor_posix, only: SIGUSR1, pxfgetpid
  use handlers
  implicit none
  integer(8) :: previous
  integer(4) :: r, pid

  previous = signal(SIGUSR1, on_signal, -1)
  call pxfgetpid(pid, r)
  r = kill(pid, SIGUSR1)
  if (r /= 0 .or. caught /= SIGUSR1) error stop 'the handler did not run'
  print '(a, i0)', 'handled signal ', caught
  previous = signal(SIGUSR1, flag=0)   ! back to the default action
end program signal_handler
