! SPDX-License-Identifier: MIT
! Example of: pxfexecvp
! A program name without a slash is looked for in the directories of PATH.
program pxfexecvp_example
  use kavmor_posix
  implicit none
  integer(4) :: pid, ierror, istat, done, lens(2)
  character(len=8) :: argv(2)

  argv = [character(len=8) :: 'echo', 'found']
  lens = 0
  flush (6)
  call pxffork(pid, ierror)
  if (ierror /= 0) error stop 'pxffork failed'
  if (pid == 0) then
    call pxfexecvp('echo', 0, argv, lens, 2, ierror)
    call pxffastexit(127)
  end if
  call pxfwait(istat, done, ierror)
  print '(a, i0)', 'echo ended with status ', ipxfwexitstatus(istat)
  call pxfexecvp('no-such-program-here', 0, argv, lens, 2, ierror)
  ! ENOENT, or EACCES when a directory of PATH may not be searched
  print '(a, l1)', 'not on PATH: ', ierror == ENOENT .or. ierror == EACCES
end program pxfexecvp_example
! Output:
! found
! echo ended with status 0
! not on PATH: T
