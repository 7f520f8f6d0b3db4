! SPDX-License-Identifier: MIT
! Example of: pxfgetenv, pxfsetenv
! A length of 0 takes the argument less its leading and trailing blanks.
! The overwrite flag 0 leaves a variable that is set alone.
program pxfgetenv_example
  use kavmor_posix
  implicit none
  integer(4) :: ierror, ilen
  character(len=64) :: value
  character(len=3) :: short

  call pxfsetenv('RUN_MODE', 0, 'fast', 0, 1, ierror)
  if (ierror /= 0) error stop 'pxfsetenv failed'
  call pxfsetenv('RUN_MODE', 0, 'slow', 0, 0, ierror)   ! no overwrite: stays fast
  call pxfgetenv('RUN_MODE', 0, value, ilen, ierror)
  if (ierror /= 0) error stop 'pxfgetenv failed'
  print '(3a)', 'RUN_MODE is "', value(1:ilen), '"'

  call pxfgetenv('RUN_MODE', 0, short, ilen, ierror)
  print '(a, i0, 3a, i0)', 'into CHARACTER(3): IERROR ', ierror, ', "', short, '", length ', ilen
  call pxfgetenv('NOT_SET_ANYWHERE', 0, value, ilen, ierror)
  print '(a, i0)', 'a variable that is not set: IERROR ', ierror
end program pxfgetenv_example
! Output:
! RUN_MODE is "fast"
! into CHARACTER(3): IERROR 129, "fas", length 4
! a variable that is not set: IERROR 22
