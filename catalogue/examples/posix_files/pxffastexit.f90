! SPDX-License-Identifier: MIT
! Example of: pxffastexit
! The way out of a forked child whose exec failed: no Fortran close-down,
! so the parent's buffered output is not written a second time.
program pxffastexit_example
  use kavmor_posix
  implicit none
  integer(4) :: pid, ierror, istat, done, lens(1)
  character(len=20) :: argv(1)

  print '(a)', 'starting a program that does not exist'
  flush (6)
  call pxffork(pid, ierror)
  if (pid == 0) then
    argv(1) = 'missing'
    lens = 0
    call pxfexecv('/no/such/program', 0, argv, lens, 1, ierror)
    call pxffastexit(127)                        ! only reached when the exec failed
  end if
  call pxfwait(istat, done, ierror)
  print '(a, i0)', 'child exit status: ', ipxfwexitstatus(istat)
end program pxffastexit_example
! Output:
! starting a program that does not exist
! child exit status: 127
