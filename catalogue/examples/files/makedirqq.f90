! SPDX-License-Identifier: MIT
! Example of: makedirqq, changedirqq, getdrivedirqq, deldirqq
! The QQ directory routines return true or false; errno tells why.
program makedirqq_example
  use kavmor_port
  implicit none
  character(len=4096) :: dir
  integer :: n

  if (.not. makedirqq('build')) error stop 'cannot make build'
  print '(a, l1)', 'make it again: ', makedirqq('build')
  print '(a, i0)', 'errno: ', getlasterrorqq()
  if (.not. changedirqq('build')) error stop 'cannot enter build'
  dir = ' '                             ! no drive: the working directory
  n = getdrivedirqq(dir)
  if (n == 0) error stop 'getdrivedirqq failed'
  print '(a, a)', 'in .../', dir(index(dir(1:n), '/', back=.true.) + 1:n)
  if (.not. changedirqq('..')) error stop 'cannot leave build'
  print '(a, l1)', 'removed: ', deldirqq('build')
  print '(a, l1)', 'removed again: ', deldirqq('build')
end program makedirqq_example
! Output:
! make it again: F
! errno: 17
! in .../build
! removed: T
! removed again: F
