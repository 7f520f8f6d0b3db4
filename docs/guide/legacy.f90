! SPDX-License-Identifier: MIT
! Legacy code that calls the routines without the module must declare the
! names that GNU Fortran also has as intrinsics EXTERNAL: otherwise the
! intrinsic is called, silently (its system returns 768 for exit 3).
program legacy
  implicit none
  integer(4), external :: system, stat, ierrno
  integer(4) :: info(12), status

  status = system('exit 3')
  print '(a, i0)', 'system: ', status
  status = stat('.', info)
  print '(a, i0, a, l1)', 'stat: ', status, ', 12 elements filled: ', info(12) > 0
  status = stat('missing', info)
  print '(a, i0, a, i0)', 'missing: ', status, ', ierrno ', ierrno()
end program legacy
! Output:
! system: 3
! stat: 0, 12 elements filled: T
! missing: 2, ierrno 2
