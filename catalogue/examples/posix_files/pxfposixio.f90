! SPDX-License-Identifier: MIT
! Example of: pxfposixio
! Sets the run-time library's POSIX I/O flag and returns its previous
! value; the flag has no effect on gfortran units. A new flag of 0 is
! reported as EINVAL, although the flag is set all the same.
program pxfposixio_example
  use kavmor_posix
  implicit none
  integer(4) :: flag, old, was, ierror

  flag = 1                                       ! a variable: the run-time library may write it
  call pxfposixio(flag, old, ierror)
  if (ierror /= 0) error stop 'pxfposixio failed'
  call pxfposixio(old, was, ierror)              ! restore
  print '(a, i0)', 'the flag was 1 in between: ', was
  flag = 0
  call pxfposixio(flag, was, ierror)
  print '(a, i0)', 'a new flag of 0: IERROR ', ierror
end program pxfposixio_example
! Output:
! the flag was 1 in between: 1
! a new flag of 0: IERROR 22
