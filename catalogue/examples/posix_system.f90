! SPDX-License-Identifier: MIT
! Signal sets and actions, the environment, system information, process
! times and a terminal query through the POSIX binding.
module system_example_handlers
  implicit none
  integer(4), volatile :: caught = 0
contains
  subroutine on_usr1(signum)
    integer(4) :: signum
    caught = signum
  end subroutine on_usr1
end module system_example_handlers

program posix_system
  use kavmor_posix
  use system_example_handlers
  implicit none
  integer(4) :: ierror, jset, jold_set, jact, jold, jsub, juts, jtms, member, pid
  integer(4) :: ilen, ticks, elapsed, cmp, diff, handler, rfd, wfd
  integer(4) :: jterm
  character(len=64) :: text

  ! A "sigset" record holding SIGUSR1.
  call pxfstructcreate('sigset', jset, ierror)
  call pxfsigemptyset(jset, ierror)
  call pxfsigaddset(jset, SIGUSR1, ierror)
  call pxfsigismember(jset, SIGUSR1, member, ierror)
  if (ierror /= 0 .or. member /= 1) error stop 'SIGUSR1 should be in the set'

  ! A Fortran subroutine as the handler of SIGUSR1; the old action is kept.
  call pxfstructcreate('sigaction', jact, ierror)
  call pxfstructcreate('sigaction', jold, ierror)
  call pxfgetsubhandle(on_usr1, jsub, ierror)
  call pxfintset(jact, 'sa_handler', jsub, ierror)
  call pxfsigaction(SIGUSR1, jact, jold, ierror)
  if (ierror /= 0) error stop 'pxfsigaction failed'
  call pxfintget(jold, 'sa_handler', handler, ierror)
  print '(a, i0)', 'previous SIGUSR1 action (0 = default): ', handler

  ! Blocked, the signal waits; unblocked, it reaches the handler.
  call pxfstructcreate('sigset', jold_set, ierror)
  call fortran_pxfsigprocmask(SIG_BLOCK, jset, jold_set, ierror)
  call pxfgetpid(pid, ierror)
  call pxfkill(pid, SIGUSR1, ierror)
  if (caught /= 0) error stop 'a blocked signal should wait'
  call pxfsigpending(jset, ierror)
  call pxfsigismember(jset, SIGUSR1, member, ierror)
  if (member /= 1) error stop 'SIGUSR1 should be pending'
  call fortran_pxfsigprocmask(SIG_SETMASK, jold_set, 0, ierror)
  if (caught /= SIGUSR1) error stop 'the handler should have run'
  call pxfsigaction(SIGUSR1, jold, 0, ierror)   ! the previous action again

  ! The environment of this process only.
  call pxfsetenv('KAVMOR_EXAMPLE', 0, '  some value  ', 0, 1, ierror)
  call pxfgetenv('KAVMOR_EXAMPLE', 0, text, ilen, ierror)
  if (ierror /= 0 .or. text(1:ilen) /= 'some value') error stop 'pxfgetenv should give some value'
  call pxfgetenv('KAVMOR_EXAMPLE', 0, text(1:4), ilen, ierror)
  if (ierror /= ETRUNC .or. ilen /= 10) error stop 'a short value argument gives ETRUNC'

  ! System name and process times.
  call pxfstructcreate('utsname', juts, ierror)
  call pxfuname(juts, ierror)
  call pxfstrget(juts, 'sysname', text, ilen, ierror)
  print '(2a)', 'system: ', text(1:ilen)
  call pxfsysconf(ipxfconst('_SC_CLK_TCK'), ticks, ierror)
  call pxfstructcreate('tms', jtms, ierror)
  call pxftimes(jtms, elapsed, ierror)
  if (ierror /= 0 .or. ticks <= 0) error stop 'pxftimes or pxfsysconf failed'

  ! Unsigned comparison, and a pipe is no terminal.
  call pxfucompare(1, -1, cmp, diff)
  if (cmp /= -1 .or. diff /= 2) error stop '-1 is the largest unsigned value'
  call pxfpipe(rfd, wfd, ierror)
  call pxfstructcreate('termios', jterm, ierror)
  call pxftcgetattr(rfd, jterm, ierror)
  if (ierror /= ENOTTY) error stop 'a pipe should give ENOTTY'
  call pxfclose(rfd, ierror)
  call pxfclose(wfd, ierror)

  call pxfstructfree(jterm, ierror)
  call pxfstructfree(jtms, ierror)
  call pxfstructfree(juts, ierror)
  call pxfstructfree(jold_set, ierror)
  call pxfstructfree(jold, ierror)
  call pxfstructfree(jact, ierror)
  call pxfstructfree(jset, ierror)
  print '(a)', 'posix_system example done'
end program posix_system
