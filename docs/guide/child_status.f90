! SPDX-License-Identifier: MIT
! A child process's exit status: pxffork starts it, pxfwait waits for it,
! and pxfwifexited and ipxfwexitstatus decode the status.
program child_status
  use kavmor_posix
  implicit none
  integer(4) :: pid, ierror, status, waited

  call pxffork(pid, ierror)
  if (ierror /= 0) error stop 'pxffork failed'
  if (pid == 0) call pxfexit(7)            ! the child: ends with status 7
  call pxfwait(status, waited, ierror)
  if (ierror /= 0) error stop 'pxfwait failed'
  print '(a, l1)', 'the child we started: ', waited == pid
  if (pxfwifexited(status)) print '(a, i0)', 'exit status: ', ipxfwexitstatus(status)
end program child_status
! Output:
! the child we started: T
! exit status: 7
