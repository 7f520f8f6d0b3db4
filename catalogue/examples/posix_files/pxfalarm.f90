! SPDX-License-Identifier: MIT
! Example of: pxfalarm, pxfpause
! An alarm one second ahead, and a pause until its SIGALRM has run the
! handler; pxfpause then returns EINTR. pxfalarm(0) cancels an alarm and
! reports the seconds it had left.
module alarm_handler
  implicit none
  integer(4), volatile :: delivered = 0
contains
  subroutine on_alarm(signo)
    integer(4) :: signo
    delivered = signo
  end subroutine on_alarm
end module alarm_handler

program pxfalarm_example
  use kavmor_posix
  use alarm_handler
  implicit none
  integer(4) :: jact, jsub, ierror, left

  call pxfstructcreate('sigaction', jact, ierror)
  call pxfgetsubhandle(on_alarm, jsub, ierror)
  call pxfintset(jact, 'sa_handler', jsub, ierror)
  call pxfsigaction(SIGALRM, jact, 0, ierror)
  if (ierror /= 0) error stop 'pxfsigaction failed'

  call pxfalarm(60, left, ierror)
  call pxfalarm(0, left, ierror)                 ! cancel
  print '(a, l1)', 'cancelled with about 60 s left: ', left > 55

  call pxfalarm(1, left, ierror)
  call pxfpause(ierror)
  print '(a, l1, a, i0)', 'pause ended by a handler: ', ierror == EINTR, ', signal ', delivered
  call pxfstructfree(jact, ierror)
end program pxfalarm_example
! Output:
! cancelled with about 60 s left: T
! pause ended by a handler: T, signal 14
