! SPDX-License-Identifier: MIT
! Example of: changedriveqq, getdrivesqq, getdrivesizeqq, getdrivesizeqqi8
! This system has no drives: the drive routines fail and write nothing.
program changedriveqq_example
  use kavmor_port
  implicit none
  character(len=26) :: drives
  integer(4) :: total, avail
  integer(8) :: total8, avail8

  print '(a, l1)', 'changedriveqq: ', changedriveqq('C')
  call getdrivesqq(drives)
  print '(a, a, a)', 'drives: [', trim(drives), ']'
  total = -1
  print '(a, l1, a, i0)', 'getdrivesizeqq: ', getdrivesizeqq('C', total, avail), ', total ', total
  print '(a, l1)', 'getdrivesizeqqi8: ', getdrivesizeqqi8('C', total8, avail8)
end program changedriveqq_example
! Output:
! changedriveqq: F
! drives: []
! getdrivesizeqq: F, total -1
! getdrivesizeqqi8: F
