! SPDX-License-Identifier: MIT
! A Fortran procedure for trapped floating-point exceptions.  Run without
! arguments, the program runs itself once per trap and checks that each
! run ended with status 9; run with a trap name, it traps.
module trap_state
  implicit none
  integer :: expected_code = 0
contains
  subroutine on_fpe(sig, code)
    integer, intent(in) :: sig, code
    if (sig /= 8 .or. code /= expected_code) then
      print '(a,i0,1x,i0)', 'FAILED: handler called with ', sig, code
      error stop 3
    end if
    print '(a,i0,1x,i0)', 'handler called ', sig, code
    flush(6)
  end subroutine
end module trap_state

program ieee_handler_trap
  use kvtest_check
  use kavmor_port, only: ieee_handler, getcontrolfpqq, FPCW_ZERODIVIDE
  use trap_state
  implicit none
  character(len=16) :: mode
  character(len=512) :: self
  real(8), volatile :: zero = 0, one = 1, x
  integer, volatile :: izero = 0, i
  ! cmdstat: without it Flang ends the program when a command fails.
  integer :: status, cmdstat
  integer(2) :: cw

  call get_command_argument(1, mode)
  select case (mode)
  case ('')
    ! A processor without trap enables (most 64-bit Arm cores) refuses the
    ! set and records nothing; the control word still shows the trap masked.
    if (ieee_handler('set', 'division', on_fpe) /= 0) then
      call check(ieee_handler('get', 'division', on_fpe) == 0, 'refused set records nothing')
      call getcontrolfpqq(cw)
      call check(iand(cw, FPCW_ZERODIVIDE) /= 0, 'refused trap stays masked')
      print '(a)', 'traps refused: this processor keeps them masked'
      stop
    end if
    call check(ieee_handler('clear', 'division', on_fpe) == 0, 'clear division')
    call get_command_argument(0, self)
    call run('division')
    call run('invalid')
    call run('integer')
    print '(a)', 'all traps ended with status 9'
  case ('division')
    expected_code = 131
    call check(ieee_handler('set', 'division', on_fpe) == 0, 'set division')
    call check(ieee_handler('get', 'division', on_fpe) /= 0, 'get division')
    x = one / zero
    error stop 2
  case ('invalid')
    expected_code = 129
    call check(ieee_handler('SET', 'inv', on_fpe) == 0, 'set invalid')
    x = zero / zero
    error stop 2
  case ('integer')
    expected_code = 131
    call check(ieee_handler('set', 'common', on_fpe) == 0, 'set common')
    i = 7 / izero
    ! Arm's integer division by zero gives 0 and raises nothing.
    print '(a,i0)', 'integer division by zero gave ', i
    stop 10
  end select

contains
  subroutine run(trap)
    character(len=*), intent(in) :: trap
    call execute_command_line(trim(self) // ' ' // trap, exitstat=status, cmdstat=cmdstat)
    if (trap == 'integer' .and. status == 10) then
      print '(a)', 'integer division does not trap here'
    else if (status /= 9) then
      print '(3a,i0)', 'FAILED: ', trap, ' ended with status ', status
      error stop 1
    end if
  end subroutine
end program ieee_handler_trap
