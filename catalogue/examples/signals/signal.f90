! SPDX-License-Identifier: MIT
! Example of: signal, kill
! A Fortran subroutine as the handler of a system signal (flag -1); kill
! sends the signal, and the handler runs before kill returns here.
module signal_handlers
  implicit none
  integer(4), volatile :: caught = 0
contains
  subroutine on_signal(signum)           ! the signal number, by reference
    integer(4) :: signum
    caught = signum
  end subroutine on_signal
end module signal_handlers

program signal_example
  use kavmor_port
  use kavmor_posix, only: SIGUSR1
  use signal_handlers
  implicit none
  integer(8) :: previous

  previous = signal(SIGUSR1, on_signal, -1)
  if (previous == -1) error stop 'signal refused'
  if (kill(getpid(), SIGUSR1) /= 0) error stop 'kill failed'
  print '(a, i0)', 'handled signal ', caught
  previous = signal(SIGUSR1, flag=0)     ! back to the default action
  print '(a, i0)', 'SIGKILL cannot be caught: ', signal(9, on_signal, -1)
  print '(a, i0)', 'kill of no such process: ', kill(-999999, 0)
end program signal_example
! Output:
! handled signal 10
! SIGKILL cannot be caught: -1
! kill of no such process: -1
