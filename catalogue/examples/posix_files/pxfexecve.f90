! SPDX-License-Identifier: MIT
! Example of: pxfexecve
! The new program gets exactly the environment given, NAME=value strings,
! and nothing of the caller's.
program pxfexecve_example
  use kavmor_posix
  implicit none
  integer(4) :: pid, ierror, istat, done, alens(3), elens(1)
  character(len=40) :: argv(3), env(1)

  argv(1) = 'sh'
  argv(2) = '-c'
  argv(3) = 'echo "GREETING=$GREETING HOME=$HOME"'
  alens = 0
  env(1) = 'GREETING=hello'
  elens = 0
  flush (6)
  call pxffork(pid, ierror)
  if (ierror /= 0) error stop 'pxffork failed'
  if (pid == 0) then
    call pxfexecve('/bin/sh', 0, argv, alens, 3, env, elens, 1, ierror)
    call pxffastexit(127)
  end if
  call pxfwait(istat, done, ierror)
  print '(a, i0)', 'sh ended with status ', ipxfwexitstatus(istat)
  elens(1) = 41                                  ! longer than the element
  call pxfexecve('/bin/sh', 0, argv, alens, 3, env, elens, 1, ierror)
  print '(a, i0)', 'an environment length beyond the element: IERROR ', ierror
end program pxfexecve_example
! Output:
! GREETING=hello HOME=
! sh ended with status 0
! an environment length beyond the element: IERROR 22
