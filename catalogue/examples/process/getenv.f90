! SPDX-License-Identifier: MIT
! Example of: getenv, getenvqq
! Reads environment variables. getenv ends the name at its first blank and
! reports nothing; getenvqq returns the value's length, 0 when unset.
program getenv_example
  use kavmor_port
  implicit none
  character(len=256) :: value
  character(len=3) :: tiny
  integer :: n

  if (.not. setenvqq('GREETING=hello world')) error stop 'setenvqq failed'
  call getenv('GREETING', value)
  print '(a, a)', 'getenv: ', trim(value)
  n = getenvqq('GREETING', value)
  print '(a, i0, a, a)', 'getenvqq: ', n, ' characters, ', value(1:n)
  n = getenvqq('NO_SUCH_VARIABLE_HERE', value)
  print '(a, i0)', 'unset: ', n
  n = getenvqq('GREETING', tiny)
  print '(a, i0, a, a, a, i0)', 'cut: ', n, ' [', tiny, '], errno ', getlasterrorqq()
end program getenv_example
! Output:
! getenv: hello world
! getenvqq: 11 characters, hello world
! unset: 0
! cut: 3 [hel], errno 22
