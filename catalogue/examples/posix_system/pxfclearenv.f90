! SPDX-License-Identifier: MIT
! Example of: pxfclearenv
! Empties the environment of this process, which the programs it starts
! later inherit.
program pxfclearenv_example
  use kavmor_posix
  implicit none
  integer(4) :: ierror, ilen
  character(len=256) :: value

  call pxfsetenv('EXAMPLE_VAR', 0, 'set', 0, 1, ierror)
  call pxfclearenv(ierror)
  if (ierror /= 0) error stop 'pxfclearenv failed'
  call pxfgetenv('EXAMPLE_VAR', 0, value, ilen, ierror)
  print '(a, i0)', 'EXAMPLE_VAR after pxfclearenv: IERROR ', ierror
  call pxfgetenv('PATH', 0, value, ilen, ierror)
  print '(a, i0)', 'PATH after pxfclearenv: IERROR ', ierror
end program pxfclearenv_example
! Output:
! EXAMPLE_VAR after pxfclearenv: IERROR 22
! PATH after pxfclearenv: IERROR 22
