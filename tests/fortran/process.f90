! SPDX-License-Identifier: MIT
! Environment, identity and process routines from a real Fortran caller:
! hidden lengths, an omitted optional argument, LOGICAL and INTEGER(2)
! results, and a CHARACTER function.
program process
  use kvtest_check
  ! getlog is called here as a CHARACTER function, the form the module's
  ! subroutine interface cannot express, so it stays out of the import.
  use kavmor_port, only: getenv, getenvqq, setenvqq, scanenv, hostnm, system, systemqq, &
                         runqq, sleep, sleepqq
  implicit none
  character(len=64), external :: getlog
  character(len=8) :: value, name
  character(len=64) :: login, host
  integer(8) :: t0, t1, rate

  ! The variables are this program's own.
  call check(setenvqq('KAVMOR_FT_A=first'), 'setenvqq sets')
  call check(setenvqq('KAVMOR_FT_AB=second  '), 'setenvqq sets a second')
  call getenv('KAVMOR_FT_A', value)
  call check(value == 'first', 'getenv')
  call check(getenvqq('KAVMOR_FT_AB', value) == 6 .and. value == 'second', 'getenvqq')
  call check(.not. setenvqq('KAVMOR_FT_A'), 'setenvqq without =')

  call scanenv('KAVMOR_FT_', name, value)
  call check(name == 'KAVMOR_F' .and. value == 'first', 'scanenv first match, name cut')
  call scanenv('KAVMOR_FT_', name, value)
  call check(value == 'second', 'scanenv second match')
  call scanenv('KAVMOR_FT_', name, value)
  call check(name == ' ' .and. value == ' ', 'scanenv no more matches')

  call check(setenvqq('KAVMOR_FT_A= '), 'setenvqq removes')
  call check(getenvqq('KAVMOR_FT_A', value) == 0 .and. value == ' ', 'removed variable')

  login = database_login()                 ! the C library's, for comparison
  call check(login /= ' ' .and. getlog() == login, 'getlog as a CHARACTER function')
  call check(hostnm(host) == 0 .and. host /= ' ', 'hostnm')
  call check(hostnm(name(1:1)) == -1 .and. name(1:1) == host(1:1) .or. len_trim(host) == 1, &
             'hostnm cut')

  call check(system('exit 3') == 3, 'system exit status')
  call check(systemqq('exit 3'), 'systemqq ran the shell')
  call check(runqq('sh', '-c "exit 3"') == -1_2, 'runqq failing program')
  call check(runqq('true', ' ') == 0_2, 'runqq succeeding program')

  call system_clock(t0, rate)
  call sleep()
  call sleep(-1)
  call sleepqq(300)
  call system_clock(t1)
  call check(real(t1 - t0) / real(rate) >= 0.29 .and. real(t1 - t0) / real(rate) < 3.0, &
             'sleep omitted, sleepqq 300')
  print '(a)', 'process routines ok'

end program process
