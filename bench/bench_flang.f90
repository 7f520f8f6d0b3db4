! SPDX-License-Identifier: MIT
! bench_flang: the Flang flavour's unit routines against LLVM Flang's own
! statements doing the same job, both called from one Flang program.
! Same harness, flags and JSON as bench_intrinsics (bench_core.f90):
!   fgetc   one character of 80-character lines vs a non-advancing READ
!   fputc   one character, a newline every 80 (and every 4000), vs a
!           non-advancing WRITE
!   fseek   to the start of an unformatted stream vs READ (POS=); on a
!           formatted read-only unit vs REWIND (to 0) and to byte 8000
!   ftell   of an unformatted stream vs INQUIRE (POS=)
!   fstat, isatty of unit 6, and of a named unit with 0 and with 256 other
!           descriptors open, vs fstat(2), isatty(3) of its descriptor

include 'bench_core.f90'

module flang_fixture
  use, intrinsic :: iso_c_binding
  implicit none
  private
  public :: setup, teardown, text_unit, out_unit, stream_unit, named_fd, open_many

  integer :: text_unit = -1, out_unit = -1, stream_unit = -1
  integer(c_int) :: named_fd = -1
  character(len=:), allocatable :: dir
  integer, parameter :: kMany = 256
  integer(c_int) :: many(kMany) = -1
  logical :: many_open = .false.

  interface
    type(c_ptr) function mkdtemp(template) bind(C, name='mkdtemp')
      import :: c_ptr, c_char
      character(kind=c_char), intent(inout) :: template(*)
    end function mkdtemp
    integer(c_int) function rmdir(path) bind(C, name='rmdir')
      import :: c_int, c_char
      character(kind=c_char), intent(in) :: path(*)
    end function rmdir
    integer(c_int) function c_open(path, flags) bind(C, name='open')
      import :: c_int, c_char
      character(kind=c_char), intent(in) :: path(*)
      integer(c_int), value :: flags
    end function c_open
    integer(c_int) function c_close(fd) bind(C, name='close')
      import :: c_int
      integer(c_int), value :: fd
    end function c_close
  end interface

contains

  subroutine setup()
    use kavmor_posix, only: pxffileno
    character(kind=c_char, len=4096) :: template
    character(len=4096) :: tmp
    integer :: length, status, u, i, ierr
    call get_environment_variable('TMPDIR', tmp, length, status)
    if (status /= 0 .or. length == 0) tmp = '/tmp'
    template = trim(tmp) // '/kavmor_bench_XXXXXX' // c_null_char
    if (.not. c_associated(mkdtemp(template))) stop 'cannot make a temporary directory'
    dir = template(:index(template, c_null_char) - 1)

    ! 1000 lines of 79 characters and a newline.
    open (newunit=u, file=dir // '/text', status='replace', action='write')
    do i = 1, 1000
      write (u, '(a)') repeat('x', 79)
    end do
    close (u)
    open (newunit=u, file=dir // '/stream', access='stream', form='unformatted', status='replace')
    write (u) repeat('x', 65536)
    close (u)
    open (newunit=text_unit, file=dir // '/text', status='old', action='read')
    open (newunit=out_unit, file=dir // '/out', status='replace', action='write')
    open (newunit=stream_unit, file=dir // '/stream', status='old', action='read', &
          access='stream', form='unformatted')
    call pxffileno(text_unit, named_fd, ierr)
    if (ierr /= 0) stop 'no descriptor for the text unit'
  end subroutine setup

  ! The other descriptors of the 256 cases; they stay open from then on.
  subroutine open_many()
    integer :: i
    if (many_open) return
    do i = 1, kMany
      many(i) = c_open('/dev/null' // c_null_char, 0_c_int)
    end do
    many_open = .true.
  end subroutine open_many

  subroutine teardown()
    integer :: i, rc
    do i = 1, kMany
      if (many(i) >= 0) rc = c_close(many(i))
    end do
    close (text_unit, status='delete')
    close (stream_unit, status='delete')
    close (out_unit, status='delete')
    rc = rmdir(dir // c_null_char)
  end subroutine teardown

end module flang_fixture

! ---- base: Flang's own statements and the C library ----
module flang_base
  use, intrinsic :: iso_c_binding
  use, intrinsic :: iso_fortran_env, only: iostat_end
  use bench_core, only: sink
  use flang_fixture
  implicit none
  private
  public :: b_read, b_write, b_write_4000, b_read_pos, b_inquire_pos, b_rewind, b_fstat, b_isatty, &
            b_fstat_many, b_isatty_many, b_fstat_1, b_isatty_1

  interface
    integer(c_int) function c_fstat(fd, buf) bind(C, name='fstat')
      import :: c_int, c_int8_t
      integer(c_int), value :: fd
      integer(c_int8_t), intent(out) :: buf(*)
    end function c_fstat
    integer(c_int) function c_isatty(fd) bind(C, name='isatty')
      import :: c_int
      integer(c_int), value :: fd
    end function c_isatty
  end interface

contains

  subroutine b_read(n)
    integer(8), intent(in) :: n
    integer(8) :: i
    character :: c
    integer :: ios
    c = ' '
    do i = 1, n
      read (text_unit, '(a1)', advance='no', iostat=ios) c
      if (ios == iostat_end) rewind (text_unit)
      sink = sink + iachar(c)
    end do
  end subroutine b_read

  subroutine b_write(n)
    integer(8), intent(in) :: n
    integer(8) :: i
    integer :: ios
    do i = 1, n
      if (mod(i, 80_8) == 0) then
        write (out_unit, '(a)', iostat=ios)
      else
        write (out_unit, '(a)', advance='no', iostat=ios) 'y'
      end if
      sink = sink + ios
    end do
  end subroutine b_write

  subroutine b_write_4000(n)
    integer(8), intent(in) :: n
    integer(8) :: i
    integer :: ios
    do i = 1, n
      if (mod(i, 4000_8) == 0) then
        write (out_unit, '(a)', iostat=ios)
      else
        write (out_unit, '(a)', advance='no', iostat=ios) 'y'
      end if
      sink = sink + ios
    end do
  end subroutine b_write_4000

  subroutine b_read_pos(n)
    integer(8), intent(in) :: n
    integer(8) :: i
    integer :: ios
    do i = 1, n
      read (stream_unit, pos=1, iostat=ios)
      sink = sink + ios
    end do
  end subroutine b_read_pos

  subroutine b_inquire_pos(n)
    integer(8), intent(in) :: n
    integer(8) :: i, p
    do i = 1, n
      inquire (unit=stream_unit, pos=p)
      sink = sink + p
    end do
  end subroutine b_inquire_pos

  subroutine b_rewind(n)
    integer(8), intent(in) :: n
    integer(8) :: i
    integer :: ios
    do i = 1, n
      rewind (text_unit, iostat=ios)
      sink = sink + ios
    end do
  end subroutine b_rewind

  subroutine b_fstat(n)
    integer(8), intent(in) :: n
    integer(8) :: i
    integer(c_int8_t) :: buf(256)
    do i = 1, n
      sink = sink + c_fstat(named_fd, buf)
    end do
  end subroutine b_fstat

  subroutine b_isatty(n)
    integer(8), intent(in) :: n
    integer(8) :: i
    do i = 1, n
      sink = sink + c_isatty(named_fd)
    end do
  end subroutine b_isatty

  subroutine b_fstat_1(n)
    integer(8), intent(in) :: n
    integer(8) :: i
    integer(c_int8_t) :: buf(256)
    do i = 1, n
      sink = sink + c_fstat(1_c_int, buf)
    end do
  end subroutine b_fstat_1

  subroutine b_isatty_1(n)
    integer(8), intent(in) :: n
    integer(8) :: i
    do i = 1, n
      sink = sink + c_isatty(1_c_int)
    end do
  end subroutine b_isatty_1

  subroutine b_fstat_many(n)
    integer(8), intent(in) :: n
    call open_many()
    call b_fstat(n)
  end subroutine b_fstat_many

  subroutine b_isatty_many(n)
    integer(8), intent(in) :: n
    call open_many()
    call b_isatty(n)
  end subroutine b_isatty_many

end module flang_base

! ---- kavmor: the library's routines, through its modules ----
module flang_lib
  use kavmor_port, only: fgetc, fputc, fseek, ftell, fstat, isatty
  use bench_core, only: sink
  use flang_fixture
  implicit none
  private
  public :: k_fgetc, k_fputc, k_fputc_4000, k_fseek_stream, k_ftell, k_fseek_rewind, k_fseek_8000, k_fstat, &
            k_isatty, k_fstat_many, k_isatty_many, k_fstat_6, k_isatty_6

contains

  subroutine k_fgetc(n)
    integer(8), intent(in) :: n
    integer(8) :: i
    character :: c
    c = ' '
    do i = 1, n
      if (fgetc(text_unit, c) /= 0) rewind (text_unit)
      sink = sink + iachar(c)
    end do
  end subroutine k_fgetc

  subroutine k_fputc(n)
    integer(8), intent(in) :: n
    integer(8) :: i
    do i = 1, n
      sink = sink + fputc(out_unit, merge(achar(10), 'y', mod(i, 80_8) == 0))
    end do
  end subroutine k_fputc

  subroutine k_fputc_4000(n)
    integer(8), intent(in) :: n
    integer(8) :: i
    do i = 1, n
      sink = sink + fputc(out_unit, merge(achar(10), 'y', mod(i, 4000_8) == 0))
    end do
  end subroutine k_fputc_4000

  subroutine k_fseek_stream(n)
    integer(8), intent(in) :: n
    integer(8) :: i
    do i = 1, n
      sink = sink + fseek(stream_unit, 0, 0)
    end do
  end subroutine k_fseek_stream

  subroutine k_ftell(n)
    integer(8), intent(in) :: n
    integer(8) :: i
    do i = 1, n
      sink = sink + ftell(stream_unit)
    end do
  end subroutine k_ftell

  subroutine k_fseek_rewind(n)
    integer(8), intent(in) :: n
    integer(8) :: i
    do i = 1, n
      sink = sink + fseek(text_unit, 0, 0)
    end do
  end subroutine k_fseek_rewind

  ! Byte 8000 of a unit at 0: read forward 8000 bytes, then back to 0.
  subroutine k_fseek_8000(n)
    integer(8), intent(in) :: n
    integer(8) :: i
    do i = 1, n
      sink = sink + fseek(text_unit, 8000, 0)
      rewind (text_unit)
    end do
  end subroutine k_fseek_8000

  subroutine k_fstat(n)
    integer(8), intent(in) :: n
    integer(8) :: i
    integer(4) :: info(12)
    do i = 1, n
      sink = sink + fstat(text_unit, info) + info(8)
    end do
  end subroutine k_fstat

  subroutine k_isatty(n)
    integer(8), intent(in) :: n
    integer(8) :: i
    do i = 1, n
      if (isatty(text_unit)) sink = sink + 1
    end do
  end subroutine k_isatty

  subroutine k_fstat_6(n)
    integer(8), intent(in) :: n
    integer(8) :: i
    integer(4) :: info(12)
    do i = 1, n
      sink = sink + fstat(6, info) + info(8)
    end do
  end subroutine k_fstat_6

  subroutine k_isatty_6(n)
    integer(8), intent(in) :: n
    integer(8) :: i
    do i = 1, n
      if (isatty(6)) sink = sink + 1
    end do
  end subroutine k_isatty_6

  subroutine k_fstat_many(n)
    integer(8), intent(in) :: n
    call open_many()
    call k_fstat(n)
  end subroutine k_fstat_many

  subroutine k_isatty_many(n)
    integer(8), intent(in) :: n
    call open_many()
    call k_isatty(n)
  end subroutine k_isatty_many

end module flang_lib

program bench_flang
  use bench_core
  use flang_fixture, only: setup, teardown
  use flang_base
  use flang_lib
  implicit none

  call parse_flags()
  call setup()
  call add_pair('fgetc/record_80', b_read, k_fgetc)
  call add_pair('fputc/record_80', b_write, k_fputc)
  call add_pair('fputc/record_4000', b_write_4000, k_fputc_4000)
  call add_pair('fseek/stream', b_read_pos, k_fseek_stream)
  call add_pair('ftell/stream', b_inquire_pos, k_ftell)
  call add_pair('fseek/record_to_0', b_rewind, k_fseek_rewind)
  call add_pair('fseek/record_to_8000', b_rewind, k_fseek_8000)
  call add_pair('fstat/unit_6', b_fstat_1, k_fstat_6)
  call add_pair('isatty/unit_6', b_isatty_1, k_isatty_6)
  ! The 0-descriptor cases run first: the 256 cases open theirs and keep them.
  call add_pair('fstat/named_fds_0', b_fstat, k_fstat)
  call add_pair('isatty/named_fds_0', b_isatty, k_isatty)
  call add_pair('fstat/named_fds_256', b_fstat_many, k_fstat_many)
  call add_pair('isatty/named_fds_256', b_isatty_many, k_isatty_many)
  call run_pairs()
  call teardown()
end program bench_flang
