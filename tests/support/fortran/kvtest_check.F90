! SPDX-License-Identifier: MIT
! Shared by the Fortran client programs: a named check that ends the
! program with ERROR STOP when it fails, the C library's clock and user
! database as references, the run-time layer's reader of the recorded
! status, and what the compiler's own units can do where the two flavours
! differ.
module kvtest_check
  use, intrinsic :: iso_c_binding, only: c_ptr, c_int, c_long, c_size_t, c_char, c_associated, &
                                         c_f_pointer
  implicit none
  private
  public :: check, check_file_lines, epoch_seconds, database_login, formatted_byte_position, errsns

  ! Whether the compiler's run-time can move a formatted unit to a byte
  ! position.  gfortran's can; Flang's cannot, so with Flang fseek on a
  ! formatted unit fails and fputc writes only at the end of its file.
#ifdef __flang__
  logical, parameter :: formatted_byte_position = .false.
#else
  logical, parameter :: formatted_byte_position = .true.
#endif

  ! The recorded status, returned and then cleared (each argument optional).
  interface
    subroutine errsns(io_err, sys_err, stat, unit, cond)
      integer(4), optional :: io_err, sys_err, stat, unit, cond
    end subroutine errsns
  end interface

  interface
    integer(c_int) function clock_gettime(clock, ts) bind(C, name='clock_gettime')
      import :: c_int, c_long
      integer(c_int), value :: clock
      integer(c_long), intent(out) :: ts(2)
    end function clock_gettime
    type(c_ptr) function getpwuid(uid) bind(C, name='getpwuid')
      import :: c_ptr, c_int
      integer(c_int), value :: uid
    end function getpwuid
    integer(c_int) function getuid() bind(C, name='getuid')
      import :: c_int
    end function getuid
    integer(c_size_t) function strlen(s) bind(C, name='strlen')
      import :: c_ptr, c_size_t
      type(c_ptr), value :: s
    end function strlen
  end interface

contains
  subroutine check(ok, what)
    logical, intent(in) :: ok
    character(len=*), intent(in) :: what
    if (.not. ok) then
      print '(2a)', 'FAILED: ', what
      error stop 1
    end if
  end subroutine check

  ! A check of a file's lines, each followed by '|' in text (blanks before a
  ! line dropped, unless keep_blanks); the file is deleted.
  subroutine check_file_lines(file, text, keep_blanks)
    character(len=*), intent(in) :: file, text
    logical, intent(in), optional :: keep_blanks
    character(len=256) :: got, line
    integer :: u, ios
    logical :: keep
    keep = .false.
    if (present(keep_blanks)) keep = keep_blanks
    got = ''
    open (newunit=u, file=file, status='old', action='read')
    do
      read (u, '(a)', iostat=ios) line
      if (ios /= 0) exit
      if (.not. keep) line = adjustl(line)
      got = trim(got)//trim(line)//'|'
    end do
    close (u, status='delete')
    if (got /= text) print '(4a)', file, ': ', trim(got), ' expected '//text
    call check(got == text, file)
  end subroutine check_file_lines

  ! Seconds since 1970 by the C library's real-time clock; -1 if it fails.
  integer(8) function epoch_seconds()
    integer(c_long) :: ts(2)
    epoch_seconds = -1
    if (clock_gettime(0_c_int, ts) == 0) epoch_seconds = ts(1)
  end function epoch_seconds

  ! The real user's name as the user database has it (struct passwd starts
  ! with the name); blanks where it has none.
  function database_login() result(login)
    character(len=64) :: login
    type(c_ptr) :: entry
    type(c_ptr), pointer :: name
    character(kind=c_char), pointer :: chars(:)
    integer :: i
    login = ' '
    entry = getpwuid(getuid())
    if (.not. c_associated(entry)) return
    call c_f_pointer(entry, name)
    if (.not. c_associated(name)) return
    call c_f_pointer(name, chars, [strlen(name)])
    do i = 1, min(size(chars), len(login))
      login(i:i) = chars(i)
    end do
  end function database_login
end module kvtest_check
