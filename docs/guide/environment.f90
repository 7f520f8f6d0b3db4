! SPDX-License-Identifier: MIT
! Reads and sets environment variables: getenvqq returns the value's
! length (0 when unset), setenvqq sets or removes a variable.
program environment
  use kavmor_port
  implicit none
  character(len=256) :: value
  integer :: n

  if (.not. setenvqq('APP_MODE=fast')) error stop 'setenvqq failed'
  n = getenvqq('APP_MODE', value)
  print '(a, a)', 'APP_MODE: ', value(1:n)
  if (.not. setenvqq('APP_MODE=')) error stop 'setenvqq failed'
  print '(a, i0)', 'after removal: ', getenvqq('APP_MODE', value)
  call get_environment_variable('PATH', length=n)   ! the standard way to read
  print '(a, l1)', 'PATH is set: ', n > 0
end program environment
! Output:
! APP_MODE: fast
! after removal: 0
! PATH is set: T
