! SPDX-License-Identifier: MIT
! Output written before a command, a fork or an exec keeps its place: with
! standard output and a unit both redirected to files (as in a batch job),
! a command sees what was written before it, nothing is lost with the
! replaced program and nothing is doubled by the child.  The program runs itself once per case, standard output sent to a
! file, and then reads what each run left.
program output_order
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
  call get_command_argument(0, self)
  do i = 1, size(cases)
    call execute_command_line(trim(self)//' '//trim(cases(i))//' > output_order_' &
                              //trim(cases(i))//'.out', exitstat=st)
    call check(st == 0, 'case '//trim(cases(i))//' ran')
  end do
  call check_file_lines('output_order_command.out', 'a|b|u1|c|d|e|f|g|')
  call check_file_lines('output_order_command.unit', 'u1|')
  call check_file_lines('output_order_fork.out', 'x|child|y|')
  call check_file_lines('output_order_fork.unit', 'ux|uy|')
  call check_file_lines('output_order_exec.out', 'e|f|')
  call check_file_lines('output_order_exec.unit', 'ue|')

contains

  subroutine run_case(mode)
    character(len=*), intent(in) :: mode
    integer :: ierr, pid, status
    character(len=8) :: argv(2)
    open (20, file='output_order_'//mode//'.unit', status='replace')
    select case (mode)
    case ('command')
      print '(a)', 'a'
      write (20, '(a)') 'u1'
      st = system('echo b; cat output_order_command.unit')
      print '(a)', 'c'
      call check(systemqq('echo d'), 'systemqq')
      print '(a)', 'e'
      call check(runqq('echo', 'f') == 0, 'runqq')
      print '(a)', 'g'
    case ('fork')
      print '(a)', 'x'
      write (20, '(a)') 'ux'
      call pxffork(pid, ierr)
      if (pid == 0) then
        print '(a)', 'child'
        call pxfexit(0)
      end if
      call pxfwait(status, pid, ierr)
      print '(a)', 'y'
      write (20, '(a)') 'uy'
    case ('exec')
      print '(a)', 'e'
      write (20, '(a)') 'ue'
      argv = [character(len=8) :: 'echo', 'f']
      call pxfexecv('/bin/echo', 0, argv, [0, 0], 2, ierr)
      error stop 'exec returned'
    end select
  end subroutine run_case

end program output_order
