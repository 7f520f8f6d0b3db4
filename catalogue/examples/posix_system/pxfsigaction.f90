! SPDX-License-Identifier: MIT
! Example of: pxfsigaction
! A Fortran subroutine as a signal handler: its static handle goes into the
! sa_handler component of a "sigaction" record (0 is SIG_DFL, 1 SIG_IGN).
! An old-action record receives the action in force before the call.
module usr1_handler
  implicit none
  integer(4), volatile :: caught = 0
contains
  subroutine on_usr1(signo)
    integer(4) :: signo
    caught = signo
  end subroutine on_usr1
end module usr1_handler

program pxfsigaction_example
  use kavmor_posix
  use usr1_handler
  implicit none
  integer(4) :: jact, jold, jsub, ierror, pid, handler

  call pxfstructcreate('sigaction', jact, ierror)
  call pxfstructcreate('sigaction', jold, ierror)
  call pxfgetsubhandle(on_usr1, jsub, ierror)
  call pxfintset(jact, 'sa_handler', jsub, ierror)
  call pxfintset(jact, 'sa_flags', SA_RESTART, ierror)
  call pxfsigaction(SIGUSR1, jact, jold, ierror)
  if (ierror /= 0) error stop 'pxfsigaction failed'
  call pxfintget(jold, 'sa_handler', handler, ierror)
  print '(a, i0)', 'the action before: sa_handler ', handler     ! SIG_DFL

  call pxfgetpid(pid, ierror)
  call pxfkill(pid, SIGUSR1, ierror)
  print '(a, i0)', 'the handler caught signal ', caught

  call pxfsigaction(SIGUSR1, jold, jact, ierror)  ! put SIG_DFL back
  call pxfintget(jact, 'sa_handler', handler, ierror)
  print '(a, l1)', 'the replaced action named on_usr1: ', handler == jsub
  call pxfsigaction(66, jact, 0, ierror)
  print '(a, i0)', 'signal 66: IERROR ', ierror
  call pxfstructfree(jold, ierror)
  call pxfstructfree(jact, ierror)
end program pxfsigaction_example
! Output:
! the action before: sa_handler 0
! the handler caught signal 10
! the replaced action named on_usr1: T
! signal 66: IERROR 22
