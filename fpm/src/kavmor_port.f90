! Explicit interfaces of the UNIX-style, QQ and IEEE routines of kavmor.
! Generated from catalogue/kavmor.json by catalogue/generate.py.
module kavmor_port
  use, intrinsic :: iso_c_binding
  implicit none
  private :: c_int, c_short, c_long, c_long_long, c_signed_char, c_size_t, c_int8_t, &
      c_int16_t, c_int32_t, c_int64_t, c_intptr_t, c_float, c_double, c_long_double, &
      c_char, c_bool, c_null_char, c_ptr, c_funptr, c_null_ptr, c_null_funptr, c_loc, &
      c_funloc, c_f_pointer, c_f_procpointer, c_associated, c_sizeof

  ! attribute bits of the file information record of getfileinfoqq and getfileinfoqqi8
  integer(4), parameter :: FILE_NORMAL = 0
  integer(4), parameter :: FILE_READONLY = 1
  integer(4), parameter :: FILE_HIDDEN = 2
  integer(4), parameter :: FILE_SYSTEM = 4
  integer(4), parameter :: FILE_DIR = 16

  ! listing handle values of getfileinfoqq and getfileinfoqqi8: first call, normal end, error end
  integer(8), parameter :: FILE_FIRST = -1
  integer(8), parameter :: FILE_LAST = -2
  integer(8), parameter :: FILE_ERROR = -3

  ! IEEE exception codes of ieee_handler procedures, also the SIGFPE subcodes of signalqq handlers
  integer(4), parameter :: FPE_INVALID = 129
  integer(4), parameter :: FPE_ZERODIVIDE = 131
  integer(4), parameter :: FPE_OVERFLOW = 132
  integer(4), parameter :: FPE_UNDERFLOW = 133
  integer(4), parameter :: FPE_INEXACT = 134

  ! QQ signal numbers of signalqq and raiseqq (SIG_RT stands for real-time signal 63)
  integer(4), parameter :: SIG_INT = 2
  integer(4), parameter :: SIG_ILL = 4
  integer(4), parameter :: SIG_FPE = 8
  integer(4), parameter :: SIG_SEGV = 11
  integer(4), parameter :: SIG_TERM = 15
  integer(4), parameter :: SIG_USR1 = 16
  integer(4), parameter :: SIG_USR2 = 17
  integer(4), parameter :: SIG_RT = 20
  integer(4), parameter :: SIG_ABRT = 22

  ! QQ floating-point control word of getcontrolfpqq and setcontrolfpqq: exception mask bits (set = masked), the precision, rounding and infinity-control fields (FPCW_MCW_*) and each of their values
  integer(2), parameter :: FPCW_INVALID = 1
  integer(2), parameter :: FPCW_DENORMAL = 2
  integer(2), parameter :: FPCW_ZERODIVIDE = 4
  integer(2), parameter :: FPCW_OVERFLOW = 8
  integer(2), parameter :: FPCW_UNDERFLOW = 16
  integer(2), parameter :: FPCW_INEXACT = 32
  integer(2), parameter :: FPCW_MCW_EM = 63
  integer(2), parameter :: FPCW_MCW_PC = 768
  integer(2), parameter :: FPCW_24 = 0
  integer(2), parameter :: FPCW_53 = 512
  integer(2), parameter :: FPCW_64 = 768
  integer(2), parameter :: FPCW_MCW_RC = 3072
  integer(2), parameter :: FPCW_NEAR = 0
  integer(2), parameter :: FPCW_DOWN = 1024
  integer(2), parameter :: FPCW_UP = 2048
  integer(2), parameter :: FPCW_CHOP = 3072
  integer(2), parameter :: FPCW_MCW_IC = 4096
  integer(2), parameter :: FPCW_PROJECTIVE = 0
  integer(2), parameter :: FPCW_AFFINE = 4096

  ! QQ floating-point status word of getstatusfpqq: exception bits (set = raised since the last clearstatusfpqq)
  integer(2), parameter :: FPSW_INVALID = 1
  integer(2), parameter :: FPSW_DENORMAL = 2
  integer(2), parameter :: FPSW_ZERODIVIDE = 4
  integer(2), parameter :: FPSW_OVERFLOW = 8
  integer(2), parameter :: FPSW_UNDERFLOW = 16
  integer(2), parameter :: FPSW_INEXACT = 32
  integer(2), parameter :: FPSW_MSW_EM = 63

  ! element type codes of sortqq and bsearchqq
  integer(4), parameter :: SRT_REAL4 = 65536
  integer(4), parameter :: SRT_REAL8 = 131072
  integer(4), parameter :: SRT_INT1 = 196608
  integer(4), parameter :: SRT_INT2 = 262144
  integer(4), parameter :: SRT_INT4 = 327680
  integer(4), parameter :: SRT_INT8 = 393216
  integer(4), parameter :: SRT_REAL16 = 524288

  ! File information record of getfileinfoqq: 275 bytes, no padding.
  type :: fileinfoqq
    sequence
    integer(4) :: changed
    integer(4) :: modified
    integer(4) :: accessed
    integer(4) :: length
    integer(4) :: attributes
    character(len=255) :: name
  end type fileinfoqq

  ! File information record of getfileinfoqqi8: 279 bytes, no padding. Fortran aligns an INTEGER(8) component to 8 bytes, so the 64-bit length at offset 12 is held as two INTEGER(4) halves, low half first: transfer(info%length, 0_8) is the length.
  type :: fileinfoqqi8
    sequence
    integer(4) :: changed
    integer(4) :: modified
    integer(4) :: accessed
    integer(4), dimension(2) :: length
    integer(4) :: attributes
    character(len=255) :: name
  end type fileinfoqqi8

  interface
    ! ---- Call frame: CHARACTER conversion, error state, diagnostics, versions
    function allocCstr(chars, length) bind(C, name="allocCstr")
      import
      implicit none
      type(c_ptr) :: allocCstr
      character(kind=c_char), intent(in), dimension(*) :: chars
      integer(c_int64_t), value :: length
    end function allocCstr
    subroutine deallocCstr(string) bind(C, name="deallocCstr")
      import
      implicit none
      character(kind=c_char), dimension(*) :: string
    end subroutine deallocCstr
    function CstrToFstr(dest, src, dest_length, src_length) bind(C, name="CstrToFstr")
      import
      implicit none
      integer(c_int64_t) :: CstrToFstr
      character(kind=c_char), dimension(*) :: dest
      character(kind=c_char), intent(in), dimension(*) :: src
      integer(c_int64_t), value :: dest_length
      integer(c_int64_t), value :: src_length
    end function CstrToFstr
    function ierrno()
      implicit none
      integer(4) :: ierrno
    end function ierrno
    function getlasterror()
      implicit none
      integer(4) :: getlasterror
    end function getlasterror
    function getlasterrorqq()
      implicit none
      integer(4) :: getlasterrorqq
    end function getlasterrorqq
    subroutine zelqo_lib_err(code) bind(C, name="_zelqo_lib_err")
      import
      implicit none
      integer(c_int32_t), value :: code
    end subroutine zelqo_lib_err
    function zelqo_lib_warn(code) bind(C, name="_zelqo_lib_warn")
      import
      implicit none
      integer(c_int32_t) :: zelqo_lib_warn
      integer(c_int32_t), value :: code
    end function zelqo_lib_warn
    function for_kavmor_version(text)
      implicit none
      integer(4) :: for_kavmor_version
      character(len=*), intent(out) :: text
    end function for_kavmor_version
    function for_tusnel_version(text)
      implicit none
      integer(4) :: for_tusnel_version
      character(len=*), intent(out) :: text
    end function for_tusnel_version
    function for_getsystemerror_dummy(n) bind(C, name="for_getsystemerror_dummy")
      import
      implicit none
      integer(c_int32_t) :: for_getsystemerror_dummy
      integer(c_int32_t), value :: n
    end function for_getsystemerror_dummy
    ! ---- Files, file status, directories, path names and file search
    function access(name, mode)
      implicit none
      integer(4) :: access
      character(len=*), intent(in) :: name
      character(len=*), intent(in) :: mode
    end function access
    function chdir(dir)
      implicit none
      integer(4) :: chdir
      character(len=*), intent(in) :: dir
    end function chdir
    function chmod(name, mode)
      implicit none
      integer(4) :: chmod
      character(len=*), intent(in) :: name
      character(len=*), intent(in) :: mode
    end function chmod
    function getcwd(dir)
      implicit none
      integer(4) :: getcwd
      character(len=*), intent(out) :: dir
    end function getcwd
    function rename(from, to)
      implicit none
      integer(4) :: rename
      character(len=*), intent(in) :: from
      character(len=*), intent(in) :: to
    end function rename
    function unlink(name)
      implicit none
      integer(4) :: unlink
      character(len=*), intent(in) :: name
    end function unlink
    function isatty(unit)
      implicit none
      logical(4) :: isatty
      integer(4), intent(in) :: unit
    end function isatty
    subroutine ttynam(name, unit)
      implicit none
      character(len=*), intent(out) :: name
      integer(4), intent(in) :: unit
    end subroutine ttynam
    function changedirqq(dir)
      implicit none
      logical(4) :: changedirqq
      character(len=*), intent(in) :: dir
    end function changedirqq
    function makedirqq(dir)
      implicit none
      logical(4) :: makedirqq
      character(len=*), intent(in) :: dir
    end function makedirqq
    function deldirqq(dir)
      implicit none
      logical(4) :: deldirqq
      character(len=*), intent(in) :: dir
    end function deldirqq
    function getdrivedirqq(dir)
      implicit none
      integer(4) :: getdrivedirqq
      character(len=*), intent(inout) :: dir
    end function getdrivedirqq
    function changedriveqq(drive)
      implicit none
      logical(4) :: changedriveqq
      character(len=*), intent(in) :: drive
    end function changedriveqq
    subroutine getdrivesqq(result)
      implicit none
      character(len=*), intent(out) :: result
    end subroutine getdrivesqq
    function renamefileqq(from, to)
      implicit none
      logical(4) :: renamefileqq
      character(len=*), intent(in) :: from
      character(len=*), intent(in) :: to
    end function renamefileqq
    function setfileaccessqq(name, access)
      implicit none
      logical(4) :: setfileaccessqq
      character(len=*), intent(in) :: name
      integer(4), intent(in) :: access
    end function setfileaccessqq
    function setfiletimeqq(name, time)
      implicit none
      logical(4) :: setfiletimeqq
      character(len=*), intent(in) :: name
      integer(4), intent(in) :: time
    end function setfiletimeqq
    function fullpathqq(name, fullname)
      implicit none
      integer(4) :: fullpathqq
      character(len=*), intent(in) :: name
      character(len=*), intent(out) :: fullname
    end function fullpathqq
    function splitpathqq(path, drive, dir, name, ext)
      implicit none
      integer(4) :: splitpathqq
      character(len=*), intent(in) :: path
      character(len=*), intent(out) :: drive
      character(len=*), intent(out) :: dir
      character(len=*), intent(out) :: name
      character(len=*), intent(out) :: ext
    end function splitpathqq
    subroutine kavmor_resolve_unix_path(path, out) bind(C, name="__kavmor_resolve_unix_path")
      import
      implicit none
      character(kind=c_char), intent(in), dimension(*) :: path
      character(kind=c_char), dimension(*) :: out
    end subroutine kavmor_resolve_unix_path
    function findfileqq(filename, varname, path)
      implicit none
      integer(4) :: findfileqq
      character(len=*), intent(in) :: filename
      character(len=*), intent(in) :: varname
      character(len=*), intent(out) :: path
    end function findfileqq
    function getfileinfoqq(pattern, info, handle)
      implicit none
      integer(4) :: getfileinfoqq
      character(len=*), intent(in) :: pattern
      type(*), intent(inout) :: info
      integer(8), intent(inout) :: handle
    end function getfileinfoqq
    function getfileinfoqqi8(pattern, info, handle)
      implicit none
      integer(4) :: getfileinfoqqi8
      character(len=*), intent(in) :: pattern
      type(*), intent(inout) :: info
      integer(8), intent(inout) :: handle
    end function getfileinfoqqi8
    function delfilesqq(pattern)
      implicit none
      integer(4) :: delfilesqq
      character(len=*), intent(in) :: pattern
    end function delfilesqq
    function search_path(result, name, directory) bind(C, name="search_path")
      import
      implicit none
      integer(c_int) :: search_path
      character(kind=c_char), dimension(*) :: result
      character(kind=c_char), intent(in), dimension(*) :: name
      character(kind=c_char), intent(in), dimension(*) :: directory
    end function search_path
    ! ---- Calendar dates, times of day, packed times and timers
    subroutine itime(values)
      implicit none
      integer(4), intent(out), dimension(3) :: values
    end subroutine itime
    subroutine date(string)
      implicit none
      character(len=*), intent(out) :: string
    end subroutine date
    subroutine date4(string)
      implicit none
      character(len=*), intent(out) :: string
    end subroutine date4
    subroutine jdate(string)
      implicit none
      character(len=*), intent(out) :: string
    end subroutine jdate
    subroutine jdate4(string)
      implicit none
      character(len=*), intent(out) :: string
    end subroutine jdate4
    subroutine fdate(string)
      implicit none
      character(len=*), intent(out) :: string
    end subroutine fdate
    function time()
      implicit none
      integer(8) :: time
    end function time
    subroutine clock(string)
      implicit none
      character(len=*), intent(out) :: string
    end subroutine clock
    subroutine time2(string)
      implicit none
      character(len=*), intent(out) :: string
    end subroutine time2
    function ctime(time)
      implicit none
      character(len=25) :: ctime
      integer(4), intent(in) :: time
    end function ctime
    subroutine gmtime(time, fields)
      implicit none
      integer(4), intent(in) :: time
      integer(4), intent(out), dimension(9) :: fields
    end subroutine gmtime
    subroutine ltime(time, fields)
      implicit none
      integer(4), intent(in) :: time
      integer(4), intent(out), dimension(9) :: fields
    end subroutine ltime
    subroutine packtimeqq(packed, year, month, day, hour, minute, second)
      implicit none
      integer(4), intent(out) :: packed
      integer(2), intent(in) :: year
      integer(2), intent(in) :: month
      integer(2), intent(in) :: day
      integer(2), intent(in) :: hour
      integer(2), intent(in) :: minute
      integer(2), intent(in) :: second
    end subroutine packtimeqq
    subroutine unpacktimeqq(packed, year, month, day, hour, minute, second)
      implicit none
      integer(4), intent(in) :: packed
      integer(2), intent(out) :: year
      integer(2), intent(out) :: month
      integer(2), intent(out) :: day
      integer(2), intent(out) :: hour
      integer(2), intent(out) :: minute
      integer(2), intent(out) :: second
    end subroutine unpacktimeqq
    function etime(parts)
      implicit none
      real(4) :: etime
      real(4), intent(out), dimension(2) :: parts
    end function etime
    function dclock()
      implicit none
      real(8) :: dclock
    end function dclock
    subroutine clockx(microseconds)
      implicit none
      real(8), intent(out) :: microseconds
    end subroutine clockx
    function gettimeofday(values, status)
      implicit none
      integer(4) :: gettimeofday
      integer(4), intent(out), dimension(2) :: values
      integer(4), intent(out) :: status
    end function gettimeofday
    function rtc()
      implicit none
      real(8) :: rtc
    end function rtc
    function secnds(base)
      implicit none
      real(4) :: secnds
      real(4), intent(in) :: base
    end function secnds
    function fortran_f_secnds(base) bind(C, name="fortran_f_secnds")
      import
      implicit none
      real(c_float) :: fortran_f_secnds
      real(c_float), intent(in) :: base
    end function fortran_f_secnds
    function timef()
      implicit none
      real(8) :: timef
    end function timef
    ! ---- Environment, identity, process control and unit character I/O
    subroutine getenv(name, value)
      implicit none
      character(len=*), intent(in) :: name
      character(len=*), intent(out) :: value
    end subroutine getenv
    function getenvqq(name, value)
      implicit none
      integer(4) :: getenvqq
      character(len=*), intent(in) :: name
      character(len=*), intent(out) :: value
    end function getenvqq
    function setenvqq(assignment)
      implicit none
      logical(4) :: setenvqq
      character(len=*), intent(in) :: assignment
    end function setenvqq
    subroutine scanenv(templ, name, value)
      implicit none
      character(len=*), intent(in) :: templ
      character(len=*), intent(out) :: name
      character(len=*), intent(out) :: value
    end subroutine scanenv
    subroutine getlog(name)
      implicit none
      character(len=*), intent(out) :: name
    end subroutine getlog
    function getpid()
      implicit none
      integer(4) :: getpid
    end function getpid
    function getuid()
      implicit none
      integer(4) :: getuid
    end function getuid
    function getgid()
      implicit none
      integer(4) :: getgid
    end function getgid
    function hostnam(name)
      implicit none
      integer(4) :: hostnam
      character(len=*), intent(out) :: name
    end function hostnam
    function hostnm(name)
      implicit none
      integer(4) :: hostnm
      character(len=*), intent(out) :: name
    end function hostnm
    subroutine abort(message)
      implicit none
      character(len=*), intent(in), optional :: message
    end subroutine abort
    subroutine exit(status)
      implicit none
      integer(4), intent(in), optional :: status
    end subroutine exit
    function system(command)
      implicit none
      integer(4) :: system
      character(len=*), intent(in) :: command
    end function system
    function systemqq(command)
      implicit none
      logical(4) :: systemqq
      character(len=*), intent(in) :: command
    end function systemqq
    function runqq(program, arguments)
      implicit none
      integer(2) :: runqq
      character(len=*), intent(in) :: program
      character(len=*), intent(in) :: arguments
    end function runqq
    subroutine sleep(seconds)
      implicit none
      integer(4), intent(in), optional :: seconds
    end subroutine sleep
    subroutine sleepqq(milliseconds)
      implicit none
      integer(4), intent(in) :: milliseconds
    end subroutine sleepqq
    subroutine beepqq(frequency, duration)
      implicit none
      integer(4), intent(in), optional :: frequency
      integer(4), intent(in), optional :: duration
    end subroutine beepqq
    function establishqq(handler, context, prev_handler, prev_context)
      logical(4) :: establishqq
      procedure() :: handler
      type(*), intent(inout) :: context
      type(*), intent(inout) :: prev_handler
      type(*), intent(inout) :: prev_context
    end function establishqq
    subroutine seterrormodeqq(prompt)
      implicit none
      logical(4), intent(in), optional :: prompt
    end subroutine seterrormodeqq
    function fgetc(unit, character)
      implicit none
      integer(4) :: fgetc
      integer(4), intent(in) :: unit
      character(len=*), intent(inout) :: character
    end function fgetc
    function getc(character)
      implicit none
      integer(4) :: getc
      character(len=*), intent(inout) :: character
    end function getc
    function fputc(unit, character)
      implicit none
      integer(4) :: fputc
      integer(4), intent(in) :: unit
      character(len=*), intent(in) :: character
    end function fputc
    function putc(character)
      implicit none
      integer(4) :: putc
      character(len=*), intent(in) :: character
    end function putc
    subroutine flush(unit)
      implicit none
      integer(4), intent(in) :: unit
    end subroutine flush
    function ftell(unit)
      implicit none
      integer(4) :: ftell
      integer(4), intent(in) :: unit
    end function ftell
    function ftelli8(unit)
      implicit none
      integer(8) :: ftelli8
      integer(4), intent(in) :: unit
    end function ftelli8
    function getpos(unit)
      implicit none
      integer(4) :: getpos
      integer(4), intent(in) :: unit
    end function getpos
    function getposi8(unit)
      implicit none
      integer(8) :: getposi8
      integer(4), intent(in) :: unit
    end function getposi8
    ! ---- Signals, alarm timer, IEEE exceptions and floating-point control
    function signal(signum, handler, flag)
      integer(8) :: signal
      integer(4), intent(in) :: signum
      procedure(), optional :: handler
      integer(4), intent(in) :: flag
    end function signal
    subroutine portlib_handler(signum) bind(C, name="portlib_handler")
      import
      implicit none
      integer(c_int), value :: signum
    end subroutine portlib_handler
    function kill(pid, signum)
      implicit none
      integer(4) :: kill
      integer(4), intent(in) :: pid
      integer(4), intent(in) :: signum
    end function kill
    function signalqq(signum, handler)
      integer(8) :: signalqq
      integer(4), intent(in) :: signum
      procedure() :: handler
    end function signalqq
    function raiseqq(signum)
      implicit none
      integer(4) :: raiseqq
      integer(4), intent(in) :: signum
    end function raiseqq
    function alarm(seconds, procedure)
      integer(4) :: alarm
      integer(4), intent(in) :: seconds
      procedure() :: procedure
    end function alarm
    function alarm_callback(unused) bind(C, name="alarm_callback")
      import
      implicit none
      type(c_ptr) :: alarm_callback
      type(c_ptr), value :: unused
    end function alarm_callback
    function ieee_flags(action, mode, in, out)
      implicit none
      integer(4) :: ieee_flags
      character(len=*), intent(in) :: action
      character(len=*), intent(in) :: mode
      character(len=*), intent(in) :: in
      character(len=*), intent(out) :: out
    end function ieee_flags
    function ieee_handler(action, exception, handler)
      integer(8) :: ieee_handler
      character(len=*), intent(in) :: action
      character(len=*), intent(in) :: exception
      procedure(), optional :: handler
    end function ieee_handler
    subroutine getcontrolfpqq(control)
      implicit none
      integer(2), intent(out) :: control
    end subroutine getcontrolfpqq
    subroutine scwrqq(control)
      implicit none
      integer(2), intent(out) :: control
    end subroutine scwrqq
    subroutine setcontrolfpqq(control)
      implicit none
      integer(2), intent(in) :: control
    end subroutine setcontrolfpqq
    subroutine lcwrqq(control)
      implicit none
      integer(2), intent(in) :: control
    end subroutine lcwrqq
    subroutine getstatusfpqq(status)
      implicit none
      integer(2), intent(out) :: status
    end subroutine getstatusfpqq
    subroutine sswrqq(status)
      implicit none
      integer(2), intent(out) :: status
    end subroutine sswrqq
    subroutine clearstatusfpqq()
      implicit none
    end subroutine clearstatusfpqq
    subroutine matherrqq(name, length, record, code)
      implicit none
      character(len=*), intent(in) :: name
      integer(2), intent(in) :: length
      type(*), intent(inout) :: record
      integer(2), intent(out) :: code
    end subroutine matherrqq
    ! ---- Random numbers, sorting and searching, bit and numeric helpers
    function drand(flag)
      implicit none
      real(8) :: drand
      integer(4), intent(in) :: flag
    end function drand
    function drandm(flag)
      implicit none
      real(8) :: drandm
      integer(4), intent(in) :: flag
    end function drandm
    function irand(flag)
      implicit none
      integer(4) :: irand
      integer(4), intent(in), optional :: flag
    end function irand
    function irandm(flag)
      implicit none
      integer(4) :: irandm
      integer(4), intent(in) :: flag
    end function irandm
    function rand(flag)
      implicit none
      real(4) :: rand
      integer(4), intent(in), optional :: flag
    end function rand
    function msportlib_random_(flag) bind(C, name="$$msportlib$random_")
      import
      implicit none
      real(c_float) :: msportlib_random_
      integer(c_int32_t), intent(in) :: flag
    end function msportlib_random_
    function ran(seed)
      implicit none
      real(4) :: ran
      integer(4), intent(inout) :: seed
    end function ran
    function ranf()
      implicit none
      real(4) :: ranf
    end function ranf
    subroutine srand(seed)
      implicit none
      integer(4), intent(in) :: seed
    end subroutine srand
    subroutine iranset(seed)
      implicit none
      integer(4), intent(in) :: seed
    end subroutine iranset
    subroutine ranset(seed)
      implicit none
      real(4), intent(in) :: seed
    end subroutine ranset
    subroutine dranset(seed)
      implicit none
      real(8), intent(in) :: seed
    end subroutine dranset
    subroutine ranget(seed)
      implicit none
      integer(4), intent(out) :: seed
    end subroutine ranget
    subroutine iranget(seed)
      implicit none
      integer(4), intent(out) :: seed
    end subroutine iranget
    function my_wrapper(a, b, compare) bind(C, name="my_wrapper")
      import
      implicit none
      integer(c_int32_t) :: my_wrapper
      type(c_ptr), value :: a
      type(c_ptr), value :: b
      type(c_ptr), value :: compare
    end function my_wrapper
    subroutine sortqq(array_address, count, type_code)
      implicit none
      integer(8), intent(in) :: array_address
      integer(8), intent(inout) :: count
      integer(4), intent(in) :: type_code
    end subroutine sortqq
    function bsearchqq(key_address, array_address, count, type_code)
      implicit none
      integer(4) :: bsearchqq
      integer(8), intent(in) :: key_address
      integer(8), intent(in) :: array_address
      integer(8), intent(in) :: count
      integer(4), intent(in) :: type_code
    end function bsearchqq
    function besj0(x)
      implicit none
      real(4) :: besj0
      real(4), intent(in) :: x
    end function besj0
    function besj1(x)
      implicit none
      real(4) :: besj1
      real(4), intent(in) :: x
    end function besj1
    function besjn(n, x)
      implicit none
      real(4) :: besjn
      integer(4), intent(in) :: n
      real(4), intent(in) :: x
    end function besjn
    function besy0(x)
      implicit none
      real(4) :: besy0
      real(4), intent(in) :: x
    end function besy0
    function besy1(x)
      implicit none
      real(4) :: besy1
      real(4), intent(in) :: x
    end function besy1
    function besyn(n, x)
      implicit none
      real(4) :: besyn
      integer(4), intent(in) :: n
      real(4), intent(in) :: x
    end function besyn
    function dbesj0(x)
      implicit none
      real(8) :: dbesj0
      real(8), intent(in) :: x
    end function dbesj0
    function dbesj1(x)
      implicit none
      real(8) :: dbesj1
      real(8), intent(in) :: x
    end function dbesj1
    function dbesjn(n, x)
      implicit none
      real(8) :: dbesjn
      integer(4), intent(in) :: n
      real(8), intent(in) :: x
    end function dbesjn
    function dbesy0(x)
      implicit none
      real(8) :: dbesy0
      real(8), intent(in) :: x
    end function dbesy0
    function dbesy1(x)
      implicit none
      real(8) :: dbesy1
      real(8), intent(in) :: x
    end function dbesy1
    function dbesyn(n, x)
      implicit none
      real(8) :: dbesyn
      integer(4), intent(in) :: n
      real(8), intent(in) :: x
    end function dbesyn
    function shiftl(i, count)
      implicit none
      integer(4) :: shiftl
      integer(4), intent(in) :: i
      integer(4), intent(in) :: count
    end function shiftl
    function lshift(i, count)
      implicit none
      integer(4) :: lshift
      integer(4), intent(in) :: i
      integer(4), intent(in) :: count
    end function lshift
    function shiftr(i, count)
      implicit none
      integer(4) :: shiftr
      integer(4), intent(in) :: i
      integer(4), intent(in) :: count
    end function shiftr
    function rshift(i, count)
      implicit none
      integer(4) :: rshift
      integer(4), intent(in) :: i
      integer(4), intent(in) :: count
    end function rshift
    function dshiftl(i, j, count)
      implicit none
      integer(8) :: dshiftl
      integer(8), intent(in) :: i
      integer(8), intent(in) :: j
      integer(8), intent(in) :: count
    end function dshiftl
    function dshiftr(i, j, count)
      implicit none
      integer(8) :: dshiftr
      integer(8), intent(in) :: i
      integer(8), intent(in) :: j
      integer(8), intent(in) :: count
    end function dshiftr
    function c_dshiftl(i, j, count) bind(C, name="_dshiftl")
      import
      implicit none
      integer(c_int64_t) :: c_dshiftl
      integer(c_int64_t), value :: i
      integer(c_int64_t), value :: j
      integer(c_int64_t), value :: count
    end function c_dshiftl
    function c_dshiftr(i, j, count) bind(C, name="_dshiftr")
      import
      implicit none
      integer(c_int64_t) :: c_dshiftr
      integer(c_int64_t), value :: i
      integer(c_int64_t), value :: j
      integer(c_int64_t), value :: count
    end function c_dshiftr
    function complint(i)
      implicit none
      integer(4) :: complint
      integer(4), intent(in) :: i
    end function complint
    function complreal(x)
      implicit none
      real(4) :: complreal
      type(*), intent(in) :: x
    end function complreal
    function compllog(l)
      implicit none
      integer(4) :: compllog
      logical(4), intent(in) :: l
    end function compllog
    function csmg(i, j, mask)
      implicit none
      integer(4) :: csmg
      integer(4), intent(in) :: i
      integer(4), intent(in) :: j
      integer(4), intent(in) :: mask
    end function csmg
    function dim(x, y)
      implicit none
      real(4) :: dim
      real(4), intent(in) :: x
      real(4), intent(in) :: y
    end function dim
    function ddim(x, y)
      implicit none
      real(8) :: ddim
      real(8), intent(in) :: x
      real(8), intent(in) :: y
    end function ddim
    function iidim(a, b)
      implicit none
      integer(2) :: iidim
      integer(2), intent(in) :: a
      integer(2), intent(in) :: b
    end function iidim
    function jdim(a, b)
      implicit none
      integer(4) :: jdim
      integer(4), intent(in) :: a
      integer(4), intent(in) :: b
    end function jdim
    function jabs(i)
      implicit none
      integer(4) :: jabs
      integer(4), intent(in) :: i
    end function jabs
    function jmod(a, b)
      implicit none
      integer(4) :: jmod
      integer(2), intent(in) :: a
      integer(2), intent(in) :: b
    end function jmod
    function inmax()
      implicit none
      integer(4) :: inmax
    end function inmax
    function ifloati(i)
      implicit none
      real(4) :: ifloati
      integer(2), intent(in) :: i
    end function ifloati
    function ifloatj(i)
      implicit none
      real(4) :: ifloatj
      integer(4), intent(in) :: i
    end function ifloatj
    function dfloati(i)
      implicit none
      real(8) :: dfloati
      integer(2), intent(in) :: i
    end function dfloati
    function dfloatj(i)
      implicit none
      real(8) :: dfloatj
      integer(4), intent(in) :: i
    end function dfloatj
    function idfloat(i)
      implicit none
      real(8) :: idfloat
      integer(4), intent(in) :: i
    end function idfloat
    function dfloatk(i)
      implicit none
      real(8) :: dfloatk
      integer(8), intent(in) :: i
    end function dfloatk
    function cdfloat(x)
      implicit none
      real(8) :: cdfloat
      real(4), intent(in) :: x
    end function cdfloat
    function long(i)
      implicit none
      integer(4) :: long
      integer(2), intent(in) :: i
    end function long
    function short(i)
      implicit none
      integer(2) :: short
      type(*), intent(in) :: i
    end function short
    function intc(i)
      implicit none
      integer(2) :: intc
      type(*), intent(in) :: i
    end function intc
    function lnblnk(string)
      implicit none
      integer(4) :: lnblnk
      character(len=*), intent(in) :: string
    end function lnblnk
    function rindex(string, substring)
      implicit none
      integer(8) :: rindex
      character(len=*), intent(in) :: string
      character(len=*), intent(in) :: substring
    end function rindex
  end interface

  interface stat
    function stat(name, info)
      implicit none
      integer(4) :: stat
      character(len=*), intent(in) :: name
      integer(4), intent(out), dimension(12) :: info
    end function stat
    function stati8(name, info)
      implicit none
      integer(4) :: stati8
      character(len=*), intent(in) :: name
      integer(8), intent(out), dimension(12) :: info
    end function stati8
  end interface stat

  interface lstat
    function lstat(name, info)
      implicit none
      integer(4) :: lstat
      character(len=*), intent(in) :: name
      integer(4), intent(out), dimension(12) :: info
    end function lstat
    function lstati8(name, info)
      implicit none
      integer(4) :: lstati8
      character(len=*), intent(in) :: name
      integer(8), intent(out), dimension(12) :: info
    end function lstati8
  end interface lstat

  interface fstat
    function fstat(unit, info)
      implicit none
      integer(4) :: fstat
      integer(4), intent(in) :: unit
      integer(4), intent(out), dimension(12) :: info
    end function fstat
    function fstati8(unit, info)
      implicit none
      integer(4) :: fstati8
      integer(4), intent(in) :: unit
      integer(8), intent(out), dimension(12) :: info
    end function fstati8
  end interface fstat

  interface getdrivesizeqq
    function getdrivesizeqq(drive, total, avail)
      implicit none
      logical(4) :: getdrivesizeqq
      character(len=*), intent(in) :: drive
      integer(4) :: total
      integer(4) :: avail
    end function getdrivesizeqq
    function getdrivesizeqqi8(drive, total, avail)
      implicit none
      logical(4) :: getdrivesizeqqi8
      character(len=*), intent(in) :: drive
      integer(8) :: total
      integer(8) :: avail
    end function getdrivesizeqqi8
  end interface getdrivesizeqq

  interface getdat
    subroutine getdat(year, month, day)
      implicit none
      integer(4), intent(out) :: year
      integer(4), intent(out) :: month
      integer(4), intent(out) :: day
    end subroutine getdat
    subroutine getdati2(year, month, day)
      implicit none
      integer(2), intent(out) :: year
      integer(2), intent(out) :: month
      integer(2), intent(out) :: day
    end subroutine getdati2
  end interface getdat

  interface gettim
    subroutine gettim(hour, minute, second, hundredths)
      implicit none
      integer(4), intent(out) :: hour
      integer(4), intent(out) :: minute
      integer(4), intent(out) :: second
      integer(4), intent(out) :: hundredths
    end subroutine gettim
    subroutine gettimi2(hour, minute, second, hundredths)
      implicit none
      integer(2), intent(out) :: hour
      integer(2), intent(out) :: minute
      integer(2), intent(out) :: second
      integer(2), intent(out) :: hundredths
    end subroutine gettimi2
  end interface gettim

  interface setdat
    function setdat(year, month, day)
      implicit none
      logical(4) :: setdat
      integer(4), intent(in) :: year
      integer(4), intent(in) :: month
      integer(4), intent(in) :: day
    end function setdat
    function setdati2(year, month, day)
      implicit none
      logical(4) :: setdati2
      integer(2), intent(in) :: year
      integer(2), intent(in) :: month
      integer(2), intent(in) :: day
    end function setdati2
  end interface setdat

  interface settim
    function settim(hour, minute, second)
      implicit none
      logical(4) :: settim
      integer(4), intent(in) :: hour
      integer(4), intent(in) :: minute
      integer(4), intent(in) :: second
    end function settim
    function settimi2(hour, minute, second)
      implicit none
      logical(4) :: settimi2
      integer(2), intent(in) :: hour
      integer(2), intent(in) :: minute
      integer(2), intent(in) :: second
    end function settimi2
  end interface settim

  interface idate
    subroutine idate(values)
      implicit none
      integer(4), intent(out), dimension(3) :: values
    end subroutine idate
    subroutine idate1(month, day, year)
      implicit none
      integer(4), intent(out) :: month
      integer(4), intent(out) :: day
      integer(4), intent(out) :: year
    end subroutine idate1
  end interface idate

  interface idate4
    subroutine idate4(month, day, year)
      implicit none
      integer(4), intent(out) :: month
      integer(4), intent(out) :: day
      integer(4), intent(out) :: year
    end subroutine idate4
    subroutine f_idate4(values)
      implicit none
      integer(4), intent(out), dimension(3) :: values
    end subroutine f_idate4
  end interface idate4

  interface dtime
    function dtime(parts)
      implicit none
      real(4) :: dtime
      real(4), intent(out), dimension(2) :: parts
    end function dtime
    function dtimer8(parts)
      implicit none
      real(8) :: dtimer8
      real(8), intent(out), dimension(2) :: parts
    end function dtimer8
  end interface dtime

  interface fseek
    function fseek(unit, offset, origin)
      implicit none
      integer(4) :: fseek
      integer(4), intent(in) :: unit
      integer(4), intent(in) :: offset
      integer(4), intent(in) :: origin
    end function fseek
    function fseeki8(unit, offset, origin)
      implicit none
      integer(4) :: fseeki8
      integer(4), intent(in) :: unit
      integer(8), intent(in) :: offset
      integer(4), intent(in) :: origin
    end function fseeki8
  end interface fseek

  interface qsort
    subroutine qsort(array, count, size, compare)
      implicit none
      type(*), intent(inout), dimension(*) :: array
      integer(8), intent(in) :: count
      integer(8), intent(in) :: size
      procedure(integer(2)) :: compare
    end subroutine qsort
    subroutine qsort_ii(array, count, size, compare)
      implicit none
      type(*), intent(inout), dimension(*) :: array
      integer(4), intent(in) :: count
      integer(4), intent(in) :: size
      procedure(integer(2)) :: compare
    end subroutine qsort_ii
    subroutine qsort_il(array, count, size, compare)
      implicit none
      type(*), intent(inout), dimension(*) :: array
      integer(4), intent(in) :: count
      integer(8), intent(in) :: size
      procedure(integer(2)) :: compare
    end subroutine qsort_il
  end interface qsort

  interface bis
    subroutine bis(bit, word)
      implicit none
      integer(4), intent(in) :: bit
      integer(4), intent(inout) :: word
    end subroutine bis
    subroutine bisi8(bit, word)
      implicit none
      integer(4), intent(in) :: bit
      integer(8), intent(inout) :: word
    end subroutine bisi8
  end interface bis

  interface bic
    subroutine bic(bit, word)
      implicit none
      integer(4), intent(in) :: bit
      integer(4), intent(inout) :: word
    end subroutine bic
    subroutine bici8(bit, word)
      implicit none
      integer(4), intent(in) :: bit
      integer(8), intent(inout) :: word
    end subroutine bici8
  end interface bic

  interface bit
    function bit(bit_arg, word)
      implicit none
      integer(4) :: bit
      integer(4), intent(in) :: bit_arg
      integer(4), intent(in) :: word
    end function bit
    function biti8(bit, word)
      implicit none
      integer(4) :: biti8
      integer(4), intent(in) :: bit
      integer(8), intent(in) :: word
    end function biti8
  end interface bit
end module kavmor_port
