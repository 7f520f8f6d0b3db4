! SPDX-License-Identifier: MIT
! Runs a program without a shell: pxffork, then pxfexecv in the child with
! the argument list; the parent waits. No text is interpreted by a shell.
program exec_program
  use kavmor_posix
  implicit none
  integer(4) :: pid, ierror, status, waited
  character(len=16) :: argv(3)
  integer(4) :: lens(3)

  argv = [character(len=16) :: 'sh', '-c', 'exit 3']
  lens = len_trim(argv)
  call pxffork(pid, ierror)
  if (ierror /= 0) error stop 'pxffork failed'
  if (pid == 0) then
    call pxfexecv('/bin/sh', 0, argv, lens, 3, ierror)
    call pxffastexit(127)                  ! only reached when exec failed
  end if
  call pxfwait(status, waited, ierror)
  if (ierror /= 0) error stop 'pxfwait failed'
  print '(a, i0)', 'exit status: ', ipxfwexitstatus(status)
end program exec_program
! Output:
! exit status: 3
