! SPDX-License-Identifier: MIT
! Example of: pxfexecv
! Run another program in a forked child. The arguments are a CHARACTER
! array with a length per element (0: the element less trailing blanks);
! the first one is the program's own name.
program pxfexecv_example
  use kavmor_posix
  implicit none
  integer(4) :: pid, ierror, istat, done, lens(3)
  character(len=8) :: argv(3)

  argv = [character(len=8) :: 'echo', 'hello', 'world']
  lens = 0
  flush (6)
  call pxffork(pid, ierror)
  if (ierror /= 0) error stop 'pxffork failed'
  if (pid == 0) then
    call pxfexecv('/bin/echo', 0, argv, lens, 3, ierror)
    call pxffastexit(127)                        ! the exec failed
  end if
  call pxfwait(istat, done, ierror)
  print '(a, i0)', 'echo ended with status ', ipxfwexitstatus(istat)

  call pxfexecv('/no/such/program', 0, argv, lens, 3, ierror)
  print '(a, i0)', 'a missing program: IERROR ', ierror   ! the call returns
end program pxfexecv_example
! Output:
! hello world
! echo ended with status 0
! a missing program: IERROR 2
