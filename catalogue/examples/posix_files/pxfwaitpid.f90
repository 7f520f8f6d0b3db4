! SPDX-License-Identifier: MIT
! Example of: pxfwaitpid, pxfkill
! Poll a child with WNOHANG, end it with SIGTERM, and decode its status.
program pxfwaitpid_example
  use kavmor_posix
  implicit none
  integer(4) :: pid, ierror, istat, done, left

  flush (6)
  call pxffork(pid, ierror)
  if (ierror /= 0) error stop 'pxffork failed'
  if (pid == 0) then
    call pxfsleep(10, left, ierror)               ! until the parent ends it
    call pxffastexit(0)
  end if
  call pxfwaitpid(pid, istat, WNOHANG, done, ierror)
  print '(a, i0)', 'WNOHANG while the child sleeps: ', done
  call pxfkill(pid, SIGTERM, ierror)
  if (ierror /= 0) error stop 'pxfkill failed'
  call pxfwaitpid(pid, istat, 0, done, ierror)
  if (ierror /= 0) error stop 'pxfwaitpid failed'
  if (pxfwifsignaled(istat)) print '(a, i0)', 'ended by signal ', ipxfwtermsig(istat)
  call pxfkill(pid, 0, ierror)                    ! signal 0 only tests the process
  print '(a, i0)', 'signal 0 to the reaped child: IERROR ', ierror
end program pxfwaitpid_example
! Output:
! WNOHANG while the child sleeps: 0
! ended by signal 15
! signal 0 to the reaped child: IERROR 3
