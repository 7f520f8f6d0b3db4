! SPDX-License-Identifier: MIT
! Example of: pxfsigsuspend
! Wait for a signal without a race: block it, do the work that makes it
! come, then suspend with a mask that lets it in. The normal return is
! EINTR, after the handler has run.
module suspend_handler
  implicit none
  integer(4), volatile :: caught = 0
contains
  subroutine on_usr2(signo)
    integer(4) :: signo
    caught = signo
  end subroutine on_usr2
end module suspend_handler

program pxfsigsuspend_example
  use kavmor_posix
  use suspend_handler
  implicit none
  integer(4) :: jact, jsub, jblock, jwait, jstat, ierror, pid

  call pxfstructcreate('sigaction', jact, ierror)
  call pxfgetsubhandle(on_usr2, jsub, ierror)
  call pxfintset(jact, 'sa_handler', jsub, ierror)
  call pxfsigaction(SIGUSR2, jact, 0, ierror)

  call pxfstructcreate('sigset', jblock, ierror)
  call pxfsigemptyset(jblock, ierror)
  call pxfsigaddset(jblock, SIGUSR2, ierror)
  call fortran_pxfsigprocmask(SIG_BLOCK, jblock, 0, ierror)
  call pxfgetpid(pid, ierror)
  call pxfkill(pid, SIGUSR2, ierror)             ! held back for now

  call pxfstructcreate('sigset', jwait, ierror)
  call pxfsigemptyset(jwait, ierror)             ! wait with nothing blocked
  call pxfsigsuspend(jwait, ierror)
  print '(a, l1, a, i0)', 'returned with EINTR: ', ierror == EINTR, ', caught ', caught

  call pxfstructcreate('stat', jstat, ierror)
  call pxfsigsuspend(jstat, ierror)              ! not a "sigset" record
  print '(a, i0)', 'with a stat record: IERROR ', ierror
  call pxfstructfree(jstat, ierror)
  call pxfstructfree(jwait, ierror)
  call pxfstructfree(jblock, ierror)
  call pxfstructfree(jact, ierror)
end program pxfsigsuspend_example
! Output:
! returned with EINTR: T, caught 12
! with a stat record: IERROR 127
