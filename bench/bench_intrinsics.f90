! SPDX-License-Identifier: MIT
! bench_intrinsics: the library's routines against the GNU Fortran intrinsics
! that do the same job, both called from Fortran in one process.
!
! Each pair <topic>/<case>/base (the intrinsic) and <topic>/<case>/kavmor
! (the library) is timed in turns: seven rounds, base then library, each
! round a batch sized from --benchmark_min_time; the figure reported is the
! median round.  Flags and the JSON layout are Google Benchmark's:
!   --benchmark_filter=REGEX (POSIX extended; a leading "-" excludes)
!   --benchmark_format=console|json
!   --benchmark_min_time=T   seconds per side ("0.5", "0.5s"), or "Nx" calls per round
!   --benchmark_list_tests=true
! The time routines run twice, with TZ unset and with TZ=UTC; the program
! sets TZ for itself.

! ---- the harness: clocks, flags, filter, pairs, report ----
include 'bench_core.f90'

! ---- the files, units and directory the unit and listing pairs work on ----
module bench_fixture
  use, intrinsic :: iso_c_binding
  implicit none
  private
  public :: setup, teardown, read_unit, write_unit, list_dir, list_pattern

  integer :: read_unit = -1, write_unit = -1
  character(len=:), allocatable :: dir, list_dir, list_pattern
  integer, parameter :: kListed = 64

  interface
    type(c_ptr) function mkdtemp(template) bind(C, name='mkdtemp')
      import :: c_ptr, c_char
      character(kind=c_char), intent(inout) :: template(*)
    end function mkdtemp
    integer(c_int) function mkdir(path, mode) bind(C, name='mkdir')
      import :: c_int, c_char
      character(kind=c_char), intent(in) :: path(*)
      integer(c_int), value :: mode
    end function mkdir
    integer(c_int) function rmdir(path) bind(C, name='rmdir')
      import :: c_int, c_char
      character(kind=c_char), intent(in) :: path(*)
    end function rmdir
  end interface

contains

  subroutine setup()
    character(kind=c_char, len=4096) :: template
    character(len=4096) :: tmp
    integer :: length, status, u, i
    call get_environment_variable('TMPDIR', tmp, length, status)
    if (status /= 0 .or. length == 0) tmp = '/tmp'
    template = trim(tmp) // '/kavmor_bench_XXXXXX' // c_null_char
    if (.not. c_associated(mkdtemp(template))) stop 'cannot make a temporary directory'
    dir = template(:index(template, c_null_char) - 1)

    ! 64 KiB to read one character at a time, and a file to write.
    open (newunit=u, file=dir // '/read', access='stream', form='unformatted', status='replace')
    write (u) repeat('x', 65536)
    close (u)
    open (newunit=read_unit, file=dir // '/read', status='old', action='read')
    open (newunit=write_unit, file=dir // '/write', status='replace', action='write')

    list_dir = dir // '/list'
    if (mkdir(list_dir // c_null_char, int(o'755', c_int)) /= 0) stop 'cannot make the listing directory'
    do i = 1, kListed
      open (newunit=u, file=list_dir // '/entry' // achar(iachar('a') + (i - 1) / 26) // &
            achar(iachar('a') + mod(i - 1, 26)) // '.dat', status='replace')
      write (u, '(a)') 'listed'
      close (u)
    end do
    list_pattern = list_dir // '/*'
  end subroutine setup

  subroutine teardown()
    integer :: u, i, rc
    close (read_unit, status='delete')
    close (write_unit, status='delete')
    do i = 1, kListed
      open (newunit=u, file=list_dir // '/entry' // achar(iachar('a') + (i - 1) / 26) // &
            achar(iachar('a') + mod(i - 1, 26)) // '.dat', status='old')
      close (u, status='delete')
    end do
    rc = rmdir(list_dir // c_null_char)
    rc = rmdir(dir // c_null_char)
  end subroutine teardown

end module bench_fixture

! ---- base: the intrinsics (no library module in scope) ----
module bench_base
  use, intrinsic :: iso_c_binding
  use bench_core, only: sink, rsink
  use bench_fixture, only: read_unit, write_unit, list_dir
  implicit none
  private
  public :: b_idate, b_ltime, b_itime, b_time_values, b_secnds, b_date, b_clock, b_fdate, b_ctime, &
            b_fgetc, b_fputc, b_fseek, b_ftell, b_flush, b_isatty, b_ttynam, b_fstat, b_getarg, &
            b_fnum, b_len_trim_short, b_len_trim_long, b_random, b_listing, b_record_cycle

  integer(4), parameter :: kTime = 1702861200

  ! The "stat" record's fields as a Fortran program would keep them itself.
  type :: stat_rec
    integer(4) :: st_mode = 0, st_uid = 0, st_gid = 0
    integer(8) :: st_ino = 0, st_dev = 0, st_nlink = 0, st_size = 0
    integer(8) :: st_atime = 0, st_mtime = 0, st_ctime = 0
  end type stat_rec

  interface
    type(c_ptr) function opendir(path) bind(C, name='opendir')
      import :: c_ptr, c_char
      character(kind=c_char), intent(in) :: path(*)
    end function opendir
    type(c_ptr) function readdir(d) bind(C, name='readdir')
      import :: c_ptr
      type(c_ptr), value :: d
    end function readdir
    integer(c_int) function closedir(d) bind(C, name='closedir')
      import :: c_int, c_ptr
      type(c_ptr), value :: d
    end function closedir
    integer(c_int) function dirfd(d) bind(C, name='dirfd')
      import :: c_int, c_ptr
      type(c_ptr), value :: d
    end function dirfd
    integer(c_int) function fstatat(fd, name, st, flags) bind(C, name='fstatat')
      import :: c_int, c_ptr, c_int64_t
      integer(c_int), value :: fd
      type(c_ptr), value :: name
      integer(c_int64_t), intent(out) :: st(18)
      integer(c_int), value :: flags
    end function fstatat
  end interface

contains

  subroutine b_idate(n)
    integer(8), intent(in) :: n
    integer(8) :: i
    integer(4) :: v(3)
    do i = 1, n
      call idate(v)
      sink = sink + v(1)
    end do
  end subroutine b_idate

  subroutine b_ltime(n)
    integer(8), intent(in) :: n
    integer(8) :: i
    integer(4) :: v(9)
    do i = 1, n
      call ltime(kTime, v)
      sink = sink + v(3)
    end do
  end subroutine b_ltime

  subroutine b_itime(n)
    integer(8), intent(in) :: n
    integer(8) :: i
    integer(4) :: v(3)
    do i = 1, n
      call itime(v)
      sink = sink + v(3)
    end do
  end subroutine b_itime

  ! Hour to milliseconds: the intrinsic that reads the time of day below the second, as gettim does.
  subroutine b_time_values(n)
    integer(8), intent(in) :: n
    integer(8) :: i
    integer(4) :: v(8)
    do i = 1, n
      call date_and_time(values=v)
      sink = sink + v(8)
    end do
  end subroutine b_time_values

  subroutine b_secnds(n)
    integer(8), intent(in) :: n
    integer(8) :: i
    do i = 1, n
      rsink = rsink + secnds(0.0)
    end do
  end subroutine b_secnds

  subroutine b_date(n)
    integer(8), intent(in) :: n
    integer(8) :: i
    character(len=8) :: d
    do i = 1, n
      call date_and_time(date=d)
      sink = sink + iachar(d(8:8))
    end do
  end subroutine b_date

  subroutine b_clock(n)
    integer(8), intent(in) :: n
    integer(8) :: i
    character(len=10) :: t
    do i = 1, n
      call date_and_time(time=t)
      sink = sink + iachar(t(6:6))
    end do
  end subroutine b_clock

  subroutine b_fdate(n)
    integer(8), intent(in) :: n
    integer(8) :: i
    character(len=24) :: s
    do i = 1, n
      call fdate(s)
      sink = sink + iachar(s(19:19))
    end do
  end subroutine b_fdate

  subroutine b_ctime(n)
    integer(8), intent(in) :: n
    integer(8) :: i
    character(len=24) :: s
    do i = 1, n
      call ctime(kTime, s)
      sink = sink + iachar(s(19:19))
    end do
  end subroutine b_ctime

  subroutine b_fgetc(n)
    integer(8), intent(in) :: n
    integer(8) :: i
    character :: c
    integer :: status
    do i = 1, n
      call fgetc(read_unit, c, status)
      if (status /= 0) rewind (read_unit)
      sink = sink + iachar(c)
    end do
  end subroutine b_fgetc

  subroutine b_fputc(n)
    integer(8), intent(in) :: n
    integer(8) :: i
    integer :: status
    do i = 1, n
      call fputc(write_unit, 'y', status)
      if (mod(i, 65536_8) == 0) rewind (write_unit)
      sink = sink + status
    end do
  end subroutine b_fputc

  subroutine b_fseek(n)
    integer(8), intent(in) :: n
    integer(8) :: i
    integer :: status
    do i = 1, n
      call fseek(read_unit, 0, 0, status)
      sink = sink + status
    end do
  end subroutine b_fseek

  subroutine b_ftell(n)
    integer(8), intent(in) :: n
    integer(8) :: i
    do i = 1, n
      sink = sink + ftell(read_unit)
    end do
  end subroutine b_ftell

  subroutine b_flush(n)
    integer(8), intent(in) :: n
    integer(8) :: i
    do i = 1, n
      call flush(write_unit)
      sink = sink + 1
    end do
  end subroutine b_flush

  subroutine b_isatty(n)
    integer(8), intent(in) :: n
    integer(8) :: i
    do i = 1, n
      if (isatty(read_unit)) sink = sink + 1
    end do
  end subroutine b_isatty

  subroutine b_ttynam(n)
    integer(8), intent(in) :: n
    integer(8) :: i
    character(len=64) :: name
    do i = 1, n
      call ttynam(read_unit, name)
      sink = sink + iachar(name(1:1))
    end do
  end subroutine b_ttynam

  subroutine b_fnum(n)
    integer(8), intent(in) :: n
    integer(8) :: i
    do i = 1, n
      sink = sink + fnum(read_unit)
    end do
  end subroutine b_fnum

  subroutine b_fstat(n)
    integer(8), intent(in) :: n
    integer(8) :: i
    integer(4) :: values(13), status
    do i = 1, n
      call fstat(read_unit, values, status)
      sink = sink + values(8)
    end do
  end subroutine b_fstat

  subroutine b_getarg(n)
    integer(8), intent(in) :: n
    integer(8) :: i
    character(len=256) :: value
    integer :: length, status
    do i = 1, n
      call get_command_argument(0, value, length, status)
      sink = sink + length
    end do
  end subroutine b_getarg

  subroutine b_len_trim_short(n)
    integer(8), intent(in) :: n
    integer(8) :: i
    character(len=32) :: s(4)
    s = [character(len=32) :: 'first name in line', 'second name', 'third', 'fourth name ends']
    do i = 1, n
      sink = sink + len_trim(s(iand(i, 3_8) + 1))
    end do
  end subroutine b_len_trim_short

  subroutine b_len_trim_long(n)
    integer(8), intent(in) :: n
    integer(8) :: i
    character(len=256) :: s(4)
    s(1) = repeat('a', 40)
    s(2) = repeat('b', 41)
    s(3) = repeat('c', 47)
    s(4) = repeat('d', 33)
    do i = 1, n
      sink = sink + len_trim(s(iand(i, 3_8) + 1))
    end do
  end subroutine b_len_trim_long

  subroutine b_random(n)
    integer(8), intent(in) :: n
    integer(8) :: i
    real(4) :: x
    do i = 1, n
      call random_number(x)
      rsink = rsink + x
    end do
  end subroutine b_random

  ! One listing of the directory: readdir and fstatat on it, the record filled as the library does.
  subroutine b_listing(n)
    integer(8), intent(in) :: n
    integer(8) :: i
    type(c_ptr) :: d, e
    character(kind=c_char), pointer :: bytes(:)
    integer(c_int64_t) :: st(18)
    integer(4) :: times(3), attributes, length, k, mode
    integer(8) :: size
    character(len=255) :: name
    do i = 1, n
      d = opendir(list_dir // c_null_char)
      do
        e = readdir(d)
        if (.not. c_associated(e)) exit
        call c_f_pointer(e, bytes, [275])
        length = 0
        do k = 20, 275
          if (bytes(k) == c_null_char) exit
          length = length + 1
        end do
        name = ''
        do k = 1, length
          name(k:k) = bytes(19 + k)
        end do
        if (fstatat(dirfd(d), c_loc(bytes(20)), st, 0_c_int) /= 0) exit
        times = [int(st(14), 4), int(st(12), 4), int(st(10), 4)]
        size = st(7)
        mode = int(iand(st(4), int(z'ffffffff', 8)), 4)
        attributes = merge(16, 0, iand(mode, int(o'170000')) == int(o'040000'))
        if (name(1:1) == '.') attributes = attributes + 2
        sink = sink + times(1) + size + attributes + length
      end do
      if (closedir(d) /= 0) stop 'closedir'
    end do
  end subroutine b_listing

  ! The record a program would allocate itself: create, set, get, free.
  subroutine b_record_cycle(n)
    integer(8), intent(in) :: n
    integer(8) :: i
    type(stat_rec), pointer :: r
    do i = 1, n
      allocate (r)
      r%st_mode = int(i, 4)
      r%st_ctime = i
      sink = sink + r%st_mode + r%st_ctime
      deallocate (r)
    end do
  end subroutine b_record_cycle

end module bench_base

! ---- kavmor: the library's routines, through its modules ----
module bench_lib
  use bench_core, only: sink, rsink
  use bench_fixture, only: read_unit, write_unit, list_pattern
  use kavmor_port
  use kavmor_posix, only: pxffgetc, pxffputc, pxffseek, pxfftell, pxfgetarg, pxfstructcreate, &
                          pxfstructfree, pxfintget, pxfintset, pxffileno
  implicit none
  private
  public :: k_idate, k_getdat, k_ltime, k_unpacktimeqq, k_itime, k_gettim, k_secnds, k_date, k_clock, &
            k_fdate, k_ctime, k_fgetc, k_fputc, k_fseek, k_ftell, k_getpos, k_flush, k_pxffgetc, &
            k_pxffputc, k_pxffseek, k_pxfftell, k_pxffileno, k_isatty, k_ttynam, k_fstat, k_pxfgetarg, &
            k_lnblnk_short, k_lnblnk_long, k_ran, k_listing, k_record_cycle, k_first_comp, &
            k_last_comp, setup_record

  integer(4), parameter :: kTime = 1702861200
  integer(4) :: jstat = 0

contains

  subroutine setup_record()
    integer(4) :: ierror
    call pxfstructcreate('stat', jstat, ierror)
    if (ierror /= 0) stop 'no stat record'
  end subroutine setup_record

  subroutine k_idate(n)
    integer(8), intent(in) :: n
    integer(8) :: i
    integer(4) :: v(3)
    do i = 1, n
      call idate(v)
      sink = sink + v(1)
    end do
  end subroutine k_idate

  subroutine k_getdat(n)
    integer(8), intent(in) :: n
    integer(8) :: i
    integer(4) :: y, m, d
    do i = 1, n
      call getdat(y, m, d)
      sink = sink + d
    end do
  end subroutine k_getdat

  subroutine k_ltime(n)
    integer(8), intent(in) :: n
    integer(8) :: i
    integer(4) :: v(9)
    do i = 1, n
      call ltime(kTime, v)
      sink = sink + v(3)
    end do
  end subroutine k_ltime

  subroutine k_unpacktimeqq(n)
    integer(8), intent(in) :: n
    integer(8) :: i
    integer(2) :: y, mo, d, h, mi, s
    do i = 1, n
      call unpacktimeqq(kTime, y, mo, d, h, mi, s)
      sink = sink + h
    end do
  end subroutine k_unpacktimeqq

  subroutine k_itime(n)
    integer(8), intent(in) :: n
    integer(8) :: i
    integer(4) :: v(3)
    do i = 1, n
      call itime(v)
      sink = sink + v(3)
    end do
  end subroutine k_itime

  subroutine k_gettim(n)
    integer(8), intent(in) :: n
    integer(8) :: i
    integer(4) :: h, m, s, hs
    do i = 1, n
      call gettim(h, m, s, hs)
      sink = sink + s
    end do
  end subroutine k_gettim

  subroutine k_secnds(n)
    integer(8), intent(in) :: n
    integer(8) :: i
    do i = 1, n
      rsink = rsink + secnds(0.0)
    end do
  end subroutine k_secnds

  subroutine k_date(n)
    integer(8), intent(in) :: n
    integer(8) :: i
    character(len=9) :: d
    do i = 1, n
      call date(d)
      sink = sink + iachar(d(9:9))
    end do
  end subroutine k_date

  subroutine k_clock(n)
    integer(8), intent(in) :: n
    integer(8) :: i
    character(len=8) :: t
    do i = 1, n
      call clock(t)
      sink = sink + iachar(t(8:8))
    end do
  end subroutine k_clock

  subroutine k_fdate(n)
    integer(8), intent(in) :: n
    integer(8) :: i
    character(len=24) :: s
    do i = 1, n
      call fdate(s)
      sink = sink + iachar(s(19:19))
    end do
  end subroutine k_fdate

  subroutine k_ctime(n)
    integer(8), intent(in) :: n
    integer(8) :: i
    character(len=25) :: s
    do i = 1, n
      s = ctime(kTime)
      sink = sink + iachar(s(19:19))
    end do
  end subroutine k_ctime

  subroutine k_fgetc(n)
    integer(8), intent(in) :: n
    integer(8) :: i
    character :: c
    do i = 1, n
      if (fgetc(read_unit, c) /= 0) rewind (read_unit)
      sink = sink + iachar(c)
    end do
  end subroutine k_fgetc

  subroutine k_fputc(n)
    integer(8), intent(in) :: n
    integer(8) :: i
    do i = 1, n
      sink = sink + fputc(write_unit, 'y')
      if (mod(i, 65536_8) == 0) rewind (write_unit)
    end do
  end subroutine k_fputc

  subroutine k_fseek(n)
    integer(8), intent(in) :: n
    integer(8) :: i
    do i = 1, n
      sink = sink + fseek(read_unit, 0, 0)
    end do
  end subroutine k_fseek

  subroutine k_ftell(n)
    integer(8), intent(in) :: n
    integer(8) :: i
    do i = 1, n
      sink = sink + ftell(read_unit)
    end do
  end subroutine k_ftell

  subroutine k_getpos(n)
    integer(8), intent(in) :: n
    integer(8) :: i
    do i = 1, n
      sink = sink + getpos(read_unit)
    end do
  end subroutine k_getpos

  subroutine k_flush(n)
    integer(8), intent(in) :: n
    integer(8) :: i
    do i = 1, n
      call flush(write_unit)
      sink = sink + 1
    end do
  end subroutine k_flush

  subroutine k_pxffgetc(n)
    integer(8), intent(in) :: n
    integer(8) :: i
    character :: c
    integer(4) :: ierror
    do i = 1, n
      call pxffgetc(read_unit, c, ierror)
      if (ierror /= 0) rewind (read_unit)
      sink = sink + iachar(c)
    end do
  end subroutine k_pxffgetc

  subroutine k_pxffputc(n)
    integer(8), intent(in) :: n
    integer(8) :: i
    integer(4) :: ierror
    do i = 1, n
      call pxffputc(write_unit, 'y', ierror)
      if (mod(i, 65536_8) == 0) rewind (write_unit)
      sink = sink + ierror
    end do
  end subroutine k_pxffputc

  subroutine k_pxffseek(n)
    integer(8), intent(in) :: n
    integer(8) :: i
    integer(4) :: ierror
    do i = 1, n
      call pxffseek(read_unit, 0, 0, ierror)
      sink = sink + ierror
    end do
  end subroutine k_pxffseek

  subroutine k_pxfftell(n)
    integer(8), intent(in) :: n
    integer(8) :: i
    integer(4) :: offset, ierror
    do i = 1, n
      call pxfftell(read_unit, offset, ierror)
      sink = sink + offset
    end do
  end subroutine k_pxfftell

  subroutine k_pxffileno(n)
    integer(8), intent(in) :: n
    integer(8) :: i
    integer(4) :: fd, ierror
    do i = 1, n
      call pxffileno(read_unit, fd, ierror)
      sink = sink + fd
    end do
  end subroutine k_pxffileno

  subroutine k_isatty(n)
    integer(8), intent(in) :: n
    integer(8) :: i
    do i = 1, n
      if (isatty(read_unit)) sink = sink + 1
    end do
  end subroutine k_isatty

  subroutine k_ttynam(n)
    integer(8), intent(in) :: n
    integer(8) :: i
    character(len=64) :: name
    do i = 1, n
      call ttynam(name, read_unit)
      sink = sink + iachar(name(1:1))
    end do
  end subroutine k_ttynam

  subroutine k_fstat(n)
    integer(8), intent(in) :: n
    integer(8) :: i
    integer(4) :: info(12)
    do i = 1, n
      sink = sink + fstat(read_unit, info) + info(8)
    end do
  end subroutine k_fstat

  subroutine k_pxfgetarg(n)
    integer(8), intent(in) :: n
    integer(8) :: i
    character(len=256) :: value
    integer(4) :: ilen, ierror
    do i = 1, n
      call pxfgetarg(0, value, ilen, ierror)
      sink = sink + ilen
    end do
  end subroutine k_pxfgetarg

  subroutine k_lnblnk_short(n)
    integer(8), intent(in) :: n
    integer(8) :: i
    character(len=32) :: s(4)
    s = [character(len=32) :: 'first name in line', 'second name', 'third', 'fourth name ends']
    do i = 1, n
      sink = sink + lnblnk(s(iand(i, 3_8) + 1))
    end do
  end subroutine k_lnblnk_short

  subroutine k_lnblnk_long(n)
    integer(8), intent(in) :: n
    integer(8) :: i
    character(len=256) :: s(4)
    s(1) = repeat('a', 40)
    s(2) = repeat('b', 41)
    s(3) = repeat('c', 47)
    s(4) = repeat('d', 33)
    do i = 1, n
      sink = sink + lnblnk(s(iand(i, 3_8) + 1))
    end do
  end subroutine k_lnblnk_long

  subroutine k_ran(n)
    integer(8), intent(in) :: n
    integer(8) :: i
    integer(4), save :: seed = 12345
    do i = 1, n
      rsink = rsink + ran(seed)
    end do
  end subroutine k_ran

  subroutine k_listing(n)
    integer(8), intent(in) :: n
    integer(8) :: i, handle
    integer(4) :: length
    type :: file_info
      sequence
      integer(4) :: changed, modified, accessed, length, attributes
      character(len=255) :: name
    end type file_info
    type(file_info) :: info
    do i = 1, n
      handle = FILE_FIRST
      do
        length = getfileinfoqq(list_pattern, info, handle)
        if (length == 0) exit
        sink = sink + info%changed + info%length + info%attributes + length
      end do
      if (handle /= FILE_LAST) stop 'listing failed'
    end do
  end subroutine k_listing

  subroutine k_record_cycle(n)
    integer(8), intent(in) :: n
    integer(8) :: i
    integer(4) :: h, ierror, v
    do i = 1, n
      call pxfstructcreate('stat', h, ierror)
      call pxfintset(h, 'st_mode', int(i, 4), ierror)
      call pxfintset(h, 'st_ctime', int(i, 4), ierror)
      call pxfintget(h, 'st_mode', v, ierror)
      sink = sink + v
      call pxfintget(h, 'st_ctime', v, ierror)
      sink = sink + v
      call pxfstructfree(h, ierror)
    end do
  end subroutine k_record_cycle

  ! A component at the head of the table and one near its end.
  subroutine k_first_comp(n)
    integer(8), intent(in) :: n
    integer(8) :: i
    integer(4) :: v, ierror
    do i = 1, n
      call pxfintget(jstat, 'st_mode', v, ierror)
      sink = sink + v + ierror
    end do
  end subroutine k_first_comp

  subroutine k_last_comp(n)
    integer(8), intent(in) :: n
    integer(8) :: i
    integer(4) :: v, ierror
    do i = 1, n
      call pxfintget(jstat, 'st_ctime', v, ierror)
      sink = sink + v + ierror
    end do
  end subroutine k_last_comp

end module bench_lib

program bench_intrinsics
  use bench_core
  use bench_fixture, only: setup, teardown
  use bench_base
  use bench_lib
  implicit none
  character(len=8), parameter :: zones(2) = [character(len=8) :: 'unset', 'UTC']
  character(len=8), parameter :: zone_case(2) = [character(len=8) :: 'tz_unset', 'tz_utc']
  integer :: z

  call parse_flags()
  call setup()
  call setup_record()

  do z = 1, 2
    call add_pair('idate/' // trim(zone_case(z)), b_idate, k_idate, zones(z))
    call add_pair('getdat/' // trim(zone_case(z)), b_idate, k_getdat, zones(z))
    call add_pair('ltime/' // trim(zone_case(z)), b_ltime, k_ltime, zones(z))
    call add_pair('unpacktimeqq/' // trim(zone_case(z)), b_ltime, k_unpacktimeqq, zones(z))
    call add_pair('itime/' // trim(zone_case(z)), b_itime, k_itime, zones(z))
    call add_pair('gettim/' // trim(zone_case(z)), b_time_values, k_gettim, zones(z))
    call add_pair('secnds/' // trim(zone_case(z)), b_secnds, k_secnds, zones(z))
    call add_pair('date/' // trim(zone_case(z)), b_date, k_date, zones(z))
    call add_pair('clock/' // trim(zone_case(z)), b_clock, k_clock, zones(z))
    call add_pair('fdate/' // trim(zone_case(z)), b_fdate, k_fdate, zones(z))
    call add_pair('ctime/' // trim(zone_case(z)), b_ctime, k_ctime, zones(z))
  end do

  call add_pair('fgetc/file', b_fgetc, k_fgetc)
  call add_pair('fputc/file', b_fputc, k_fputc)
  call add_pair('fseek/file', b_fseek, k_fseek)
  call add_pair('ftell/file', b_ftell, k_ftell)
  call add_pair('getpos/file', b_ftell, k_getpos)
  call add_pair('flush/file', b_flush, k_flush)
  call add_pair('pxffgetc/file', b_fgetc, k_pxffgetc)
  call add_pair('pxffputc/file', b_fputc, k_pxffputc)
  call add_pair('pxffseek/file', b_fseek, k_pxffseek)
  call add_pair('pxfftell/file', b_ftell, k_pxfftell)
  call add_pair('pxffileno/file', b_fnum, k_pxffileno)
  call add_pair('isatty/file', b_isatty, k_isatty)
  call add_pair('ttynam/file', b_ttynam, k_ttynam)
  call add_pair('fstat/file', b_fstat, k_fstat)
  call add_pair('pxfgetarg/program_name', b_getarg, k_pxfgetarg)

  call add_pair('lnblnk/len_32', b_len_trim_short, k_lnblnk_short)
  call add_pair('lnblnk/len_256', b_len_trim_long, k_lnblnk_long)
  call add_pair('ran/real4', b_random, k_ran)
  call add_pair('getfileinfoqq/dir_64', b_listing, k_listing)
  ! The library against itself: base reads the first "stat" component, kavmor the last.
  call add_pair('pxfintget/st_ctime_vs_st_mode', k_first_comp, k_last_comp)
  call add_pair('pxfstruct/create_set_get_free', b_record_cycle, k_record_cycle)

  call run_pairs()
  call teardown()
end program bench_intrinsics
