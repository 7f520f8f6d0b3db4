! SPDX-License-Identifier: MIT
! Example of: setenvqq, scanenv
! Sets, lists and removes environment variables of the process.
program setenvqq_example
  use kavmor_port
  implicit none
  character(len=64) :: name, value

  if (.not. setenvqq('KV_EXAMPLE_A=1')) error stop 'setenvqq failed'
  if (.not. setenvqq('KV_EXAMPLE_B=2')) error stop 'setenvqq failed'
  do                                     ! every name that begins with KV_EXAMPLE_
    call scanenv('KV_EXAMPLE_', name, value)
    if (name == ' ') exit
    print '(a, a, a)', trim(name), ' = ', trim(value)
  end do
  if (.not. setenvqq('KV_EXAMPLE_A=')) error stop 'removing failed'   ! nothing after = removes it
  call getenv('KV_EXAMPLE_A', value)
  print '(a, a, a)', 'after removal: [', trim(value), ']'
  print '(a, l1, a, i0)', 'no = sign: ', setenvqq('KV_EXAMPLE_C'), ', errno ', getlasterrorqq()
end program setenvqq_example
! Output:
! KV_EXAMPLE_A = 1
! KV_EXAMPLE_B = 2
! after removal: []
! no = sign: F, errno 22
