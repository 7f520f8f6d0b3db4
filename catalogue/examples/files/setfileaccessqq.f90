! SPDX-License-Identifier: MIT
! Example of: setfileaccessqq
! Desktop attributes have no counterpart here: use chmod for permissions.
program setfileaccessqq_example
  use kavmor_port
  implicit none
  integer :: unit

  open (newunit=unit, file='data.txt', status='replace')
  close (unit)
  if (.not. setfileaccessqq('data.txt', FILE_READONLY)) then
    print '(a, i0)', 'refused, errno ', getlasterrorqq()
  end if
  if (chmod('data.txt', 'a-w') /= 0) error stop 'chmod failed'
  print '(a)', 'made read-only with chmod'
end program setfileaccessqq_example
! Output:
! refused, errno 22
! made read-only with chmod
