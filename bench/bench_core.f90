! SPDX-License-Identifier: MIT
! The benchmark harness shared by bench_intrinsics (gfortran) and
! bench_flang (LLVM Flang), included by both: Google Benchmark's flags and
! JSON layout, pairs <topic>/<case>/base and /kavmor timed in turns.
! ---- the harness: clocks, flags, filter, pairs, report ----
module bench_core
  use, intrinsic :: iso_c_binding
  implicit none
  private
  public :: runner, add_pair, run_pairs, parse_flags, sink, rsink, c_text

  abstract interface
    subroutine runner(n)
      integer(8), intent(in) :: n
    end subroutine runner
  end interface

  ! Every measured call leaves something here, so no loop can be dropped.
  integer(8), volatile :: sink = 0
  real(8), volatile :: rsink = 0

  type, bind(C) :: timespec
    integer(c_long) :: sec, nsec
  end type timespec

  type :: pair_t
    character(len=64) :: name = ''
    character(len=8) :: tz = ''      ! 'unset', 'UTC', or '' to leave TZ as found
    procedure(runner), pointer, nopass :: base => null()
    procedure(runner), pointer, nopass :: lib => null()
  end type pair_t

  type :: result_t
    character(len=72) :: name = ''
    real(8) :: real_ns = 0, cpu_ns = 0
    integer(8) :: iterations = 0
  end type result_t

  integer, parameter :: kRounds = 7
  integer(c_int), parameter :: kMonotonic = 1, kProcessCpu = 2
  integer(c_int), parameter :: kRegExtended = 1, kRegNoSub = 8

  type(pair_t) :: pairs(160)
  integer :: npairs = 0
  type(result_t) :: results(320)
  integer :: nresults = 0

  ! Flags.
  logical :: json = .false., list_only = .false., have_filter = .false., negate = .false.
  real(8) :: min_time = 0.5d0
  integer(8) :: fixed_calls = 0
  integer(c_int8_t), target :: regex(256)   ! a regex_t, with room to spare

  interface
    integer(c_int) function clock_gettime(clock, ts) bind(C, name='clock_gettime')
      import :: c_int, timespec
      integer(c_int), value :: clock
      type(timespec), intent(out) :: ts
    end function clock_gettime
    integer(c_int) function regcomp(preg, pattern, cflags) bind(C, name='regcomp')
      import :: c_int, c_ptr, c_char
      type(c_ptr), value :: preg
      character(kind=c_char), intent(in) :: pattern(*)
      integer(c_int), value :: cflags
    end function regcomp
    integer(c_int) function regexec(preg, string, nmatch, pmatch, eflags) bind(C, name='regexec')
      import :: c_int, c_ptr, c_char, c_size_t
      type(c_ptr), value :: preg
      character(kind=c_char), intent(in) :: string(*)
      integer(c_size_t), value :: nmatch
      type(c_ptr), value :: pmatch
      integer(c_int), value :: eflags
    end function regexec
    integer(c_int) function setenv(name, value, overwrite) bind(C, name='setenv')
      import :: c_int, c_char
      character(kind=c_char), intent(in) :: name(*), value(*)
      integer(c_int), value :: overwrite
    end function setenv
    integer(c_int) function unsetenv(name) bind(C, name='unsetenv')
      import :: c_int, c_char
      character(kind=c_char), intent(in) :: name(*)
    end function unsetenv
  end interface

contains

  function c_text(s) result(c)
    character(len=*), intent(in) :: s
    character(kind=c_char, len=len_trim(s) + 1) :: c
    c = trim(s) // c_null_char
  end function c_text

  real(8) function now_ns(clock)
    integer(c_int), intent(in) :: clock
    type(timespec) :: ts
    if (clock_gettime(clock, ts) /= 0) ts = timespec(0, 0)
    now_ns = real(ts%sec, 8) * 1d9 + real(ts%nsec, 8)
  end function now_ns

  subroutine add_pair(name, base, lib, tz)
    character(len=*), intent(in) :: name
    procedure(runner) :: base, lib
    character(len=*), intent(in), optional :: tz
    npairs = npairs + 1
    pairs(npairs)%name = name
    pairs(npairs)%base => base
    pairs(npairs)%lib => lib
    if (present(tz)) pairs(npairs)%tz = tz
  end subroutine add_pair

  subroutine usage_error(arg)
    character(len=*), intent(in) :: arg
    write (0, '(3a)') 'bench_intrinsics: unrecognized or malformed flag "', trim(arg), '"'
    stop 1
  end subroutine usage_error

  subroutine parse_flags()
    character(len=1024) :: arg, value
    integer :: i, length, status, eq, ios
    do i = 1, command_argument_count()
      call get_command_argument(i, arg, length, status)
      if (status /= 0) call usage_error(arg)
      eq = index(arg, '=')
      if (eq == 0) call usage_error(arg)
      value = arg(eq + 1:)
      select case (arg(:eq - 1))
      case ('--benchmark_filter')
        have_filter = len_trim(value) > 0 .and. trim(value) /= 'all' .and. trim(value) /= '.'
        if (have_filter) then
          negate = value(1:1) == '-'
          if (negate) value = value(2:)
          if (regcomp(c_loc(regex), c_text(value), ior(kRegExtended, kRegNoSub)) /= 0) &
            call usage_error(arg)
        end if
      case ('--benchmark_format')
        select case (trim(value))
        case ('json')
          json = .true.
        case ('console')
          json = .false.
        case default
          call usage_error(arg)
        end select
      case ('--benchmark_min_time')
        length = len_trim(value)
        if (length == 0) call usage_error(arg)
        if (value(length:length) == 'x') then
          read (value(:length - 1), *, iostat=ios) fixed_calls
          if (ios /= 0 .or. fixed_calls < 1) call usage_error(arg)
        else
          if (value(length:length) == 's') length = length - 1
          read (value(:length), *, iostat=ios) min_time
          if (ios /= 0 .or. min_time <= 0) call usage_error(arg)
        end if
      case ('--benchmark_list_tests')
        list_only = trim(value) == 'true' .or. trim(value) == '1'
      case default
        call usage_error(arg)
      end select
    end do
  end subroutine parse_flags

  logical function selected(name)
    character(len=*), intent(in) :: name
    selected = .true.
    if (.not. have_filter) return
    selected = regexec(c_loc(regex), c_text(name), 0_c_size_t, c_null_ptr, 0_c_int) == 0
    if (negate) selected = .not. selected
  end function selected

  subroutine set_tz(tz)
    character(len=*), intent(in) :: tz
    integer(c_int) :: rc
    select case (trim(tz))
    case ('unset')
      rc = unsetenv(c_text('TZ'))
    case ('')
      rc = 0
    case default
      rc = setenv(c_text('TZ'), c_text(tz), 1_c_int)
    end select
    if (rc /= 0) stop 'cannot set TZ'
  end subroutine set_tz

  ! Wall and processor nanoseconds per call of one batch of n calls.
  subroutine batch(r, n, wall, cpu)
    procedure(runner) :: r
    integer(8), intent(in) :: n
    real(8), intent(out) :: wall, cpu
    real(8) :: w0, c0
    w0 = now_ns(kMonotonic)
    c0 = now_ns(kProcessCpu)
    call r(n)
    cpu = (now_ns(kProcessCpu) - c0) / real(n, 8)
    wall = (now_ns(kMonotonic) - w0) / real(n, 8)
  end subroutine batch

  ! Calls per round: a round of each side takes about min_time / rounds.
  integer(8) function batch_size(r)
    procedure(runner) :: r
    integer(8) :: n
    real(8) :: wall, cpu
    if (fixed_calls > 0) then
      batch_size = fixed_calls
      return
    end if
    n = 1
    do
      call batch(r, n, wall, cpu)
      if (wall * real(n, 8) >= 2d6 .or. n >= 2_8**40) exit
      n = n * 4
    end do
    batch_size = max(1_8, int(min_time * 1d9 / kRounds / max(wall, 1d-3), 8))
  end function batch_size

  real(8) function median(x)
    real(8), intent(in) :: x(:)
    real(8) :: s(size(x)), t
    integer :: i, j
    s = x
    do i = 2, size(s)
      t = s(i)
      j = i - 1
      do while (j >= 1)
        if (s(j) <= t) exit
        s(j + 1) = s(j)
        j = j - 1
      end do
      s(j + 1) = t
    end do
    median = s((size(s) + 1) / 2)
  end function median

  subroutine record(name, walls, cpus, n)
    character(len=*), intent(in) :: name
    real(8), intent(in) :: walls(:), cpus(:)
    integer(8), intent(in) :: n
    nresults = nresults + 1
    results(nresults) = result_t(name, median(walls), median(cpus), n * size(walls))
    if (.not. json) write (*, '(a, t56, f12.1, " ns", f12.1, " ns", i14)') trim(name), &
      results(nresults)%real_ns, results(nresults)%cpu_ns, results(nresults)%iterations
  end subroutine record

  subroutine run_pairs()
    integer :: p, k
    logical :: want_base, want_lib
    integer(8) :: nb, nl
    real(8) :: wb(kRounds), cb(kRounds), wl(kRounds), cl(kRounds)
    character(len=72) :: base_name, lib_name
    if (.not. json .and. .not. list_only) then
      write (*, '(a, t56, a12, 3x, a12, 3x, a14)') 'Benchmark', 'Time', 'CPU', 'Iterations'
      write (*, '(a)') repeat('-', 102)
    end if
    do p = 1, npairs
      base_name = trim(pairs(p)%name) // '/base'
      lib_name = trim(pairs(p)%name) // '/kavmor'
      want_base = selected(trim(base_name))
      want_lib = selected(trim(lib_name))
      if (list_only) then
        if (want_base) write (*, '(a)') trim(base_name)
        if (want_lib) write (*, '(a)') trim(lib_name)
        cycle
      end if
      if (.not. (want_base .or. want_lib)) cycle
      call set_tz(pairs(p)%tz)
      ! Warm both up (first calls read zone files, fill buffers), then size them.
      call pairs(p)%base(1_8)
      call pairs(p)%lib(1_8)
      nb = batch_size(pairs(p)%base)
      nl = batch_size(pairs(p)%lib)
      do k = 1, kRounds
        call batch(pairs(p)%base, nb, wb(k), cb(k))
        call batch(pairs(p)%lib, nl, wl(k), cl(k))
      end do
      if (want_base) call record(trim(base_name), wb, cb, nb)
      if (want_lib) call record(trim(lib_name), wl, cl, nl)
    end do
    if (json .and. .not. list_only) call write_json()
  end subroutine run_pairs

  subroutine write_json()
    integer :: i
    character(len=1024) :: exe
    integer :: length, status
    call get_command_argument(0, exe, length, status)
    write (*, '(a)') '{'
    write (*, '(a)') '  "context": {'
    write (*, '(3a)') '    "executable": "', trim(exe), '",'
    write (*, '(a)') '    "library_build_type": "release",'
    write (*, '(a, i0)') '    "repetitions_per_pair": ', kRounds
    write (*, '(a)') '  },'
    write (*, '(a)') '  "benchmarks": ['
    do i = 1, nresults
      write (*, '(a)') '    {'
      write (*, '(3a)') '      "name": "', trim(results(i)%name), '",'
      write (*, '(3a)') '      "run_name": "', trim(results(i)%name), '",'
      write (*, '(a)') '      "run_type": "iteration",'
      write (*, '(a)') '      "repetitions": 1,'
      write (*, '(a, i0, a)') '      "iterations": ', results(i)%iterations, ','
      write (*, '(a, es16.9, a)') '      "real_time": ', results(i)%real_ns, ','
      write (*, '(a, es16.9, a)') '      "cpu_time": ', results(i)%cpu_ns, ','
      write (*, '(a)') '      "time_unit": "ns"'
      if (i < nresults) then
        write (*, '(a)') '    },'
      else
        write (*, '(a)') '    }'
      end if
    end do
    write (*, '(a)') '  ]'
    write (*, '(a)') '}'
  end subroutine write_json

end module bench_core
