! SPDX-License-Identifier: MIT
! Environment, identity, commands and unit character I/O: set and read a
! variable of this process, scan by prefix, run shell commands, and write,
! reposition and read a stream file one character at a time.
program process_example
  use kavmor_port
  implicit none
  character(len=256) :: value, name, user, host, tmp, top, path
  character(len=1) :: c
  character(len=5) :: word
  integer(4) :: n, i, pos
  integer(8) :: ticks
  integer :: u

  if (.not. setenvqq('KAVMOR_EXAMPLE_COLOUR=blue')) error stop 'setenvqq'
  n = getenvqq('KAVMOR_EXAMPLE_COLOUR', value)
  if (n /= 4 .or. value /= 'blue') error stop 'getenvqq'
  call getenv('KAVMOR_EXAMPLE_COLOUR', value)        ! the name ends at its first blank
  if (value /= 'blue') error stop 'getenv'
  call scanenv('KAVMOR_EXAMPLE_', name, value)       ! first variable with this prefix
  if (name /= 'KAVMOR_EXAMPLE_COLOUR') error stop 'scanenv'
  call scanenv('KAVMOR_EXAMPLE_', name, value)       ! no further match: blanks
  if (name /= ' ') error stop 'scanenv end'
  if (.not. setenvqq('KAVMOR_EXAMPLE_COLOUR=')) error stop 'remove'
  if (getenvqq('KAVMOR_EXAMPLE_COLOUR', value) /= 0) error stop 'removed'

  call getlog(user)
  if (hostnam(host) /= 0) error stop 'hostnam'
  print '(4a)', 'user ', trim(user), ' on ', trim(host)

  if (system('exit 3') /= 3) error stop 'system status'
  if (.not. systemqq('true')) error stop 'systemqq'
  if (runqq('true', ' ') /= 0) error stop 'runqq'
  call sleepqq(20)

  ! A stream file in a directory of our own.
  call get_environment_variable('TMPDIR', tmp)
  if (tmp == ' ') tmp = '/tmp'
  call system_clock(ticks)
  do i = 1, 100
    write (top, '(a, a, i0, a, i0)') trim(tmp), '/kavmor-process-', ticks, '-', i
    if (makedirqq(top)) exit
    if (i == 100) error stop 'no temporary directory'
  end do
  path = trim(top) // '/letters'
  open (newunit=u, file=path, access='stream', form='unformatted', status='new')
  word = 'hello'
  do i = 1, len(word)
    if (fputc(u, word(i:i)) /= 0) error stop 'fputc'
  end do
  call flush(u)
  if (fseek(u, 1, 0) /= 0) error stop 'fseek'         ! one byte from the start
  pos = ftell(u)
  if (pos /= 1) error stop 'ftell'
  if (fgetc(u, c) /= 0 .or. c /= 'e') error stop 'fgetc'
  if (fseek(u, 0, 2) /= 0) error stop 'fseek end'
  if (fgetc(u, c) /= -1) error stop 'end of file'
  close (u, status='delete')
  if (.not. deldirqq(top)) error stop 'deldirqq'
  print '(a)', 'process: done'
end program process_example
