! SPDX-License-Identifier: MIT
! Example of: signalqq, raiseqq
! A handler for a QQ signal number; its argument comes by value. raiseqq
! sends the signal to this process and the handler runs before it returns.
module qq_handlers
  implicit none
  integer(4), volatile :: caught = 0
contains
  integer(4) function on_qq(signum)
    integer(4), value :: signum
    caught = signum
    on_qq = 0
  end function on_qq
end module qq_handlers

program signalqq_example
  use kavmor_port
  use qq_handlers
  implicit none

  if (signalqq(SIG_USR1, on_qq) /= 0) error stop 'signalqq failed'
  if (raiseqq(SIG_USR1) /= 0) error stop 'raiseqq failed'
  print '(a, i0)', 'handled QQ signal ', caught
  print '(a, i0)', 'not a QQ number: ', signalqq(21, on_qq)
  print '(a, i0)', 'raiseqq(21): ', raiseqq(21)
end program signalqq_example
! Output:
! handled QQ signal 16
! not a QQ number: -1
! raiseqq(21): -1
