! SPDX-License-Identifier: MIT
! Example of: pxffork, pxfwait, pxfexit
! Flush the output before forking, or the child inherits unwritten lines.
! pxfexit ends the child through the Fortran run-time library, which writes
! out its units first.
program pxffork_example
  use kavmor_posix
  implicit none
  integer(4) :: pid, ierror, istat, done

  print '(a)', 'parent: forking'
  flush (6)
  call pxffork(pid, ierror)
  if (ierror /= 0) error stop 'pxffork failed'
  if (pid == 0) then
    print '(a)', 'child: exiting with status 3'
    call pxfexit(3)
  end if
  call pxfwait(istat, done, ierror)
  if (ierror /= 0) error stop 'pxfwait failed'
  print '(a, l1, a, i0)', 'parent: the child was waited for: ', done == pid, &
      ', exit status ', ipxfwexitstatus(istat)
  call pxfwait(istat, done, ierror)
  print '(a, i0, a, l1)', 'no child left: ', done, ', ECHILD ', ierror == ECHILD
end program pxffork_example
! Output:
! parent: forking
! child: exiting with status 3
! parent: the child was waited for: T, exit status 3
! no child left: -1, ECHILD T
