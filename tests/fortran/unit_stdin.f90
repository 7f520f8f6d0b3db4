! SPDX-License-Identifier: MIT
! Standard input and pipes byte by byte, and output around a command.  The
! program runs itself with standard input from a file and from a pipe, and
! standard output to a file and to a pipe; each run reads its input through
! every character routine mixed with READ and a command, and writes what it
! got.  Every byte must arrive once and in order, a last line without a
! newline must not gain one, and what the program wrote on any unit before a
! command must be in place when the command runs.
program unit_stdin
  use kvtest_check
  use kavmor_port
  use kavmor_posix, only: pxfgetc, pxffgetc, pxfpipe, pxfwrite, pxfclose, pxffdopen
  implicit none
  character(len=4096) :: self
  character(len=64) :: mode
  character(len=*), parameter :: all = &
    'a|b|\n|c|d|e|f|\n|g|h|eof|pipe:xy|l|a|s|t|eof|u6|c-text|cmd|big-unit|new-unit|'
  character(len=*), parameter :: without_gaps = &
    'a|b|\n|c|d|e|f|\n|g|h|eof|u6|c-text|cmd|big-unit|'
  character(len=64) :: skip
  character(len=128) :: expected
  integer :: u, st
  logical :: gaps

  call get_command_argument(1, mode)
  call get_command_argument(2, skip)
  if (mode == 'child') then
    gaps = skip == ' '
    call child()
    stop
  end if
  ! An argument (unit_stdin.cmake) leaves out what a flavour cannot do yet.
  skip = mode
  gaps = skip == ' '
  expected = without_gaps
  if (gaps) expected = all
  open (newunit=u, file='unit_stdin.in', status='replace', access='stream', form='unformatted')
  write (u) 'ab' // achar(10) // 'cd' // achar(10) // 'ef' // achar(10) // 'gh'
  close (u)
  call get_command_argument(0, self)
  call execute_command_line(trim(self)//' child '//trim(skip)//' < unit_stdin.in > unit_stdin_file.out', &
                            exitstat=st)
  call check(st == 0, 'run from a file')
  call check_file_lines('unit_stdin_file.out', trim(expected), keep_blanks=.true.)
  if (gaps) then
    call execute_command_line('cat unit_stdin.in | '//trim(self)//' child | cat > unit_stdin_pipe.out', &
                              exitstat=st)
    call check(st == 0, 'run from a pipe')
    call check_file_lines('unit_stdin_pipe.out', trim(expected), keep_blanks=.true.)
  end if

contains

  subroutine child()
    character :: c
    character(len=16) :: line
    integer :: ierr, rfd, wfd, n, nu, gap(80), i
    interface
      integer(c_int) function puts(s) bind(C, name='puts')
        use, intrinsic :: iso_c_binding, only: c_int, c_char
        character(kind=c_char), intent(in) :: s(*)
      end function puts
    end interface

    ! Standard input, by every routine in turn, then a flush of it and a
    ! command, then READ.
    call check(fgetc(5, c) == 0, 'fgetc of unit 5')
    call say(c)
    call check(getc(c) == 0, 'getc')
    call say(c)
    call pxfgetc(c, ierr)
    call check(ierr == 0, 'pxfgetc')
    call say(c)
    call pxffgetc(5, c, ierr)
    call check(ierr == 0, 'pxffgetc of unit 5')
    call say(c)
    call flush(5)
    call check(system('true') == 0, 'a command between two reads')
    read (5, '(a)') line
    call say(trim(line))
    do
      if (fgetc(5, c) /= 0) exit
      call say(c)
    end do
    call say('eof')

    ! A pipe connected to a unit: READ, then characters up to its end.
    if (gaps) then
      call pxfpipe(rfd, wfd, ierr)
      call pxfwrite(wfd, 'xy'//achar(10)//'last', 7, n, ierr)
      call pxfclose(wfd, ierr)
      call pxffdopen(rfd, 30, 'r', ierr)
      call check(ierr == 0, 'pipe as a unit')
      read (30, '(a)') line
      call say('pipe:'//trim(line))
      do
        call pxffgetc(30, c, ierr)
        if (ierr /= 0) exit
        call say(c)
      end do
      call check(ierr == -1, 'end of the pipe')
      call say('eof')
      close (30)
    end if

    ! Unit 6, then C's own stream, then the command: in that order.  Units
    ! past 1023, and a NEWUNIT unit behind a run of closed ones, are
    ! flushed for the command as well.
    print '(a)', 'u6'
    call check(puts('c-text'//achar(0)) >= 0, 'C text')
    call check(system('echo cmd') == 0, 'echo')
    open (5000, file='unit_stdin.big', status='replace')
    write (5000, '(a)') 'big-unit'
    do i = 1, size(gap)
      open (newunit=gap(i), status='scratch')
    end do
    open (newunit=nu, file='unit_stdin.new', status='replace')
    do i = 1, size(gap)
      close (gap(i))
    end do
    write (nu, '(a)') 'new-unit'
    if (gaps) then
      call check(system('cat unit_stdin.big unit_stdin.new') == 0, 'cat')
    else
      call check(system('cat unit_stdin.big') == 0, 'cat')
    end if
    close (5000, status='delete')
    close (nu, status='delete')
  end subroutine child

  ! One item a line; a newline read is shown as \n.
  subroutine say(text)
    character(len=*), intent(in) :: text
    if (text == achar(10)) then
      print '(a)', '\n'
    else
      print '(a)', text
    end if
  end subroutine say
end program unit_stdin
