! SPDX-License-Identifier: MIT
! Example of: ieee_handler
! Records a handler for an exception and makes it trap ('set'); a trapped
! exception calls the handler and then ends the program (status 9), so this
! example reads the handler back ('get') and clears it before dividing.
module fpe_handlers
  implicit none
contains
  subroutine on_fpe(sig, code)           ! 8 and the exception's code
    integer(4) :: sig, code
    print '(a, i0, a, i0)', 'exception ', code, ' in signal ', sig
  end subroutine on_fpe
end module fpe_handlers

program ieee_handler_example
  use kavmor_port
  use fpe_handlers
  implicit none
  real(8), volatile :: zero = 0, x
  character(len=16) :: word

  if (ieee_handler('set', 'division', on_fpe) /= 0) error stop 'set refused'
  print '(a, l1)', 'handler recorded: ', ieee_handler('get', 'division') /= 0
  if (ieee_handler('clear', 'division') /= 0) error stop 'clear refused'
  print '(a, i0)', 'after clear: ', ieee_handler('get', 'division')
  x = 1 / zero                           ! no trap now: only the flag is raised
  print '(a, i0)', 'get for all is refused: ', ieee_handler('get', 'all')
  if (ieee_flags('clearall', '', '', word) /= 0 .or. x < 0) error stop 'clearall'
end program ieee_handler_example
! Output:
! handler recorded: T
! after clear: 0
! get for all is refused: 1
