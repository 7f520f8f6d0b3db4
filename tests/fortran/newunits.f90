! SPDX-License-Identifier: MIT
! Units the program got by NEWUNIT, numbered far from the first one, keep
! every byte in its place around a command, a fork and an exec, whether the
! unit writes to a file or to a pipe; and unit numbers that name no unit
! are refused by every unit routine with its error.
program newunits
  use kvtest_check
  use kavmor_port
  use kavmor_posix
  implicit none
  character(len=4096) :: self
  character(len=16) :: mode
  character(len=8), parameter :: cases(3) = [character(len=8) :: 'command', 'fork', 'exec']
  integer :: i, st

  call get_command_argument(1, mode)
  if (mode /= ' ') then
    call run_case(trim(mode))
    stop
  end if
  call no_such_units()
  call get_command_argument(0, self)
  ! Standard output is a pipe in every case; the log unit writes to a file.
  do i = 1, size(cases)
    call execute_command_line(trim(self)//' '//trim(cases(i))//' | cat > newunits_' &
                              //trim(cases(i))//'.out', exitstat=st)
    call check(st == 0, 'case '//trim(cases(i))//' ran')
  end do
  call check_file_lines('newunits_command.out', 'a|b|l1|c|d|l1|l2|e|l1|l2|l3|f|')
  call check_file_lines('newunits_command.log', 'l1|l2|l3|')
  call check_file_lines('newunits_fork.out', 'x|child|y|')
  call check_file_lines('newunits_fork.log', 'lx|ly|')
  call check_file_lines('newunits_exec.out', 'e|f|')
  call check_file_lines('newunits_exec.log', 'le|')

contains

  ! Two units on the pipe of standard output and on a log file, opened last
  ! of forty NEWUNIT units after the others were closed again, so that
  ! their numbers lie far from the first NEWUNIT number with a gap between.
  subroutine open_units(mode, out, log)
    character(len=*), intent(in) :: mode
    integer, intent(out) :: out, log
    integer :: spare(40), k
    character(len=24) :: name
    do k = 1, size(spare)
      write (name, '(a,i0,a)') 'newunits_', k, '.tmp'
      open (newunit=spare(k), file=name, status='replace')
    end do
    do k = 2, size(spare)
      close (spare(k), status='delete')
    end do
    do k = 2, 30
      write (name, '(a,i0,a)') 'newunits_', k, '.tmp'
      open (newunit=spare(k), file=name, status='replace')
    end do
    open (newunit=out, file='/dev/stdout', action='write')
    open (newunit=log, file='newunits_'//mode//'.log', status='replace', action='write')
    do k = 2, 30
      close (spare(k), status='delete')
    end do
    close (spare(1), status='delete')
  end subroutine open_units

  subroutine run_case(mode)
    character(len=*), intent(in) :: mode
    integer :: ierr, pid, status, out, log
    character(len=8) :: argv(2)
    call open_units(mode, out, log)
    select case (mode)
    case ('command')
      write (out, '(a)') 'a'
      write (log, '(a)') 'l1'
      st = system('echo b; cat newunits_command.log')
      write (out, '(a)') 'c'
      write (log, '(a)') 'l2'
      call check(systemqq('echo d; cat newunits_command.log'), 'systemqq')
      write (out, '(a)') 'e'
      write (log, '(a)') 'l3'
      call check(runqq('cat', 'newunits_command.log') == 0, 'runqq')
      write (out, '(a)') 'f'
    case ('fork')
      write (out, '(a)') 'x'
      write (log, '(a)') 'lx'
      call pxffork(pid, ierr)
      if (pid == 0) then
        write (out, '(a)') 'child'
        call pxfexit(0)
      end if
      call pxfwait(status, pid, ierr)
      write (out, '(a)') 'y'
      write (log, '(a)') 'ly'
    case ('exec')
      write (out, '(a)') 'e'
      write (log, '(a)') 'le'
      argv = [character(len=8) :: 'echo', 'f']
      call pxfexecv('/bin/echo', 0, argv, [0, 0], 2, ierr)
      error stop 'exec returned'
    end select
  end subroutine run_case

  ! Run before the program opens any unit by NEWUNIT: -1, -2 and -9 are
  ! then no unit with either compiler, and 2,000,000,000 never is.
  subroutine no_such_units()
    integer, parameter :: numbers(4) = [-1, -2, -9, 2000000000]
    integer :: k, u, ierr, fd, info(12), rfd, wfd
    integer(8) :: info8(12), off8
    character :: c
    character(len=16) :: tty
    character(len=12) :: what
    do k = 1, size(numbers)
      u = numbers(k)
      write (what, '(i0)') u
      c = '*'
      call check(fgetc(u, c) == 22 .and. c == '*' .and. ierrno() == 22, 'fgetc '//what)
      call check(fputc(u, 'x') == 22 .and. ierrno() == 22, 'fputc '//what)
      call flush(u)
      call check(fseek(u, 0, 0) /= 0, 'fseek '//what)
      call check(fseeki8(u, 0_8, 0) /= 0, 'fseeki8 '//what)
      call check(ftell(u) < 0 .and. ierrno() == -ftell(u), 'ftell '//what)
      off8 = ftelli8(u)
      call check(off8 < 0 .and. ierrno() == -off8, 'ftelli8 '//what)
      call check(getpos(u) < 0 .and. getposi8(u) < 0, 'getpos '//what)
      call check(.not. isatty(u), 'isatty '//what)
      tty = '*'
      call ttynam(tty, u)
      call check(tty == ' ', 'ttynam '//what)
      call check(fstat(u, info) == 22, 'fstat '//what)
      call check(fstat(u, info8) == 22, 'fstati8 '//what)
      call pxffileno(u, fd, ierr)
      call check(fd < 0 .and. ierr == 9, 'pxffileno '//what)
      call pxffflush(u, ierr)
      call check(ierr == 9, 'pxffflush '//what)
      call pxffseek(u, 0, 0, ierr)
      call check(ierr == 22, 'pxffseek '//what)
      call pxfftell(u, fd, ierr)
      call check(ierr == 22, 'pxfftell '//what)
      c = '*'
      call pxffgetc(u, c, ierr)
      call check(ierr < 0 .and. ierr /= -1 .and. c == '*', 'pxffgetc '//what)
      call pxffputc(u, 'x', ierr)
      call check(ierr < 0, 'pxffputc '//what)
      if (u < 0) then
        call pxfpipe(rfd, wfd, ierr)
        call pxffdopen(rfd, u, 'r', ierr)
        call check(ierr == 22, 'pxffdopen '//what)
        call pxfclose(rfd, ierr)
        call pxfclose(wfd, ierr)
      end if
    end do
  end subroutine no_such_units

end program newunits
