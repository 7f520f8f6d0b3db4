! SPDX-License-Identifier: MIT
! Installs a Fortran subroutine as the action of SIGUSR1 through a procedure
! handle and a "sigaction" record, then raises the signal.
module pxfsignal_state
  implicit none
  integer(4), volatile :: calls = 0
  integer(4), volatile :: seen = -1
contains
  subroutine on_signal(sig)
    integer(4), intent(in) :: sig
    calls = calls + 1
    seen = sig
  end subroutine
  subroutine on_signal_too(sig)
    integer(4), intent(in) :: sig
    calls = calls + 100
    seen = sig
  end subroutine
end module

program pxfsignal
  use iso_c_binding, only: c_int
  use kavmor_posix
  use kvtest_check
  use pxfsignal_state
  implicit none
  interface
    integer(c_int) function raise(sig) bind(C, name="raise")  ! the C library's own
      import :: c_int
      integer(c_int), value :: sig
    end function
  end interface
  integer(4) :: jact, jold, jsub, jsub2, handler, ierror

  call pxfstructcreate('sigaction', jact, ierror)
  call check(ierror == 0, 'create sigaction record')
  call pxfstructcreate('SIGACTION', jold, ierror)
  call check(ierror == 0, 'create old action record')
  call pxfgetsubhandle(on_signal, jsub, ierror)
  call check(ierror == 0 .and. jsub >= 16, 'procedure handle')

  call pxfintset(jact, 'sa_handler', jsub, ierror)
  call check(ierror == 0, 'set sa_handler')
  call pxfsigaction(SIGUSR1, jact, jold, ierror)
  call check(ierror == 0, 'install the Fortran handler')
  call pxfintget(jold, 'sa_handler', handler, ierror)
  call check(ierror == 0 .and. handler == 0, 'old action was the default')

  call check(raise(SIGUSR1) == 0, 'raise')
  call check(calls == 1 .and. seen == SIGUSR1, 'handler called once with the signal number')

  ! A second handler reports the first one's handle as the old action.
  call pxfgetsubhandle(on_signal_too, jsub2, ierror)
  call check(ierror == 0 .and. jsub2 /= jsub, 'second procedure handle')
  call pxfintset(jact, 'sa_handler', jsub2, ierror)
  call pxfsigaction(SIGUSR1, jact, jold, ierror)
  call check(ierror == 0, 'install the second handler')
  call pxfintget(jold, 'sa_handler', handler, ierror)
  call check(handler == jsub, 'old action names the first procedure')
  call check(raise(SIGUSR1) == 0, 'raise again')
  call check(calls == 101, 'second handler called')

  ! Reinstalling the saved record brings the first procedure back.
  call pxfsigaction(SIGUSR1, jold, 0, ierror)
  call check(ierror == 0, 'reinstall the saved action')
  call check(raise(SIGUSR1) == 0, 'raise a third time')
  call check(calls == 102, 'first handler back')

  call pxfsigaction(66, jact, 0, ierror)
  call check(ierror == EINVAL, 'signal number 66 refused')

  call pxfstructfree(jact, ierror)
  call pxfstructfree(jold, ierror)
  print '(a)', 'pxfsignal: ok'
end program pxfsignal
