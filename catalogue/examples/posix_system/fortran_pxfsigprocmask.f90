! SPDX-License-Identifier: MIT
! Example of: fortran_pxfsigprocmask, pxfsigpending
! Hold SIGUSR1 back with the signal mask, see it pending, and let it in by
! restoring the old mask. The mask routine is called by the name
! fortran_pxfsigprocmask.
module held_handler
  implicit none
  integer(4), volatile :: caught = 0
contains
  subroutine on_usr1(signo)
    integer(4) :: signo
    caught = signo
  end subroutine on_usr1
end module held_handler

program fortran_pxfsigprocmask_example
  use kavmor_posix
  use held_handler
  implicit none
  integer(4) :: jact, jsub, jset, jold, jpending, ierror, pid, member

  call pxfstructcreate('sigaction', jact, ierror)
  call pxfgetsubhandle(on_usr1, jsub, ierror)
  call pxfintset(jact, 'sa_handler', jsub, ierror)
  call pxfsigaction(SIGUSR1, jact, 0, ierror)

  call pxfstructcreate('sigset', jset, ierror)
  call pxfstructcreate('sigset', jold, ierror)
  call pxfstructcreate('sigset', jpending, ierror)
  call pxfsigemptyset(jset, ierror)
  call pxfsigaddset(jset, SIGUSR1, ierror)
  call fortran_pxfsigprocmask(SIG_BLOCK, jset, jold, ierror)
  if (ierror /= 0) error stop 'fortran_pxfsigprocmask failed'

  call pxfgetpid(pid, ierror)
  call pxfkill(pid, SIGUSR1, ierror)
  call pxfsigpending(jpending, ierror)
  if (ierror /= 0) error stop 'pxfsigpending failed'
  call pxfsigismember(jpending, SIGUSR1, member, ierror)
  print '(a, i0, a, i0)', 'while blocked: pending ', member, ', caught ', caught

  call fortran_pxfsigprocmask(SIG_SETMASK, jold, 0, ierror)   ! delivered now
  print '(a, i0)', 'after restoring the mask: caught ', caught
  call fortran_pxfsigprocmask(SIG_BLOCK, 0, 0, ierror)
  print '(a, i0)', 'without a set: IERROR ', ierror
  call pxfstructfree(jpending, ierror)
  call pxfstructfree(jold, ierror)
  call pxfstructfree(jset, ierror)
  call pxfstructfree(jact, ierror)
end program fortran_pxfsigprocmask_example
! Output:
! while blocked: pending 1, caught 0
! after restoring the mask: caught 10
! without a set: IERROR 127
