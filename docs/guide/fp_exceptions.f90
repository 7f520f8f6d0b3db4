! SPDX-License-Identifier: MIT
! Floating-point exceptions. To report them, compute with the exceptions
! masked (the default) and read the raised flags afterwards: ieee_flags by
! name, or getstatusfpqq as bits. To stop at the first one, trap it with
! ieee_handler: the handler reports and the program ends (status 9) --
! shown here in a child process, so that this program goes on.
module reporting
  implicit none
contains
  subroutine on_fpe(sig, code)
    integer(4) :: sig, code
    print '(a, i0, a, i0)', 'trapped: signal ', sig, ', exception ', code
  end subroutine on_fpe
end module reporting

program fp_exceptions
  use kavmor_port
  use kavmor_posix, only: pxffork, pxfwait, ipxfwexitstatus
  use reporting
  implicit none
  real(8), volatile :: zero = 0, x
  character(len=16) :: word
  integer(4) :: raised, pid, ierror, status, waited
  integer(2) :: sw

  call clearstatusfpqq()
  x = 1 / zero
  raised = ieee_flags('get', 'exception', 'all', word)
  call getstatusfpqq(sw)
  print '(a, l1, a, l1)', 'division raised: ', iand(raised, 4) /= 0, &
      ', as status bits: ', iand(sw, FPSW_ZERODIVIDE) /= 0
  call clearstatusfpqq()

  call pxffork(pid, ierror)
  if (ierror /= 0) error stop 'pxffork failed'
  if (pid == 0) then
    if (ieee_handler('set', 'division', on_fpe) /= 0) error stop 'ieee_handler refused'
    x = 1 / zero                             ! traps: on_fpe runs, the child ends
    error stop 'not trapped'
  end if
  call pxfwait(status, waited, ierror)
  print '(a, i0)', 'child ended with status ', ipxfwexitstatus(status)
end program fp_exceptions
! Output:
! division raised: T, as status bits: T
! trapped: signal 8, exception 131
! child ended with status 9
