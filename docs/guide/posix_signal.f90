! SPDX-License-Identifier: MIT
! A signal action through the POSIX binding: a "sigaction" record names the
! handler (by its handle from pxfgetsubhandle), a "sigset" record the
! signals held back while it runs, and SA_ flags; pxfsigaction installs it.
module usr1
  implicit none
  integer(4), volatile :: caught = 0
contains
  subroutine on_usr1(signum)
    integer(4) :: signum
    caught = signum
  end subroutine on_usr1
end module usr1

program posix_signal
  use kavmor_posix
  use usr1
  implicit none
  integer(4) :: jact, jset, jsub, ierror, pid

  call pxfstructcreate('sigaction', jact, ierror)
  call pxfstructcreate('sigset', jset, ierror)
  if (ierror /= 0) error stop 'pxfstructcreate failed'
  call pxfsigemptyset(jset, ierror)
  call pxfsigaddset(jset, SIGUSR2, ierror)        ! held back during the handler
  call pxfgetsubhandle(on_usr1, jsub, ierror)
  call pxfintset(jact, 'sa_handler', jsub, ierror)
  call pxfintset(jact, 'sa_mask', jset, ierror)
  call pxfintset(jact, 'sa_flags', SA_RESTART, ierror)
  call pxfsigaction(SIGUSR1, jact, 0, ierror)
  if (ierror /= 0) error stop 'pxfsigaction failed'
  call pxfgetpid(pid, ierror)
  call pxfkill(pid, SIGUSR1, ierror)
  print '(a, i0)', 'handled signal ', caught
  call pxfintset(jact, 'sa_handler', SIG_DFL, ierror)
  call pxfsigaction(SIGUSR1, jact, 0, ierror)      ! back to the default action
  call pxfstructfree(jact, ierror)
  call pxfstructfree(jset, ierror)
end program posix_signal
! Output:
! handled signal 10
