! SPDX-License-Identifier: MIT
! Example of: pxfgetsubhandle, pxfcallsubhandle
! A subroutine's static handle, the value a "sigaction" record's
! sa_handler takes, and a call through it.
module subhandle_procs
  implicit none
contains
  subroutine twice(ival)
    integer(4) :: ival
    ival = 2 * ival
  end subroutine twice
end module subhandle_procs

program pxfgetsubhandle_example
  use kavmor_posix
  use subhandle_procs
  implicit none
  integer(4) :: jsub, again, ival, ierror

  call pxfgetsubhandle(twice, jsub, ierror)
  if (ierror /= 0) error stop 'pxfgetsubhandle failed'
  call pxfgetsubhandle(twice, again, ierror)
  print '(a, l1, a, l1)', 'handle 16 or more: ', jsub >= 16, ', the same each time: ', again == jsub

  ival = 21
  call pxfcallsubhandle(jsub, ival, ierror)
  if (ierror /= 0) error stop 'pxfcallsubhandle failed'
  print '(a, i0)', 'twice(21) left ', ival

  call pxfcallsubhandle(3, ival, ierror)          ! 1 to 15 are reserved
  print '(a, i0)', 'handle 3: IERROR ', ierror
end program pxfgetsubhandle_example
! Output:
! handle 16 or more: T, the same each time: T
! twice(21) left 42
! handle 3: IERROR 127
