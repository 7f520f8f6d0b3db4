! SPDX-License-Identifier: MIT
! A character read after a formatted READ on a unit that has no position
! (standard input from a pipe, the read end of a pipe) is the one after
! what READ took: a record end reads as a newline, then end of file.  And a
! failed seek or tell there loses nothing that READ has read ahead.
program read_after_pipe
  use kvtest_check
  use kavmor_port
  use kavmor_posix
  implicit none
  character(len=4096) :: self
  character(len=16) :: mode
  integer :: st
  character, parameter :: nl = achar(10)

  call get_command_argument(1, mode)
  if (mode == 'stdin') then
    call from_standard_input()
    stop
  else if (mode == 'stream') then
    call from_a_formatted_stream()
    stop
  end if
  call get_command_argument(0, self)
  ! The newlines are real characters: a backslash in a Fortran string is not
  ! read the same way by every compiler and preprocessor.
  call execute_command_line("printf '%s' 'first line"//nl//"second"//nl//"third"//nl//"' | " &
                            //trim(self)//' stdin', exitstat=st)
  call check(st == 0, 'characters after READ on standard input from a pipe')
  call execute_command_line("printf '%s' 'ab"//nl//"cd"//nl//"' | "//trim(self)//' stream', exitstat=st)
  call check(st == 0, 'characters after READ on a formatted stream from a pipe')
  call from_a_pipe_unit()

contains

  subroutine from_standard_input()
    character(len=40) :: line
    character :: c
    integer :: ierr
    read (5, '(a)') line
    call check(line == 'first line', 'the READ')
    call check(fgetc(5, c) == 0 .and. c == 's', 'fgetc after READ')
    call pxfgetc(c, ierr)
    call check(ierr == 0 .and. c == 'e', 'pxfgetc after fgetc')
    call check(fseek(5, 0, 0) /= 0 .and. ftell(5) < 0, 'no position on a pipe')
    read (5, '(a)') line
    call check(line == 'cond', 'READ after the characters')
    call check(getc(c) == 0 .and. c == 't', 'getc after READ')
    read (5, '(a)') line
    call check(line == 'hird', 'READ after getc')
    call check(fgetc(5, c) == -1, 'end of file')
  end subroutine from_standard_input

  subroutine from_a_formatted_stream()
    integer :: u
    character(len=8) :: line
    character :: c
    open (newunit=u, file='/dev/stdin', access='stream', form='formatted', action='read')
    read (u, '(a)') line
    call check(line == 'ab', 'READ on the stream')
    call check(fgetc(u, c) == 0 .and. c == 'c', 'fgetc after READ on the stream')
  end subroutine from_a_formatted_stream

  subroutine from_a_pipe_unit()
    integer, parameter :: u = 31
    integer :: rfd, wfd, ierr, n, k
    character(len=6), parameter :: text = 'ab' // achar(10) // 'cd' // achar(10)
    character :: c, got(3)
    character(len=8) :: line
    call pxfpipe(rfd, wfd, ierr)
    call pxfwrite(wfd, text, 6, n, ierr)
    call pxfclose(wfd, ierr)
    call pxffdopen(rfd, u, 'r', ierr)
    call check(ierr == 0, 'pipe connected to a unit')
    read (u, '(a)') line
    call check(line == 'ab', 'READ on the pipe')
    do k = 1, 3
      got(k) = '*'
      call check(fgetc(u, got(k)) == 0, 'fgetc on the pipe')
    end do
    call check(got(1) == 'c' .and. got(2) == 'd' .and. got(3) == achar(10), &
               'the characters after READ')
    call pxffgetc(u, c, ierr)
    call check(ierr == -1, 'end of the pipe')
    close (u)
  end subroutine from_a_pipe_unit
end program read_after_pipe
