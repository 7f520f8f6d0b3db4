! SPDX-License-Identifier: MIT
! Example of: hostnam, hostnm
! The machine's host name; -1 tells that the variable was too short.
program hostnam_example
  use kavmor_port
  implicit none
  character(len=256) :: host
  character(len=1) :: tiny
  integer :: status

  status = hostnam(host)
  if (status /= 0) error stop 'hostnam failed'
  print '(a, a)', 'host: ', trim(host)
  status = hostnm(host)
  print '(a, i0)', 'hostnm: ', status
  print '(a, i0)', 'one character: ', hostnam(tiny)
end program hostnam_example
! Output:
! host: ...
! hostnm: 0
! one character: -1
