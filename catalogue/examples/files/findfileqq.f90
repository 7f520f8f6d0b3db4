! SPDX-License-Identifier: MIT
! Example of: findfileqq
! Finds a file in the directories of an environment variable (here PATH).
program findfileqq_example
  use kavmor_port
  implicit none
  character(len=4096) :: path
  integer :: n

  n = findfileqq('sh', 'PATH', path)
  if (n == 0) error stop 'no sh on the PATH'
  print '(a, a)', 'found: ', path(1:n)
  n = findfileqq('no-such-program', 'PATH', path)
  if (n == 0) print '(a, i0)', 'not found, errno ', getlasterrorqq()
end program findfileqq_example
! Output:
! found: .../sh
! not found, errno 2
