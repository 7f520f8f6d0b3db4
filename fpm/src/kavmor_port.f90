! SPDX-License-Identifier: MIT
! Explicit interfaces of the UNIX-style, QQ and IEEE routines of kavmor (fpm).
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

  ! The forms for the kinds older code declares (see the generics below).
  private :: getfileinfoqq_h4, getfileinfoqqi8_h4, sortqq_c4, bsearchqq_c4, ctime_t8, &
      gmtime_t8, ltime_t8

  ! The forms a procedure argument may take, where there are only these.
  abstract interface
    subroutine alarm_proc_sub()
      implicit none
    end subroutine alarm_proc_sub
    function alarm_proc_fun()
      implicit none
      integer(4) :: alarm_proc_fun
    end function alarm_proc_fun
    function alarm_external(seconds, procedure)
      integer(4) :: alarm_external
      integer(4), intent(in) :: seconds
      procedure() :: procedure
    end function alarm_external
  end interface

  private :: alarm_sub, alarm_fun, alarm_external

  interface
    ! ---- Call frame: CHARACTER conversion, error state, diagnostics, versions
    !> Copies CHARACTER data without its trailing blanks (code 32 only; a trailing TAB or NUL
    !> stays, leading and interior blanks stay) into a newly allocated NUL-terminated string,
    !> which the caller releases with deallocCstr. A value of only blanks, or a length of 0 or
    !> less, gives an empty string, not a null one. The buffer has 22 spare bytes after the
    !> terminator.
    function allocCstr(chars, length) bind(C, name="allocCstr")
      import
      implicit none
      type(c_ptr) :: allocCstr
      character(kind=c_char), intent(in), dimension(*) :: chars
      integer(c_int64_t), value :: length
    end function allocCstr
    !> Releases a string obtained from allocCstr; a null argument does nothing.
    subroutine deallocCstr(string) bind(C, name="deallocCstr")
      import
      implicit none
      character(kind=c_char), dimension(*) :: string
    end subroutine deallocCstr
    !> Copies a NUL-terminated string into a CHARACTER variable and fills the rest with blanks:
    !> at most min(dest_length, src_length) characters are copied, stopping at the first NUL. A
    !> null source or a src_length of 0 or less fills the variable with blanks. When the variable
    !> is filled completely, the source character just after it is read to tell whether the text
    !> was cut, so the source must be readable for one character more than dest_length in that
    !> case.
    function CstrToFstr(dest, src, dest_length, src_length) bind(C, name="CstrToFstr")
      import
      implicit none
      integer(c_int64_t) :: CstrToFstr
      character(kind=c_char), dimension(*) :: dest
      character(kind=c_char), intent(in), dimension(*) :: src
      integer(c_int64_t), value :: dest_length
      integer(c_int64_t), value :: src_length
    end function CstrToFstr
    !> Returns the error number of the last failing UNIX-style routine that stores one (access,
    !> chdir, chmod, getcwd, rename, unlink, stat and its forms, fgetc, fputc, putc, ftell, and
    !> fseek, which also stores 0 on success). A successful call of the other routines leaves it
    !> unchanged, and it is one process-wide value: with several threads it is whichever was
    !> stored last.
    function ierrno()
      implicit none
      integer(4) :: ierrno
    end function ierrno
    !> Returns the calling thread's current errno, the error number the QQ and most UNIX-style
    !> routines leave after a failure. Read it right after the failing call: later calls may
    !> change it.
    function getlasterror()
      implicit none
      integer(4) :: getlasterror
    end function getlasterror
    !> Returns the calling thread's current errno, as getlasterror does.
    function getlasterrorqq()
      implicit none
      integer(4) :: getlasterrorqq
    end function getlasterrorqq
    !> Prints the error diagnostic *** E - code - message on standard error, with the message of
    !> the library's table for the code (1000 to 1009), and ends the process through exit with
    !> the code as its status; the parent sees its low eight bits (1008 shows as 240). Exit
    !> handlers run. Within the library only code 1008 is raised, by alarm when the process
    !> cannot create threads.
    subroutine zelqo_lib_err(code) bind(C, name="_zelqo_lib_err")
      import
      implicit none
      integer(c_int32_t), value :: code
    end subroutine zelqo_lib_err
    !> Prints the warning diagnostic *** W - code - message on standard error, with the message
    !> of the library's table for the code, sets errno to the code and returns; the process
    !> continues.
    function zelqo_lib_warn(code) bind(C, name="_zelqo_lib_warn")
      import
      implicit none
      integer(c_int32_t) :: zelqo_lib_warn
      integer(c_int32_t), value :: code
    end function zelqo_lib_warn
    !> Stores the library's banner in text: the name Zelqo Fortran portability library, a TAB,
    !> Version and the version number, a TAB, and the build date (for example Dec 18 2023). A
    !> short variable receives the cut banner without any error; a longer one is blank-padded.
    function for_kavmor_version(text)
      implicit none
      integer(4) :: for_kavmor_version
      character(len=*), intent(out) :: text
    end function for_kavmor_version
    !> Stores the Fortran run-time layer's version text in text (blank-padded or cut) and returns
    !> that layer's result; with the gfortran layer shipped with the library the text names the
    !> stand-in run-time and the result is the text's full length.
    function for_tusnel_version(text)
      implicit none
      integer(4) :: for_tusnel_version
      character(len=*), intent(out) :: text
    end function for_tusnel_version
    !> Returns its argument plus one; it exists for other compiled code that links against it.
    function for_getsystemerror_dummy(n) bind(C, name="for_getsystemerror_dummy")
      import
      implicit none
      integer(c_int32_t) :: for_getsystemerror_dummy
      integer(c_int32_t), value :: n
    end function for_getsystemerror_dummy
    ! ---- Files, file status, directories, path names and file search
    !> Tests whether the calling process may access a file in the ways named by mode, using the
    !> real user and group IDs. Letters r (read), w (write) and x (execute) may be combined in
    !> any case and order; blanks are ignored, so a mode of only blanks tests that the file
    !> exists. The mode is checked completely before the file is looked at.
    function access(name, mode)
      implicit none
      integer(4) :: access
      character(len=*), intent(in) :: name
      character(len=*), intent(in) :: mode
    end function access
    !> Makes dir the working directory of the process (of every thread in it).
    function chdir(dir)
      implicit none
      integer(4) :: chdir
      character(len=*), intent(in) :: dir
    end function chdir
    !> Changes a file's permission bits, following symbolic links. mode is either an octal number
    !> (first character a digit; every character 0 to 7; value not 0), which becomes the whole
    !> mode, or one symbolic clause: any of the who letters u, g, o, a, exactly one operator (=
    !> assign, + add, - remove) and any of the permission letters r, w, x, s, t, X. Without a who
    !> letter the clause applies to all three classes but the s letter then has no effect; t and
    !> X are accepted and change nothing. Assignment replaces the whole mode (u=rw gives 0600 and
    !> clears the set-ID and sticky bits); add and remove change the file's current bits. Commas,
    !> a second clause and surrounding text are not accepted.
    function chmod(name, mode)
      implicit none
      integer(4) :: chmod
      character(len=*), intent(in) :: name
      character(len=*), intent(in) :: mode
    end function chmod
    !> Stores the absolute name of the working directory in dir, blank-padded.
    function getcwd(dir)
      implicit none
      integer(4) :: getcwd
      character(len=*), intent(out) :: dir
    end function getcwd
    !> Renames the file from to the name to, replacing an existing file of that name as the
    !> system's rename does. Both names must be on the same file system.
    function rename(from, to)
      implicit none
      integer(4) :: rename
      character(len=*), intent(in) :: from
      character(len=*), intent(in) :: to
    end function rename
    !> Removes the name from the file system; the file itself goes when its last name is removed
    !> and no process has it open. Directories are not removed (use deldirqq).
    function unlink(name)
      implicit none
      integer(4) :: unlink
      character(len=*), intent(in) :: name
    end function unlink
    !> Tells whether the file connected to a Fortran unit is a terminal. Unit 5 is standard input
    !> and unit 6 standard output.
    function isatty(unit)
      implicit none
      logical(4) :: isatty
      integer(4), intent(in) :: unit
    end function isatty
    !> Stores the name of the terminal connected to a Fortran unit (for example /dev/pts/3) in
    !> name, blank-padded; names are reported up to 255 characters. name is filled with blanks
    !> first, so it is blank after any failure.
    subroutine ttynam(name, unit)
      implicit none
      character(len=*), intent(out) :: name
      integer(4), intent(in) :: unit
    end subroutine ttynam
    !> Makes dir the working directory of the process.
    function changedirqq(dir)
      implicit none
      logical(4) :: changedirqq
      character(len=*), intent(in) :: dir
    end function changedirqq
    !> Creates the directory dir with mode 0755, less the bits of the process's umask.
    !> Directories on the way must exist.
    function makedirqq(dir)
      implicit none
      logical(4) :: makedirqq
      character(len=*), intent(in) :: dir
    end function makedirqq
    !> Removes the directory dir, which must be empty.
    function deldirqq(dir)
      implicit none
      logical(4) :: deldirqq
      character(len=*), intent(in) :: dir
    end function deldirqq
    !> Stores the working directory in dir when dir names no drive: its first character must be a
    !> blank or NUL on entry (set dir = ' ' before the call). A dir that begins with any other
    !> character names a drive, which this system does not have, and is left as it was.
    function getdrivedirqq(dir)
      implicit none
      integer(4) :: getdrivedirqq
      character(len=*), intent(inout) :: dir
    end function getdrivedirqq
    !> Would make another drive current; this system has no drives, so it always fails and
    !> ignores its argument.
    function changedriveqq(drive)
      implicit none
      logical(4) :: changedriveqq
      character(len=*), intent(in) :: drive
    end function changedriveqq
    !> Fills result with blanks: this system has no drives to list. A program that declares the
    !> routine itself may also call it as a CHARACTER function.
    subroutine getdrivesqq(result)
      implicit none
      character(len=*), intent(out) :: result
    end subroutine getdrivesqq
    !> Renames the file from to the name to, replacing an existing file of that name as the
    !> system's rename does.
    function renamefileqq(from, to)
      implicit none
      logical(4) :: renamefileqq
      character(len=*), intent(in) :: from
      character(len=*), intent(in) :: to
    end function renamefileqq
    !> Would set a file's desktop attributes (read-only, hidden and so on), which have no
    !> counterpart here; it always fails and leaves the file alone. Use chmod to change
    !> permission bits.
    function setfileaccessqq(name, access)
      implicit none
      logical(4) :: setfileaccessqq
      character(len=*), intent(in) :: name
      integer(4), intent(in) :: access
    end function setfileaccessqq
    !> Sets both the access and the modification time of a file to a packed time (seconds since
    !> 00:00:00 UTC, 1 January 1970, as packtimeqq makes it); -1 sets them to the current time.
    function setfiletimeqq(name, time)
      implicit none
      logical(4) :: setfiletimeqq
      character(len=*), intent(in) :: name
      integer(4), intent(in) :: time
    end function setfiletimeqq
    !> Stores the absolute form of name in fullname, blank-padded. Symbolic links are resolved as
    !> far as the name exists; a name that does not exist (wholly or in part) is completed from
    !> the working directory, with . and .. components removed. A trailing / is kept, and a blank
    !> name gives the working directory followed by /.
    function fullpathqq(name, fullname)
      implicit none
      integer(4) :: fullpathqq
      character(len=*), intent(in) :: name
      character(len=*), intent(out) :: fullname
    end function fullpathqq
    !> Splits the absolute form of path (completed as fullpathqq does) into drive (always blank),
    !> dir (everything up to and including the last /), name (the rest without its extension) and
    !> ext (from the last dot of the name part, dot included). A name part that begins with its
    !> only dot (.profile) or ends in a dot has no extension. All four outputs are filled with
    !> blanks first.
    function splitpathqq(path, drive, dir, name, ext)
      implicit none
      integer(4) :: splitpathqq
      character(len=*), intent(in) :: path
      character(len=*), intent(out) :: drive
      character(len=*), intent(out) :: dir
      character(len=*), intent(out) :: name
      character(len=*), intent(out) :: ext
    end function splitpathqq
    !> The path completion behind fullpathqq and splitpathqq, for C callers: writes the absolute
    !> form of path into out, resolving symbolic links as far as the name exists, completing the
    !> rest from the working directory and removing . and .. components. Names are handled up to
    !> 4096 characters.
    subroutine kavmor_resolve_unix_path(path, out) bind(C, name="__kavmor_resolve_unix_path")
      import
      implicit none
      character(kind=c_char), intent(in), dimension(*) :: path
      character(kind=c_char), dimension(*) :: out
    end subroutine kavmor_resolve_unix_path
    !> Looks for a file of the exact name filename: first in its own directory (the working
    !> directory when filename has no /), then in each directory listed in the environment
    !> variable varname, separated by colons, in order (empty elements are skipped). In the
    !> variable's directories only the part after filename's last / is looked for. path receives
    !> the directory, a / and the name of the first match, for example ./data.txt.
    function findfileqq(filename, varname, path)
      implicit none
      integer(4) :: findfileqq
      character(len=*), intent(in) :: filename
      character(len=*), intent(in) :: varname
      character(len=*), intent(out) :: path
    end function findfileqq
    !> Deletes the regular files whose names match the wildcard part of pattern (after its last
    !> /; same wildcards as getfileinfoqq) in the directory before it, or in the working
    !> directory when pattern has no /. Symbolic links are followed to decide whether an entry is
    !> a regular file; directories, devices and other special files are never deleted. The
    !> working directory is not changed.
    function delfilesqq(pattern)
      implicit none
      integer(4) :: delfilesqq
      character(len=*), intent(in) :: pattern
    end function delfilesqq
    !> The directory search behind findfileqq, for C callers: looks in directory for an entry
    !> named exactly name (no wildcards) and, if there is one, stores directory/name in result.
    function search_path(result, name, directory) bind(C, name="search_path")
      import
      implicit none
      integer(c_int) :: search_path
      character(kind=c_char), dimension(*) :: result
      character(kind=c_char), intent(in), dimension(*) :: name
      character(kind=c_char), intent(in), dimension(*) :: directory
    end function search_path
    ! ---- Calendar dates, times of day, packed times and timers
    !> Returns the local time of day as three numbers in an array.
    subroutine itime(values)
      implicit none
      integer(4), intent(out), dimension(3) :: values
    end subroutine itime
    !> Writes today's local date as text; the form depends on the variable's length: 8 characters
    !> or less give mm/dd/yy (12/18/23), 9 or more give dd-Mon-yy (18-Dec-23) followed by blanks.
    !> A program that declares the routine itself may also call it as a CHARACTER function.
    subroutine date(string)
      implicit none
      character(len=*), intent(out) :: string
    end subroutine date
    !> Writes today's local date as dd-Mon-yyyy (18-Dec-2023): 11 characters, the year by the
    !> rule of idate4. A program that declares the routine itself may also call it as a CHARACTER
    !> function.
    subroutine date4(string)
      implicit none
      character(len=*), intent(out) :: string
    end subroutine date4
    !> Writes today's local date as yyddd: the two-digit year and the day of the year, 001 to 366
    !> (23352 for 18 December 2023). A program that declares the routine itself may also call it
    !> as a CHARACTER function.
    subroutine jdate(string)
      implicit none
      character(len=*), intent(out) :: string
    end subroutine jdate
    !> Writes today's local date as yyyyddd: the full year and the day of the year, 001 to 366
    !> (2023352). A program that declares the routine itself may also call it as a CHARACTER
    !> function.
    subroutine jdate4(string)
      implicit none
      character(len=*), intent(out) :: string
    end subroutine jdate4
    !> Writes the current local date and time as the 24 characters of the C library's ctime text
    !> without its newline, for example Mon Dec 18 09:30:00 2023. A CHARACTER(24) variable takes
    !> it exactly; a program that declares the routine itself may also call it as a CHARACTER
    !> function.
    subroutine fdate(string)
      implicit none
      character(len=*), intent(out) :: string
    end subroutine fdate
    !> Returns the current time value: whole seconds since 00:00:00 UTC, 1 January 1970.
    function time()
      implicit none
      integer(8) :: time
    end function time
    !> Writes the local time of day as hh:mm:ss (8 characters). A program that declares the
    !> routine itself may also call it as a CHARACTER function.
    subroutine clock(string)
      implicit none
      character(len=*), intent(out) :: string
    end subroutine clock
    !> Writes the local time of day as hh:mm:ss (8 characters), as clock does.
    subroutine time2(string)
      implicit none
      character(len=*), intent(out) :: string
    end subroutine time2
    !> Packs a local date and time into a time value, with daylight saving decided by the
    !> time-zone rules. Fields out of range are normalised as the C library's mktime does: month
    !> 13 is January of the next year, day 0 the last day of the previous month.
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
    !> Unpacks a time value into local calendar fields.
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
    !> Returns the processor time the process has used since it started, in seconds. On a machine
    !> with two or more configured processors parts(1) is the user time and parts(2) is 0 (system
    !> time is not included); on a single processor parts(1) and parts(2) are the user and system
    !> times in clock ticks' resolution.
    function etime(parts)
      implicit none
      real(4) :: etime
      real(4), intent(out), dimension(2) :: parts
    end function etime
    !> Returns the wall-clock seconds elapsed since the process started, with sub-second
    !> resolution.
    function dclock()
      implicit none
      real(8) :: dclock
    end function dclock
    !> Returns the wall-clock time in microseconds since 00:00:00 UTC, 1 January 1970.
    subroutine clockx(microseconds)
      implicit none
      real(8), intent(out) :: microseconds
    end subroutine clockx
    !> Reads the wall clock as seconds and microseconds since 00:00:00 UTC, 1 January 1970. The
    !> seconds are cut to 32 bits, so they wrap in 2038; use clockx or rtc for later times.
    function gettimeofday(values, status)
      implicit none
      integer(4) :: gettimeofday
      integer(4), intent(out), dimension(2) :: values
      integer(4), intent(out) :: status
    end function gettimeofday
    !> Returns the current time value, whole seconds since 00:00:00 UTC, 1 January 1970, as
    !> REAL(8).
    function rtc()
      implicit none
      real(8) :: rtc
    end function rtc
    !> Returns the seconds since local midnight, to about a hundredth of a second (REAL(4) keeps
    !> seven digits), minus base. A base of 0.0 gives the time since midnight; passing an earlier
    !> result as base gives the interval since then, correct across one midnight.
    function secnds(base)
      implicit none
      real(4) :: secnds
      real(4), intent(in) :: base
    end function secnds
    !> A second entry point of secnds, with the same behaviour: the seconds since local midnight
    !> minus base.
    function fortran_f_secnds(base) bind(C, name="fortran_f_secnds")
      import
      implicit none
      real(c_float) :: fortran_f_secnds
      real(c_float), intent(in) :: base
    end function fortran_f_secnds
    !> Returns the whole seconds elapsed since the first call of timef in the process; the first
    !> call returns 0.0 and starts the count.
    function timef()
      implicit none
      real(8) :: timef
    end function timef
    ! ---- Environment, identity, process control and unit character I/O
    !> Returns the value of an environment variable. The name ends at its first blank (so 'A B'
    !> looks up A), which lets a blank-padded variable be passed directly.
    subroutine getenv(name, value)
      implicit none
      character(len=*), intent(in) :: name
      character(len=*), intent(out) :: value
    end subroutine getenv
    !> Returns the value of an environment variable and its length. Unlike getenv, the whole name
    !> is used (trailing blanks dropped, interior blanks kept).
    function getenvqq(name, value)
      implicit none
      integer(4) :: getenvqq
      character(len=*), intent(in) :: name
      character(len=*), intent(out) :: value
    end function getenvqq
    !> Sets an environment variable of the process from name=value, replacing an existing value,
    !> or removes the variable when nothing but blanks follows the =. The text is split at its
    !> last =, so a value containing = cannot be set (the name would contain one and is refused).
    function setenvqq(assignment)
      implicit none
      logical(4) :: setenvqq
      character(len=*), intent(in) :: assignment
    end function setenvqq
    !> Returns, one call at a time, the environment variables whose names begin with templ
    !> (case-sensitive; PATH matches PATH, PATHEXT and PATH_INFO). Trailing blanks and NULs and
    !> leading blanks of templ are ignored. A call with a template that differs from the stored
    !> one starts a new scan from the first variable; the same template carries on after the last
    !> match, and once the matches are exhausted keeps returning blanks. To scan again with the
    !> same template, call once with another template in between. Only the stored template's
    !> first characters, as many as the new template has, are compared, so PATH after PATHEXT
    !> carries on the PATHEXT scan. The scan position is process-wide: scans from several threads
    !> disturb each other.
    subroutine scanenv(templ, name, value)
      implicit none
      character(len=*), intent(in) :: templ
      character(len=*), intent(out) :: name
      character(len=*), intent(out) :: value
    end subroutine scanenv
    !> Returns the login name of the real user of the process, from the user database.
    subroutine getlog(name)
      implicit none
      character(len=*), intent(out) :: name
    end subroutine getlog
    !> Returns the process ID of the calling process.
    function getpid()
      implicit none
      integer(4) :: getpid
    end function getpid
    !> Returns the real user ID of the calling process.
    function getuid()
      implicit none
      integer(4) :: getuid
    end function getuid
    !> Returns the real group ID of the calling process.
    function getgid()
      implicit none
      integer(4) :: getgid
    end function getgid
    !> Returns the host name of the machine (up to 255 characters).
    function hostnam(name)
      implicit none
      integer(4) :: hostnam
      character(len=*), intent(out) :: name
    end function hostnam
    !> Returns the host name as hostnam does.
    function hostnm(name)
      implicit none
      integer(4) :: hostnm
      character(len=*), intent(out) :: name
    end function hostnm
    !> Ends the program abnormally through the Fortran run-time library: the message abort:
    !> followed by the given text (its first 240 characters, up to a NUL; trailing blanks are
    !> kept) or by Fortran Abort Called is written to standard error, and the process ends with
    !> SIGABRT.
    subroutine abort(message)
      implicit none
      character(len=*), intent(in), optional :: message
    end subroutine abort
    !> Ends the program through the Fortran run-time library (gfortran's EXIT, which flushes and
    !> closes its units), with the given exit status.
    subroutine exit(status)
      implicit none
      integer(4), intent(in), optional :: status
    end subroutine exit
    !> Runs a command through the shell (/bin/sh -c) and waits for it. The command text is the
    !> shell's to interpret: never build it from untrusted input. Every Fortran unit and the C
    !> library's standard streams are flushed first, so the command's output follows what the
    !> program wrote before it. Because of that flush, never call it from inside the list of a
    !> PRINT, WRITE or READ statement: the flush waits for the unit that statement holds and the
    !> program hangs, as with GNU Fortran's own SYSTEM; assign the result to a variable first.
    function system(command)
      implicit none
      integer(4) :: system
      character(len=*), intent(in) :: command
    end function system
    !> Runs a command through the shell and waits for it. Only whether the shell could be run is
    !> reported, not the command's exit status (use system for that). Every Fortran unit and the
    !> C library's standard streams are flushed first, so the command's output follows what the
    !> program wrote before it. Because of that flush, never call it from inside the list of a
    !> PRINT, WRITE or READ statement: the flush waits for the unit that statement holds and the
    !> program hangs, as with GNU Fortran's own SYSTEM; assign the result to a variable first.
    function systemqq(command)
      implicit none
      logical(4) :: systemqq
      character(len=*), intent(in) :: command
    end function systemqq
    !> Runs a program with arguments through the shell and waits for it: the shell is given the
    !> program name in double quotes, one blank and the arguments as written. The quotes keep
    !> blanks in the program name together, but the shell still expands $, ` and \ inside them
    !> and interprets the arguments, so neither should come from untrusted input. Every Fortran
    !> unit and the C library's standard streams are flushed first, so the command's output
    !> follows what the program wrote before it. Because of that flush, never call it from inside
    !> the list of a PRINT, WRITE or READ statement: the flush waits for the unit that statement
    !> holds and the program hangs, as with GNU Fortran's own SYSTEM; assign the result to a
    !> variable first.
    function runqq(program, arguments)
      implicit none
      integer(2) :: runqq
      character(len=*), intent(in) :: program
      character(len=*), intent(in) :: arguments
    end function runqq
    !> Suspends the calling thread for the given number of whole seconds; a caught signal ends
    !> the wait early.
    subroutine sleep(seconds)
      implicit none
      integer(4), intent(in), optional :: seconds
    end subroutine sleep
    !> Suspends the calling thread for the given number of milliseconds; a caught signal ends the
    !> wait early.
    subroutine sleepqq(milliseconds)
      implicit none
      integer(4), intent(in) :: milliseconds
    end subroutine sleepqq
    !> Writes the bell character (code 7) to the C library's buffered standard output; the
    !> terminal sounds it when that stream is flushed (at the latest when the program ends). The
    !> frequency and duration are ignored.
    subroutine beepqq(frequency, duration)
      implicit none
      integer(4), intent(in), optional :: frequency
      integer(4), intent(in), optional :: duration
    end subroutine beepqq
    !> Registers an error handler and its context with the Fortran run-time library, passing the
    !> four arguments on unchanged. With the gfortran run-time layer the handler and context are
    !> kept, but gfortran itself never calls them, and the previous handler and context are not
    !> written.
    function establishqq(handler, context, prev_handler, prev_context)
      logical(4) :: establishqq
      procedure() :: handler
      type(*), intent(inout) :: context
      type(*), intent(inout) :: prev_handler
      type(*), intent(inout) :: prev_context
    end function establishqq
    !> Does nothing: error modes have no meaning on this system. The argument is accepted and
    !> ignored.
    subroutine seterrormodeqq(prompt)
      implicit none
      logical(4), intent(in), optional :: prompt
    end subroutine seterrormodeqq
    !> Reads the next character from a Fortran unit into the first character of character; the
    !> rest of the variable is left as it was. The unit must be connected for reading
    !> (ACCESS='STREAM' gives byte-exact reads). It mixes freely with formatted READ of the same
    !> unit, also on a pipe or a terminal: the character read is the one after what READ took,
    !> and the end of a record reads as a newline (with the GNU Fortran flavour a formatted
    !> sequential unit that has no position is read through READ's own buffer there, since GNU
    !> Fortran's own FGETC would start after all that READ took in from the file). With the LLVM
    !> Flang flavour every byte of standard input, a pipe or a terminal arrives once and in
    !> order, mixed freely with READ, flush and commands; a last line without a newline ends
    !> without one.
    function fgetc(unit, character)
      implicit none
      integer(4) :: fgetc
      integer(4), intent(in) :: unit
      character(len=*), intent(inout) :: character
    end function fgetc
    !> Reads the next character from standard input (unit 5) into the first character of
    !> character; the rest of the variable is left as it was. It mixes freely with formatted READ
    !> of the same unit, also on a pipe or a terminal: the character read is the one after what
    !> READ took, and the end of a record reads as a newline (with the GNU Fortran flavour a
    !> formatted sequential unit that has no position is read through READ's own buffer there,
    !> since GNU Fortran's own FGETC would start after all that READ took in from the file). With
    !> the LLVM Flang flavour every byte of standard input, a pipe or a terminal arrives once and
    !> in order, mixed freely with READ, flush and commands; a last line without a newline ends
    !> without one.
    function getc(character)
      implicit none
      integer(4) :: getc
      character(len=*), intent(inout) :: character
    end function getc
    !> Writes the first character of character to a Fortran unit; the other characters are not
    !> written. With the LLVM Flang flavour a formatted unit takes characters only at the end of
    !> its file (Flang ends a formatted file after the last data written to it, so a write inside
    !> one would lose the rest): inside, the call fails and the file is left whole. Flang also
    !> ends an open record at CLOSE and REWIND, so characters written since the last newline gain
    !> one there. On a character device (a terminal, /dev/full) each character goes out at once,
    !> so a character the device refuses fails the call that wrote it; on a regular file a
    !> failure to write (a full disk) shows at the next flush or at CLOSE. For byte-exact output
    !> anywhere in a file, open it with ACCESS='STREAM', FORM='UNFORMATTED': there fseek and
    !> fputc work on any byte with both compilers.
    function fputc(unit, character)
      implicit none
      integer(4) :: fputc
      integer(4), intent(in) :: unit
      character(len=*), intent(in) :: character
    end function fputc
    !> Writes the first character of character to standard output (unit 6). With the LLVM Flang
    !> flavour, as fputc on unit 6.
    function putc(character)
      implicit none
      integer(4) :: putc
      character(len=*), intent(in) :: character
    end function putc
    !> Writes out the buffered output of a Fortran unit. A unit opened for reading only has
    !> nothing to write and is left alone: with the LLVM Flang flavour a flush of it would hand
    !> Flang's read buffer over as output and lose or repeat input.
    subroutine flush(unit)
      implicit none
      integer(4), intent(in) :: unit
    end subroutine flush
    !> Returns a Fortran unit's file position in bytes from the start of the file, as INTEGER(4).
    !> For files beyond 2 GiB use ftelli8: the two differ only in the kind of their result, so
    !> the separate name must be called. A scratch unit has a position like any other (0 when
    !> opened).
    function ftell(unit)
      implicit none
      integer(4) :: ftell
      integer(4), intent(in) :: unit
    end function ftell
    !> Returns a Fortran unit's file position in bytes as INTEGER(8). It differs from ftell only
    !> in the kind of its result, so it must be called by this name; assigning ftell's result to
    !> an INTEGER(8) does not widen the range.
    function ftelli8(unit)
      implicit none
      integer(8) :: ftelli8
      integer(4), intent(in) :: unit
    end function ftelli8
    !> Returns a Fortran unit's file position in bytes as the run-time library reports it, as
    !> INTEGER(4). Use getposi8 for positions beyond 2 GiB: the two differ only in the kind of
    !> their result, so the separate name must be called.
    function getpos(unit)
      implicit none
      integer(4) :: getpos
      integer(4), intent(in) :: unit
    end function getpos
    !> Returns a Fortran unit's file position in bytes as INTEGER(8), as the run-time library
    !> reports it. It differs from getpos only in the kind of its result, so it must be called by
    !> this name.
    function getposi8(unit)
      implicit none
      integer(8) :: getposi8
      integer(4), intent(in) :: unit
    end function getposi8
    ! ---- Signals, alarm timer, IEEE exceptions and floating-point control
    !> Sets what a system signal does. With flag negative, handler becomes the signal's handler:
    !> on delivery it is called with one INTEGER(4) argument by reference, the signal number, and
    !> the interrupted code then resumes. Flag 0 restores the default action and flag 1 ignores
    !> the signal; handler may then be omitted. SIGKILL and SIGSTOP cannot be caught or ignored.
    !> The handler's right forms: `subroutine h(signum)` or an INTEGER(4) `function h(signum)`
    !> with `integer(4) :: signum` (any INTENT, no VALUE). The module leaves its interface open,
    !> because compilers compare the INTENT of a stated one and would refuse handlers that are
    !> correct; a handler that declares VALUE receives the address of the number rather than the
    !> number.
    function signal(signum, handler, flag)
      integer(8) :: signal
      integer(4), intent(in) :: signum
      procedure(), optional :: handler
      integer(4), intent(in) :: flag
    end function signal
    !> The dispatcher that signal installs: on delivery it calls the procedure recorded for the
    !> signal with the signal number by reference, and returns. It is exported for the system's
    !> use; programs do not call it.
    subroutine portlib_handler(signum) bind(C, name="portlib_handler")
      import
      implicit none
      integer(c_int), value :: signum
    end subroutine portlib_handler
    !> Sends a system signal to a process (as the system's kill: pid 0 is the caller's process
    !> group, -1 every process the caller may signal).
    function kill(pid, signum)
      implicit none
      integer(4) :: kill
      integer(4), intent(in) :: pid
      integer(4), intent(in) :: signum
    end function kill
    !> Installs handler for a QQ signal number: SIG_INT 2, SIG_ILL 4, SIG_FPE 8, SIG_SEGV 11,
    !> SIG_TERM 15, SIG_USR1 16 (system SIGUSR1), SIG_USR2 17 (SIGUSR2), SIG_RT 20 (real-time
    !> signal 63), SIG_ABRT 22 (SIGABRT). The handler is an INTEGER(4) function or subroutine
    !> whose arguments are VALUE: for SIG_FPE it gets two, 8 and a subcode (FPE_ZERODIVIDE 131,
    !> FPE_OVERFLOW 132, FPE_UNDERFLOW 133, FPE_INEXACT 134, FPE_INVALID 129, or -1 for integer
    !> division and signals sent by a process); for the others one, the QQ number. A signal sent
    !> by a process resumes the program after the handler; a signal the system raised (a fault or
    !> trap) is then passed to the Fortran run-time library, which reports it and ends the
    !> program. The handler may be entered again by the same signal while it runs. Its four right
    !> forms: `subroutine h(signum)` or `integer(4) function h(signum)` with `integer(4), value
    !> :: signum`, and for SIG_FPE `subroutine h(signum, subcode)` or `integer(4) function
    !> h(signum, subcode)` with both arguments `integer(4), value`. Since one routine takes all
    !> four, the module cannot state a single interface and accepts any procedure: a handler
    !> without VALUE takes the number it is given for an address and ends the program with a
    !> segmentation fault at the first signal.
    function signalqq(signum, handler)
      integer(8) :: signalqq
      integer(4), intent(in) :: signum
      procedure() :: handler
    end function signalqq
    !> Sends the system signal of a QQ signal number to the calling process; a handler installed
    !> with signalqq runs before the call returns.
    function raiseqq(signum)
      implicit none
      integer(4) :: raiseqq
      integer(4), intent(in) :: signum
    end function raiseqq
    !> The body of the alarm thread that alarm starts: it waits for an alarm to be armed, waits
    !> out its time and calls its procedure. Exported for the thread library; programs do not
    !> call it.
    function alarm_callback(unused) bind(C, name="alarm_callback")
      import
      implicit none
      type(c_ptr) :: alarm_callback
      type(c_ptr), value :: unused
    end function alarm_callback
    !> Gets, sets or clears the calling thread's IEEE rounding direction, rounding precision and
    !> exception traps, and reports raised exceptions. Each argument's word is its text up to the
    !> first blank, in any case. get direction returns 0 (nearest), 1 (negative), 2 (positive) or
    !> 3 (tozero) and writes that word to out; get precision returns 0 (single), 2 (double) or 3
    !> (extended), and the word; get exception returns the raised exceptions as bits (invalid 1,
    !> division 4, overflow 8, underflow 16, inexact 32) and writes the word in if that exception
    !> is raised, else the first raised one in the order invalid, overflow, division, underflow,
    !> inexact. set direction and set precision take the word in (nearest, tozero, negative,
    !> positive; extended, double, single); set exception makes the exceptions named by in trap
    !> with SIGFPE, which ends the program unless a handler catches it (see ieee_handler), and
    !> clear exception masks them again; clear direction restores nearest and clear precision
    !> extended. clearall clears the raised flags, restores nearest and extended and masks every
    !> exception. Exception words: inexact, division, underflow, overflow, invalid, all (the five
    !> and the denormal operand) and common (invalid, division, overflow and underflow).
    function ieee_flags(action, mode, in, out)
      implicit none
      integer(4) :: ieee_flags
      character(len=*), intent(in) :: action
      character(len=*), intent(in) :: mode
      character(len=*), intent(in) :: in
      character(len=*), intent(out) :: out
    end function ieee_flags
    !> Records handler for an IEEE exception and makes that exception trap (set), masks the trap
    !> and forgets the handler (clear), or returns the recorded handler (get). On a trap the
    !> handler is called with two INTEGER(4) arguments by reference, the signal number 8 and the
    !> exception's code (FPE_INVALID 129, FPE_ZERODIVIDE 131, FPE_OVERFLOW 132, FPE_UNDERFLOW
    !> 133, FPE_INEXACT 134); the program then ends with exit status 9, since it cannot resume
    !> after a trapped exception. Once any set has run, an integer division by zero also ends the
    !> program with status 9. Words may be shortened to a leading part that is not found earlier
    !> in the word list (s is set, inv invalid, but al is refused); exception words are inexact,
    !> division, underflow, overflow, invalid, all (the five and the denormal operand) and common
    !> (invalid, division, overflow and underflow). The handler's right forms: `subroutine
    !> h(signum, code)` or an INTEGER(4) function of the same arguments, both `integer(4)`
    !> without VALUE (any INTENT); with VALUE it receives two addresses rather than the numbers.
    !> The module leaves the interface open for the same reason as signal's.
    function ieee_handler(action, exception, handler)
      integer(8) :: ieee_handler
      character(len=*), intent(in) :: action
      character(len=*), intent(in) :: exception
      procedure(), optional :: handler
    end function ieee_handler
    !> Returns the calling thread's floating-point control word in the 16-bit x87 layout: mask
    !> bits 0x0001 invalid, 0x0002 denormal, 0x0004 zero divide, 0x0008 overflow, 0x0010
    !> underflow, 0x0020 inexact (set: the exception does not trap); precision 0x0300 (0x0000
    !> 24-bit, 0x0200 53-bit, 0x0300 64-bit); rounding 0x0C00 (0x0000 nearest, 0x0400 down,
    !> 0x0800 up, 0x0C00 toward zero); 0x1000 affine infinity.
    subroutine getcontrolfpqq(control)
      implicit none
      integer(2), intent(out) :: control
    end subroutine getcontrolfpqq
    !> Returns the floating-point control word in the 16-bit x87 layout, as getcontrolfpqq does.
    subroutine scwrqq(control)
      implicit none
      integer(2), intent(out) :: control
    end subroutine scwrqq
    !> Sets the calling thread's floating-point control word from the 16-bit x87 layout of
    !> getcontrolfpqq. Every field is replaced at once, so read the word, change the bits wanted
    !> and set it back; the reserved precision 0x0100 means 64-bit, and bits outside the layout
    !> are ignored. Clearing a mask bit makes that exception trap with SIGFPE.
    subroutine setcontrolfpqq(control)
      implicit none
      integer(2), intent(in) :: control
    end subroutine setcontrolfpqq
    !> Sets the floating-point control word from the 16-bit x87 layout, as setcontrolfpqq does.
    subroutine lcwrqq(control)
      implicit none
      integer(2), intent(in) :: control
    end subroutine lcwrqq
    !> Returns the floating-point exceptions raised on the calling thread since the flags were
    !> last cleared, in the x87 status layout: 0x0001 invalid, 0x0002 denormal, 0x0004 zero
    !> divide, 0x0008 overflow, 0x0010 underflow, 0x0020 inexact.
    subroutine getstatusfpqq(status)
      implicit none
      integer(2), intent(out) :: status
    end subroutine getstatusfpqq
    !> Returns the raised floating-point exceptions in the x87 status layout, as getstatusfpqq
    !> does.
    subroutine sswrqq(status)
      implicit none
      integer(2), intent(out) :: status
    end subroutine sswrqq
    !> Clears every raised floating-point exception flag of the calling thread.
    subroutine clearstatusfpqq()
      implicit none
    end subroutine clearstatusfpqq
    !> Prints the default report of a math-library error on standard output: the first length
    !> characters of name (trailing blanks dropped), a colon, a blank and the text of the error
    !> type held in the first INTEGER(4) of record (1 Domain error, 2 Singularity error, 3
    !> Overflow error, 4 Underflow error, 5 Total loss of precision, 6 Partial loss of precision;
    !> any other type prints Unknown error and is set to 0 in the record).
    subroutine matherrqq(name, length, record, code)
      implicit none
      character(len=*), intent(in) :: name
      integer(2), intent(in) :: length
      type(*), intent(inout) :: record
      integer(2), intent(out) :: code
    end subroutine matherrqq
    ! ---- Random numbers, sorting and searching, bit and numeric helpers
    !> Returns a REAL(8) pseudo-random number in [0, 1) after acting on the flag. It draws from
    !> the library's one shared generator, which drand, irand, rand and their twins share and
    !> srand, iranset, ranset and dranset seed; that generator's seed is process-wide and
    !> unlocked.
    function drand(flag)
      implicit none
      real(8) :: drand
      integer(4), intent(in) :: flag
    end function drand
    !> As drand: a REAL(8) pseudo-random number after acting on the flag.
    function drandm(flag)
      implicit none
      real(8) :: drandm
      integer(4), intent(in) :: flag
    end function drandm
    !> Returns an INTEGER(4) pseudo-random number, 0 to 2147483647, after acting on the flag.
    !> Without the flag, the next number is returned reduced modulo 32768 (0 to 32767) and the
    !> seed is left alone. It draws from the library's one shared generator, which drand, irand,
    !> rand and their twins share and srand, iranset, ranset and dranset seed; that generator's
    !> seed is process-wide and unlocked.
    function irand(flag)
      implicit none
      integer(4) :: irand
      integer(4), intent(in), optional :: flag
    end function irand
    !> As irand with the flag present: an INTEGER(4) pseudo-random number after acting on the
    !> flag.
    function irandm(flag)
      implicit none
      integer(4) :: irandm
      integer(4), intent(in) :: flag
    end function irandm
    !> Returns a REAL(4) pseudo-random number in [0, 1) after acting on the flag; without the
    !> flag, the next number of the current sequence. It draws from the library's one shared
    !> generator, which drand, irand, rand and their twins share and srand, iranset, ranset and
    !> dranset seed; that generator's seed is process-wide and unlocked.
    function rand(flag)
      implicit none
      real(4) :: rand
      integer(4), intent(in), optional :: flag
    end function rand
    !> As rand with the flag present: a REAL(4) pseudo-random number after acting on the flag.
    !> Fortran reaches it through kavmor_port as msportlib_random_; C code only through dlsym,
    !> since its name is not a C identifier.
    function msportlib_random_(flag) bind(C, name="$$msportlib$random_")
      import
      implicit none
      real(c_float) :: msportlib_random_
      integer(c_int32_t), intent(in) :: flag
    end function msportlib_random_
    !> Returns the next number of a multiplicative congruential generator (multiplier 48271,
    !> modulus 2^31-1) whose whole state is the caller's seed variable, which is replaced on each
    !> call; callers with separate seed variables do not disturb each other. A seed of 0 or 1 is
    !> never replaced, so it gives the same number on every call (1.0, or about 2.2478E-5); seed
    !> with any other value, for example 12345. The argument is required: a call without it stops
    !> the program with an assertion diagnostic.
    function ran(seed)
      implicit none
      real(4) :: ran
      integer(4), intent(inout) :: seed
    end function ran
    !> Returns the C library's rand() converted to REAL(4): a whole number between 0 and
    !> 2147483647, not scaled to (0, 1). srand seeds it.
    function ranf()
      implicit none
      real(4) :: ranf
    end function ranf
    !> Seeds both the shared generator (of drand, irand and rand) and the C library's rand (of
    !> ranf) with the same seed, making both sequences repeatable.
    subroutine srand(seed)
      implicit none
      integer(4), intent(in) :: seed
    end subroutine srand
    !> Seeds the shared generator with an INTEGER(4) seed.
    subroutine iranset(seed)
      implicit none
      integer(4), intent(in) :: seed
    end subroutine iranset
    !> Seeds the shared generator with a REAL(4) seed truncated toward zero (3.9 seeds with 3,
    !> -3.9 with -3); a value beyond the INTEGER(4) range, or a NaN, seeds with -2147483648.
    subroutine ranset(seed)
      implicit none
      real(4), intent(in) :: seed
    end subroutine ranset
    !> Seeds the shared generator with a REAL(8) seed truncated toward zero, as ranset does.
    subroutine dranset(seed)
      implicit none
      real(8), intent(in) :: seed
    end subroutine dranset
    !> Returns the current seed of the shared generator, which iranset accepts to resume the
    !> sequence.
    subroutine ranget(seed)
      implicit none
      integer(4), intent(out) :: seed
    end subroutine ranget
    !> Returns the current seed of the shared generator, as ranget does.
    subroutine iranget(seed)
      implicit none
      integer(4), intent(out) :: seed
    end subroutine iranget
    !> The adapter that qsort hands to the C library's qsort_r: it calls the Fortran comparison
    !> function with the two element addresses and widens its INTEGER(2) result with its sign.
    !> Exported for that use; programs do not call it.
    function my_wrapper(a, b, compare) bind(C, name="my_wrapper")
      import
      implicit none
      integer(c_int32_t) :: my_wrapper
      type(c_ptr), value :: a
      type(c_ptr), value :: b
      type(c_ptr), value :: compare
    end function my_wrapper
    !> Returns the Bessel function of the first kind of order 0, J0(x), computed in REAL(8) by
    !> the C library and rounded to REAL(4). gfortran's intrinsic BESSEL_J0 computes the same
    !> function.
    function besj0(x)
      implicit none
      real(4) :: besj0
      real(4), intent(in) :: x
    end function besj0
    !> Returns the Bessel function of the first kind of order 1, J1(x), computed in REAL(8) by
    !> the C library and rounded to REAL(4). gfortran's intrinsic BESSEL_J1 computes the same
    !> function.
    function besj1(x)
      implicit none
      real(4) :: besj1
      real(4), intent(in) :: x
    end function besj1
    !> Returns the Bessel function of the first kind of order n, Jn(x), computed in REAL(8) by
    !> the C library and rounded to REAL(4).
    function besjn(n, x)
      implicit none
      real(4) :: besjn
      integer(4), intent(in) :: n
      real(4), intent(in) :: x
    end function besjn
    !> Returns the Bessel function of the second kind of order 0, Y0(x), computed in REAL(8) by
    !> the C library and rounded to REAL(4); an infinite x (of either sign) gives 0.0. For x = 0
    !> the result is minus infinity, for x < 0 a NaN.
    function besy0(x)
      implicit none
      real(4) :: besy0
      real(4), intent(in) :: x
    end function besy0
    !> Returns the Bessel function of the second kind of order 1, Y1(x), computed in REAL(8) by
    !> the C library and rounded to REAL(4); an infinite x (of either sign) gives 0.0. For x = 0
    !> the result is minus infinity, for x < 0 a NaN.
    function besy1(x)
      implicit none
      real(4) :: besy1
      real(4), intent(in) :: x
    end function besy1
    !> Returns the Bessel function of the second kind of order n, Yn(x), computed in REAL(8) by
    !> the C library and rounded to REAL(4); an infinite x gives 0.0.
    function besyn(n, x)
      implicit none
      real(4) :: besyn
      integer(4), intent(in) :: n
      real(4), intent(in) :: x
    end function besyn
    !> Returns the Bessel function of the first kind of order 0, J0(x), computed in REAL(8) by
    !> the C library. gfortran's intrinsic BESSEL_J0 computes the same function.
    function dbesj0(x)
      implicit none
      real(8) :: dbesj0
      real(8), intent(in) :: x
    end function dbesj0
    !> Returns the Bessel function of the first kind of order 1, J1(x), computed in REAL(8) by
    !> the C library. gfortran's intrinsic BESSEL_J1 computes the same function.
    function dbesj1(x)
      implicit none
      real(8) :: dbesj1
      real(8), intent(in) :: x
    end function dbesj1
    !> Returns the Bessel function of the first kind of order n, Jn(x), computed in REAL(8) by
    !> the C library.
    function dbesjn(n, x)
      implicit none
      real(8) :: dbesjn
      integer(4), intent(in) :: n
      real(8), intent(in) :: x
    end function dbesjn
    !> Returns the Bessel function of the second kind of order 0, Y0(x), computed in REAL(8) by
    !> the C library; an infinite x (of either sign) gives 0.0. For x = 0 the result is minus
    !> infinity, for x < 0 a NaN.
    function dbesy0(x)
      implicit none
      real(8) :: dbesy0
      real(8), intent(in) :: x
    end function dbesy0
    !> Returns the Bessel function of the second kind of order 1, Y1(x), computed in REAL(8) by
    !> the C library; an infinite x (of either sign) gives 0.0. For x = 0 the result is minus
    !> infinity, for x < 0 a NaN.
    function dbesy1(x)
      implicit none
      real(8) :: dbesy1
      real(8), intent(in) :: x
    end function dbesy1
    !> Returns the Bessel function of the second kind of order n, Yn(x), computed in REAL(8) by
    !> the C library; an infinite x gives 0.0.
    function dbesyn(n, x)
      implicit none
      real(8) :: dbesyn
      integer(4), intent(in) :: n
      real(8), intent(in) :: x
    end function dbesyn
    !> Shifts an INTEGER(4) left by count bits, shifting in zeros; a count above 31 (or negative)
    !> gives 0. As an external call it cannot be inlined the way gfortran's intrinsic SHIFTL is;
    !> use the intrinsic in hot loops. With use kavmor_port the name shiftl is this routine,
    !> which hides the intrinsic; to call the intrinsic, use the module with an ONLY list that
    !> leaves shiftl out. The intrinsic also requires a count from 0 to 32, where this routine
    !> accepts any count.
    function shiftl(i, count)
      implicit none
      integer(4) :: shiftl
      integer(4), intent(in) :: i
      integer(4), intent(in) :: count
    end function shiftl
    !> Shifts an INTEGER(4) left by count bits, as shiftl does; a count above 31 (or negative)
    !> gives 0. As an external call it cannot be inlined the way gfortran's intrinsic SHIFTL is;
    !> use the intrinsic in hot loops. The intrinsic SHIFTL does the same for counts from 0 to 32
    !> (see shiftl for calling it beside the module).
    function lshift(i, count)
      implicit none
      integer(4) :: lshift
      integer(4), intent(in) :: i
      integer(4), intent(in) :: count
    end function lshift
    !> Shifts an INTEGER(4) right logically by count bits, shifting in zeros (-8 by 1 gives
    !> 2147483644); a count above 31 (or negative) gives 0. As an external call it cannot be
    !> inlined the way gfortran's intrinsic SHIFTR is; use the intrinsic in hot loops. With use
    !> kavmor_port the name shiftr is this routine, which hides the intrinsic; to call the
    !> intrinsic, use the module with an ONLY list that leaves shiftr out. The intrinsic also
    !> requires a count from 0 to 32, where this routine accepts any count.
    function shiftr(i, count)
      implicit none
      integer(4) :: shiftr
      integer(4), intent(in) :: i
      integer(4), intent(in) :: count
    end function shiftr
    !> Shifts an INTEGER(4) right arithmetically by count bits, shifting in copies of the sign
    !> bit (-8 by 1 gives -4); a count above 31 (or negative) gives 0, also for a negative i. As
    !> an external call it cannot be inlined the way gfortran's intrinsic SHIFTA is; use the
    !> intrinsic in hot loops. The intrinsic SHIFTA does the same for counts from 0 to 31.
    function rshift(i, count)
      implicit none
      integer(4) :: rshift
      integer(4), intent(in) :: i
      integer(4), intent(in) :: count
    end function rshift
    !> Returns the upper 64 bits of the 128-bit value i:j (i the upper half) shifted left by
    !> count: count 0 gives i, 64 gives j, above 64 (or negative) gives 0. As an external call it
    !> cannot be inlined the way gfortran's intrinsic DSHIFTL is; use the intrinsic in hot loops.
    !> With use kavmor_port the name dshiftl is this routine, which hides the intrinsic; to call
    !> the intrinsic, use the module with an ONLY list that leaves dshiftl out. The intrinsic
    !> also requires a count from 0 to 64, where this routine accepts any count.
    function dshiftl(i, j, count)
      implicit none
      integer(8) :: dshiftl
      integer(8), intent(in) :: i
      integer(8), intent(in) :: j
      integer(8), intent(in) :: count
    end function dshiftl
    !> Returns the lower 64 bits of the 128-bit value i:j (i the upper half) shifted right by
    !> count: count 0 gives j, 64 gives i, above 64 (or negative) gives 0. As an external call it
    !> cannot be inlined the way gfortran's intrinsic DSHIFTR is; use the intrinsic in hot loops.
    !> With use kavmor_port the name dshiftr is this routine, which hides the intrinsic; to call
    !> the intrinsic, use the module with an ONLY list that leaves dshiftr out. The intrinsic
    !> also requires a count from 0 to 64, where this routine accepts any count.
    function dshiftr(i, j, count)
      implicit none
      integer(8) :: dshiftr
      integer(8), intent(in) :: i
      integer(8), intent(in) :: j
      integer(8), intent(in) :: count
    end function dshiftr
    !> As dshiftl, for C callers that pass the three values by value: the upper 64 bits of i:j
    !> shifted left by count.
    function c_dshiftl(i, j, count) bind(C, name="_dshiftl")
      import
      implicit none
      integer(c_int64_t) :: c_dshiftl
      integer(c_int64_t), value :: i
      integer(c_int64_t), value :: j
      integer(c_int64_t), value :: count
    end function c_dshiftl
    !> As dshiftr, for C callers that pass the three values by value: the lower 64 bits of i:j
    !> shifted right by count.
    function c_dshiftr(i, j, count) bind(C, name="_dshiftr")
      import
      implicit none
      integer(c_int64_t) :: c_dshiftr
      integer(c_int64_t), value :: i
      integer(c_int64_t), value :: j
      integer(c_int64_t), value :: count
    end function c_dshiftr
    !> Returns the bitwise complement of an INTEGER(4). As an external call it cannot be inlined
    !> the way gfortran's intrinsic NOT is; use the intrinsic in hot loops.
    function complint(i)
      implicit none
      integer(4) :: complint
      integer(4), intent(in) :: i
    end function complint
    !> Returns the REAL(4) whose 32 bits are the complement of the 4 bytes of the argument,
    !> whatever their type.
    function complreal(x)
      implicit none
      real(4) :: complreal
      type(*), intent(in) :: x
    end function complreal
    !> Returns the logical complement of a LOGICAL(4) as an integer.
    function compllog(l)
      implicit none
      integer(4) :: compllog
      logical(4), intent(in) :: l
    end function compllog
    !> Merges two words under a mask: the bits of i where mask has ones, those of j where it has
    !> zeros. As an external call it cannot be inlined the way gfortran's intrinsic MERGE_BITS
    !> is; use the intrinsic in hot loops.
    function csmg(i, j, mask)
      implicit none
      integer(4) :: csmg
      integer(4), intent(in) :: i
      integer(4), intent(in) :: j
      integer(4), intent(in) :: mask
    end function csmg
    !> Returns the positive difference of two REAL(4) values. The intrinsic DIM computes the same
    !> and, unlike this external call, can be inlined. With use kavmor_port the name dim is the
    !> library's routine, which hides the intrinsic; use the module with an ONLY list that leaves
    !> dim out to get the intrinsic.
    function dim(x, y)
      implicit none
      real(4) :: dim
      real(4), intent(in) :: x
      real(4), intent(in) :: y
    end function dim
    !> Returns the positive difference of two REAL(8) values. The intrinsic DIM computes the same
    !> and can be inlined. With use kavmor_port the names dim and ddim are the library's
    !> routines, which hide the intrinsics; use the module with an ONLY list that leaves them out
    !> to get the intrinsics.
    function ddim(x, y)
      implicit none
      real(8) :: ddim
      real(8), intent(in) :: x
      real(8), intent(in) :: y
    end function ddim
    !> Returns the positive difference of two INTEGER(2) values: 0 when a is below b, otherwise a
    !> - b in wrapping 16-bit arithmetic (so 32767 and -1 give -32768).
    function iidim(a, b)
      implicit none
      integer(2) :: iidim
      integer(2), intent(in) :: a
      integer(2), intent(in) :: b
    end function iidim
    !> Returns the positive difference of two INTEGER(4) values, testing the wrapped difference:
    !> a - b in 32-bit wrapping arithmetic if that is positive, else 0 (so 2147483647 and -1 give
    !> 0).
    function jdim(a, b)
      implicit none
      integer(4) :: jdim
      integer(4), intent(in) :: a
      integer(4), intent(in) :: b
    end function jdim
    !> Returns the absolute value of an INTEGER(4); the most negative value, which has no
    !> positive counterpart, is returned unchanged. The intrinsic ABS gives the same and can be
    !> inlined.
    function jabs(i)
      implicit none
      integer(4) :: jabs
      integer(4), intent(in) :: i
    end function jabs
    !> Returns the remainder of a divided by b for INTEGER(2) values, with the sign of a
    !> (truncating division, as MOD): -7 and 3 give -1. A divisor of 0 does not trap and gives 0.
    !> For nonzero divisors the intrinsic MOD gives the same and can be inlined.
    function jmod(a, b)
      implicit none
      integer(4) :: jmod
      integer(2), intent(in) :: a
      integer(2), intent(in) :: b
    end function jmod
    !> Returns the largest INTEGER(4); the intrinsic HUGE(0) is a constant the compiler folds.
    function inmax()
      implicit none
      integer(4) :: inmax
    end function inmax
    !> Converts an INTEGER(2) to REAL(4) (exactly). The intrinsics REAL and INT with a KIND
    !> argument do the same inline.
    function ifloati(i)
      implicit none
      real(4) :: ifloati
      integer(2), intent(in) :: i
    end function ifloati
    !> Converts an INTEGER(4) to REAL(4), rounded to the nearest representable value in every
    !> rounding mode. The intrinsics REAL and INT with a KIND argument do the same inline.
    function ifloatj(i)
      implicit none
      real(4) :: ifloatj
      integer(4), intent(in) :: i
    end function ifloatj
    !> Converts an INTEGER(2) to REAL(8) (exactly). The intrinsics REAL and INT with a KIND
    !> argument do the same inline.
    function dfloati(i)
      implicit none
      real(8) :: dfloati
      integer(2), intent(in) :: i
    end function dfloati
    !> Converts an INTEGER(4) to REAL(8) (exactly). The intrinsics REAL and INT with a KIND
    !> argument do the same inline.
    function dfloatj(i)
      implicit none
      real(8) :: dfloatj
      integer(4), intent(in) :: i
    end function dfloatj
    !> Converts an INTEGER(4) to REAL(8) (exactly), as dfloatj does. The intrinsics REAL and INT
    !> with a KIND argument do the same inline.
    function idfloat(i)
      implicit none
      real(8) :: idfloat
      integer(4), intent(in) :: i
    end function idfloat
    !> Converts an INTEGER(8) to REAL(8), rounded to the nearest representable value in every
    !> rounding mode. The intrinsics REAL and INT with a KIND argument do the same inline.
    function dfloatk(i)
      implicit none
      real(8) :: dfloatk
      integer(8), intent(in) :: i
    end function dfloatk
    !> Widens a REAL(4) to REAL(8) (exactly). The intrinsics REAL and INT with a KIND argument do
    !> the same inline.
    function cdfloat(x)
      implicit none
      real(8) :: cdfloat
      real(4), intent(in) :: x
    end function cdfloat
    !> Sign-extends an INTEGER(2) to INTEGER(4). The intrinsics REAL and INT with a KIND argument
    !> do the same inline.
    function long(i)
      implicit none
      integer(4) :: long
      integer(2), intent(in) :: i
    end function long
    !> Returns the low 16 bits of an integer of any kind as an INTEGER(2) (the value modulo
    !> 65536, read as signed).
    function short(i)
      implicit none
      integer(2) :: short
      type(*), intent(in) :: i
    end function short
    !> Returns the low 16 bits of an integer of any kind as an INTEGER(2), as short does.
    function intc(i)
      implicit none
      integer(2) :: intc
      type(*), intent(in) :: i
    end function intc
    !> Returns the position of the last character of string that is not a blank; only the blank
    !> counts (a TAB or NUL is an ordinary character). The intrinsic LEN_TRIM gives the same and
    !> can be inlined.
    function lnblnk(string)
      implicit none
      integer(4) :: lnblnk
      character(len=*), intent(in) :: string
    end function lnblnk
    !> Returns the position of the last occurrence of substring in string. Trailing blanks count
    !> in both arguments (pass trim() to ignore them); an empty substring is found just after the
    !> end of string. The intrinsic INDEX with BACK=.TRUE. does the same for the default kind.
    function rindex(string, substring)
      implicit none
      integer(8) :: rindex
      character(len=*), intent(in) :: string
      character(len=*), intent(in) :: substring
    end function rindex
  end interface

  interface stat
    !> Stores the status of the named file in info(1:12), following symbolic links: 1 device, 2
    !> inode number, 3 mode (file type and permission bits), 4 number of links, 5 owner user ID,
    !> 6 group ID, 7 device ID of a special file, 8 size in bytes, 9 last access, 10 last
    !> modification, 11 last status change (times in seconds since 00:00:00 UTC, 1 January 1970),
    !> 12 preferred I/O block size. Each value is stored as its low 32 bits; elements beyond 12
    !> are left alone. Use stati8 for sizes of 2 GiB and more.
    function stat(name, info)
      implicit none
      integer(4) :: stat
      character(len=*), intent(in) :: name
      integer(4), intent(out), dimension(12) :: info
    end function stat
    !> Stores the status of the named file, following symbolic links, in the INTEGER(8) array
    !> info(1:12), in the element order of stat. Every value is stored whole (mode, user ID and
    !> group ID widened without sign), so files of any size are described.
    function stati8(name, info)
      implicit none
      integer(4) :: stati8
      character(len=*), intent(in) :: name
      integer(8), intent(out), dimension(12) :: info
    end function stati8
  end interface stat

  interface lstat
    !> As stat, but when the name is a symbolic link the link itself is described (its mode has
    !> the link file type and its size is the length of the target's name) rather than the file
    !> it points to.
    function lstat(name, info)
      implicit none
      integer(4) :: lstat
      character(len=*), intent(in) :: name
      integer(4), intent(out), dimension(12) :: info
    end function lstat
    !> As stati8, but a symbolic link is described itself rather than followed.
    function lstati8(name, info)
      implicit none
      integer(4) :: lstati8
      character(len=*), intent(in) :: name
      integer(8), intent(out), dimension(12) :: info
    end function lstati8
  end interface lstat

  interface fstat
    !> As stat, for the file connected to a Fortran unit.
    function fstat(unit, info)
      implicit none
      integer(4) :: fstat
      integer(4), intent(in) :: unit
      integer(4), intent(out), dimension(12) :: info
    end function fstat
    !> As stati8, for the file connected to a Fortran unit.
    function fstati8(unit, info)
      implicit none
      integer(4) :: fstati8
      integer(4), intent(in) :: unit
      integer(8), intent(out), dimension(12) :: info
    end function fstati8
  end interface fstat

  interface getdrivesizeqq
    !> Would report the total and free space of a drive; this system has no drives, so it always
    !> fails and writes nothing.
    function getdrivesizeqq(drive, total, avail)
      implicit none
      logical(4) :: getdrivesizeqq
      character(len=*), intent(in) :: drive
      integer(4) :: total
      integer(4) :: avail
    end function getdrivesizeqq
    !> As getdrivesizeqq, with INTEGER(8) sizes: always fails and writes nothing, since this
    !> system has no drives.
    function getdrivesizeqqi8(drive, total, avail)
      implicit none
      logical(4) :: getdrivesizeqqi8
      character(len=*), intent(in) :: drive
      integer(8) :: total
      integer(8) :: avail
    end function getdrivesizeqqi8
  end interface getdrivesizeqq

  interface getdat
    !> Returns today's local date as numbers.
    subroutine getdat(year, month, day)
      implicit none
      integer(4), intent(out) :: year
      integer(4), intent(out) :: month
      integer(4), intent(out) :: day
    end subroutine getdat
    !> As getdat, into INTEGER(2) variables.
    subroutine getdati2(year, month, day)
      implicit none
      integer(2), intent(out) :: year
      integer(2), intent(out) :: month
      integer(2), intent(out) :: day
    end subroutine getdati2
  end interface getdat

  interface gettim
    !> Returns the local time of day as numbers. The hundredths are truncated, never rounded, so
    !> they stay within 0 to 99 and the second is never carried.
    subroutine gettim(hour, minute, second, hundredths)
      implicit none
      integer(4), intent(out) :: hour
      integer(4), intent(out) :: minute
      integer(4), intent(out) :: second
      integer(4), intent(out) :: hundredths
    end subroutine gettim
    !> As gettim, into INTEGER(2) variables.
    subroutine gettimi2(hour, minute, second, hundredths)
      implicit none
      integer(2), intent(out) :: hour
      integer(2), intent(out) :: minute
      integer(2), intent(out) :: second
      integer(2), intent(out) :: hundredths
    end subroutine gettimi2
  end interface gettim

  interface setdat
    !> Sets the system clock's date, keeping the current local time of day. The arguments are the
    !> C library's own fields, unlike getdat: years since 1900 and months from 0, so 18 December
    !> 2023 is setdat(123, 11, 18). Changing the clock needs privilege (CAP_SYS_TIME) and affects
    !> the whole machine.
    function setdat(year, month, day)
      implicit none
      logical(4) :: setdat
      integer(4), intent(in) :: year
      integer(4), intent(in) :: month
      integer(4), intent(in) :: day
    end function setdat
    !> As setdat, from INTEGER(2) values (years since 1900, month from 0, day).
    function setdati2(year, month, day)
      implicit none
      logical(4) :: setdati2
      integer(2), intent(in) :: year
      integer(2), intent(in) :: month
      integer(2), intent(in) :: day
    end function setdati2
  end interface setdat

  interface settim
    !> Sets the system clock's local time of day, keeping today's date; the new second starts at
    !> 0 nanoseconds. Changing the clock needs privilege and affects the whole machine.
    function settim(hour, minute, second)
      implicit none
      logical(4) :: settim
      integer(4), intent(in) :: hour
      integer(4), intent(in) :: minute
      integer(4), intent(in) :: second
    end function settim
    !> As settim, from INTEGER(2) values.
    function settimi2(hour, minute, second)
      implicit none
      logical(4) :: settimi2
      integer(2), intent(in) :: hour
      integer(2), intent(in) :: minute
      integer(2), intent(in) :: second
    end function settimi2
  end interface settim

  interface idate
    !> Returns today's local day, month and two-digit year in an array.
    subroutine idate(values)
      implicit none
      integer(4), intent(out), dimension(3) :: values
    end subroutine idate
    !> Returns today's local month, day and two-digit year (the year modulo 100: 2023 gives 23).
    subroutine idate1(month, day, year)
      implicit none
      integer(4), intent(out) :: month
      integer(4), intent(out) :: day
      integer(4), intent(out) :: year
    end subroutine idate1
  end interface idate

  interface idate4
    !> Returns today's local month, day and year. The year follows the traditional rule: a
    !> two-digit year of 96 to 99 is returned as it is (96 to 99), every other year as 2000 plus
    !> its last two digits; so 2023 gives 2023 but 1999 and 2099 both give 99.
    subroutine idate4(month, day, year)
      implicit none
      integer(4), intent(out) :: month
      integer(4), intent(out) :: day
      integer(4), intent(out) :: year
    end subroutine idate4
    !> Returns today's local day, month and year in an array, the year by the rule of idate4 (96
    !> to 99 stay two-digit, others are 20yy).
    subroutine f_idate4(values)
      implicit none
      integer(4), intent(out), dimension(3) :: values
    end subroutine f_idate4
  end interface idate4

  interface dtime
    !> Returns the processor time used since the previous call of dtime or dtimer8 (the two share
    !> one snapshot), or since the process started on the first call. On two or more processors
    !> parts(1) holds all processor time (user and system together) and parts(2) is 0; on one
    !> processor they are the user and system parts. The snapshot is process-wide: calls from
    !> several threads at once disturb each other.
    function dtime(parts)
      implicit none
      real(4) :: dtime
      real(4), intent(out), dimension(2) :: parts
    end function dtime
    !> As dtime, in REAL(8): the processor time used since the previous call of dtime or dtimer8.
    function dtimer8(parts)
      implicit none
      real(8) :: dtimer8
      real(8), intent(out), dimension(2) :: parts
    end function dtimer8
  end interface dtime

  interface fseek
    !> Moves a Fortran unit's file position by offset bytes from origin: 0 the start of the file,
    !> 1 the current position, 2 the end. Use it on units opened with ACCESS='STREAM'. With the
    !> LLVM Flang flavour an unformatted stream unit (ACCESS='STREAM', FORM='UNFORMATTED') moves
    !> to any byte, also when it is opened for writing only. A formatted unit opened for reading
    !> only moves too, but Flang has no byte position to set on it: the unit is rewound when the
    !> target is behind it and read forward to the target, so the call costs time in proportion
    !> to the bytes passed over (about 2 ns a byte, 17 microseconds to byte 8000 from the start);
    !> where the program has Flang 21's or a later release's own FSEEK linked in (it calls FSEEK,
    !> FTELL, GETARG, FLUSH ... of Flang's), the unit is moved by it at once instead (under a
    !> microsecond). A target past the end of the file fails before the unit moves. A formatted
    !> unit that can be written moves only to where it already is (a seek to the current position
    !> or, when it is at its end, to the end succeeds); elsewhere the seek fails and the unit
    !> stays where it was. A unit without a position (a pipe) fails. For byte-exact output
    !> anywhere in a file, open it with ACCESS='STREAM', FORM='UNFORMATTED': there fseek and
    !> fputc work on any byte with both compilers.
    function fseek(unit, offset, origin)
      implicit none
      integer(4) :: fseek
      integer(4), intent(in) :: unit
      integer(4), intent(in) :: offset
      integer(4), intent(in) :: origin
    end function fseek
    !> As fseek, with an INTEGER(8) offset for files beyond 2 GiB.
    function fseeki8(unit, offset, origin)
      implicit none
      integer(4) :: fseeki8
      integer(4), intent(in) :: unit
      integer(8), intent(in) :: offset
      integer(4), intent(in) :: origin
    end function fseeki8
  end interface fseek

  interface qsort
    !> Sorts an array in place into the order that a comparison function defines, with the C
    !> library's quicksort. The array may be of any type; count and size describe it in elements
    !> and bytes. The order of equal elements is not kept. A count or size below 1 leaves the
    !> array alone.
    subroutine qsort(array, count, size, compare)
      implicit none
      type(*), intent(inout), dimension(*) :: array
      integer(8), intent(in) :: count
      integer(8), intent(in) :: size
      procedure(integer(2)) :: compare
    end subroutine qsort
    !> As qsort, with an INTEGER(4) count and element size. The order of equal elements is not
    !> kept. A count or size below 1 leaves the array alone.
    subroutine qsort_ii(array, count, size, compare)
      implicit none
      type(*), intent(inout), dimension(*) :: array
      integer(4), intent(in) :: count
      integer(4), intent(in) :: size
      procedure(integer(2)) :: compare
    end subroutine qsort_ii
    !> As qsort, with an INTEGER(4) count and an INTEGER(8) element size. The order of equal
    !> elements is not kept. A count or size below 1 leaves the array alone.
    subroutine qsort_il(array, count, size, compare)
      implicit none
      type(*), intent(inout), dimension(*) :: array
      integer(4), intent(in) :: count
      integer(8), intent(in) :: size
      procedure(integer(2)) :: compare
    end subroutine qsort_il
  end interface qsort

  interface bis
    !> Sets bit number bit (0 is the least significant) of an INTEGER(4) word; a bit number
    !> outside 0 to 31 (negative ones included) changes nothing. As an external call it cannot be
    !> inlined the way gfortran's intrinsic IBSET is; use the intrinsic in hot loops.
    subroutine bis(bit, word)
      implicit none
      integer(4), intent(in) :: bit
      integer(4), intent(inout) :: word
    end subroutine bis
    !> Sets bit number bit of an INTEGER(8) word; a bit number outside 0 to 63 changes nothing.
    !> As an external call it cannot be inlined the way gfortran's intrinsic IBSET is; use the
    !> intrinsic in hot loops.
    subroutine bisi8(bit, word)
      implicit none
      integer(4), intent(in) :: bit
      integer(8), intent(inout) :: word
    end subroutine bisi8
  end interface bis

  interface bic
    !> Clears bit number bit (0 is the least significant) of an INTEGER(4) word; a bit number
    !> outside 0 to 31 changes nothing. As an external call it cannot be inlined the way
    !> gfortran's intrinsic IBCLR is; use the intrinsic in hot loops.
    subroutine bic(bit, word)
      implicit none
      integer(4), intent(in) :: bit
      integer(4), intent(inout) :: word
    end subroutine bic
    !> Clears bit number bit of an INTEGER(8) word; a bit number outside 0 to 63 changes nothing.
    !> As an external call it cannot be inlined the way gfortran's intrinsic IBCLR is; use the
    !> intrinsic in hot loops.
    subroutine bici8(bit, word)
      implicit none
      integer(4), intent(in) :: bit
      integer(8), intent(inout) :: word
    end subroutine bici8
  end interface bic

  interface bit
    !> Tests bit number bit (0 is the least significant) of an INTEGER(4) word. As an external
    !> call it cannot be inlined the way gfortran's intrinsic BTEST is; use the intrinsic in hot
    !> loops.
    function bit(bit_arg, word)
      implicit none
      integer(4) :: bit
      integer(4), intent(in) :: bit_arg
      integer(4), intent(in) :: word
    end function bit
    !> Tests bit number bit of an INTEGER(8) word. As an external call it cannot be inlined the
    !> way gfortran's intrinsic BTEST is; use the intrinsic in hot loops.
    function biti8(bit, word)
      implicit none
      integer(4) :: biti8
      integer(4), intent(in) :: bit
      integer(8), intent(in) :: word
    end function biti8
  end interface bit

  interface alarm
    module procedure alarm_sub, alarm_fun
  end interface alarm

  interface getfileinfoqq
    !> Describes, one call at a time, the entries of a directory whose names match a wildcard
    !> pattern: the part of pattern after its last / (? one character, * any run, everything else
    !> itself, case-sensitive; * also matches . and ..). The directory is the part before the
    !> last /, or the working directory when there is none; a pattern whose only / is its first
    !> character names the root directory. Set handle to FILE_FIRST (-1) for the first call and
    !> call again with the same handle until the result is 0; the handle then holds FILE_LAST
    !> (-2) after a normal end or FILE_ERROR (-3) after an error. Each match is written into
    !> info, a 275-byte record (a SEQUENCE type of five INTEGER(4) and a CHARACTER(255)):
    !> status-change, modification and access times, the length in bytes (low 32 bits), the
    !> attributes (FILE_DIR 16 for a directory, FILE_SYSTEM 4 for a device or FIFO, else
    !> FILE_READONLY 1 when the owner cannot write; plus FILE_HIDDEN 2 when the name begins with
    !> a dot), and the name, blank-padded.
    function getfileinfoqq(pattern, info, handle)
      implicit none
      integer(4) :: getfileinfoqq
      character(len=*), intent(in) :: pattern
      type(*), intent(inout) :: info
      integer(8), intent(inout) :: handle
    end function getfileinfoqq
    module procedure getfileinfoqq_h4
  end interface getfileinfoqq

  interface getfileinfoqqi8
    !> As getfileinfoqq, with the 279-byte record whose file length is an INTEGER(8) at offset 12
    !> (three INTEGER(4) times, an INTEGER(8) length, an INTEGER(4) attributes word, then the
    !> CHARACTER(255) name at offset 24), so files of any size are described whole.
    function getfileinfoqqi8(pattern, info, handle)
      implicit none
      integer(4) :: getfileinfoqqi8
      character(len=*), intent(in) :: pattern
      type(*), intent(inout) :: info
      integer(8), intent(inout) :: handle
    end function getfileinfoqqi8
    module procedure getfileinfoqqi8_h4
  end interface getfileinfoqqi8

  interface sortqq
    !> Sorts an array in place into ascending order. The array is given by its address (loc(a) or
    !> transfer(c_loc(a), 0_8)); declare the array VOLATILE, because the compiler cannot see the
    !> call change it through an address and, optimizing, may keep values it read before the call
    !> (GNU Fortran 12 does, even for a TARGET array). The element kind is given by a type code:
    !> REAL values by IEEE comparison (minus zero equals plus zero), integers as signed numbers,
    !> REAL(16) by sign and magnitude, CHARACTER data byte by byte. The order of equal elements
    !> is not kept.
    subroutine sortqq(array_address, count, type_code)
      implicit none
      integer(8), intent(in) :: array_address
      integer(8), intent(inout) :: count
      integer(4), intent(in) :: type_code
    end subroutine sortqq
    module procedure sortqq_c4
  end interface sortqq

  interface bsearchqq
    !> Searches an array in ascending order (as sortqq leaves it) for an element equal to a key,
    !> by halving. With several equal elements the one found is the first the halving meets, not
    !> necessarily the first in the array. A NaN key is never found.
    function bsearchqq(key_address, array_address, count, type_code)
      implicit none
      integer(4) :: bsearchqq
      integer(8), intent(in) :: key_address
      integer(8), intent(in) :: array_address
      integer(8), intent(in) :: count
      integer(4), intent(in) :: type_code
    end function bsearchqq
    module procedure bsearchqq_c4
  end interface bsearchqq

  interface ctime
    !> Returns the local date and time of a time value as the C library's ctime text, 24
    !> characters followed by a newline: for example Mon Dec 18 09:30:00 2023 and a newline in
    !> position 25. It is a CHARACTER(25) function; use fdate for the current time without the
    !> newline.
    function ctime(time)
      implicit none
      character(len=25) :: ctime
      integer(4), intent(in) :: time
    end function ctime
    module procedure ctime_t8
  end interface ctime

  interface gmtime
    !> Splits a time value into nine UTC fields: seconds (0 to 60), minutes, hours, day of the
    !> month (1 to 31), month (0 to 11), years since 1900, day of the week (0 Sunday), day of the
    !> year (from 0) and the daylight-saving flag (0 in UTC).
    subroutine gmtime(time, fields)
      implicit none
      integer(4), intent(in) :: time
      integer(4), intent(out), dimension(9) :: fields
    end subroutine gmtime
    module procedure gmtime_t8
  end interface gmtime

  interface ltime
    !> Splits a time value into nine local-time fields in the order of gmtime, but the day of the
    !> year counts from 1; the daylight-saving flag is positive when summer time is in force, 0
    !> when not, negative when the system cannot tell.
    subroutine ltime(time, fields)
      implicit none
      integer(4), intent(in) :: time
      integer(4), intent(out), dimension(9) :: fields
    end subroutine ltime
    module procedure ltime_t8
  end interface ltime

contains

  function getfileinfoqq_h4(pattern, info, handle)
    implicit none
    integer(4) :: getfileinfoqq_h4
    character(len=*), intent(in) :: pattern
    type(*), intent(inout) :: info
    integer(4), intent(inout) :: handle
    integer(8) :: handle_
    handle_ = int(handle, 8)
    getfileinfoqq_h4 = getfileinfoqq(pattern, info, handle_)
    if (.not. (handle_ >= -huge(0_4) - 1 .and. handle_ <= huge(0_4))) then
      error stop 'kavmor: getfileinfoqq: the value returned in handle does not fit integer(4)'
    end if
    handle = int(handle_, 4)
  end function getfileinfoqq_h4

  function getfileinfoqqi8_h4(pattern, info, handle)
    implicit none
    integer(4) :: getfileinfoqqi8_h4
    character(len=*), intent(in) :: pattern
    type(*), intent(inout) :: info
    integer(4), intent(inout) :: handle
    integer(8) :: handle_
    handle_ = int(handle, 8)
    getfileinfoqqi8_h4 = getfileinfoqqi8(pattern, info, handle_)
    if (.not. (handle_ >= -huge(0_4) - 1 .and. handle_ <= huge(0_4))) then
      error stop 'kavmor: getfileinfoqqi8: the value returned in handle does not fit integer(4)'
    end if
    handle = int(handle_, 4)
  end function getfileinfoqqi8_h4

  subroutine sortqq_c4(array_address, count, type_code)
    implicit none
    integer(8), intent(in) :: array_address
    integer(4), intent(inout) :: count
    integer(4), intent(in) :: type_code
    integer(8) :: count_
    count_ = int(count, 8)
    call sortqq(array_address, count_, type_code)
    if (.not. (count_ >= -huge(0_4) - 1 .and. count_ <= huge(0_4))) then
      error stop 'kavmor: sortqq: the value returned in count does not fit integer(4)'
    end if
    count = int(count_, 4)
  end subroutine sortqq_c4

  function bsearchqq_c4(key_address, array_address, count, type_code)
    implicit none
    integer(4) :: bsearchqq_c4
    integer(8), intent(in) :: key_address
    integer(8), intent(in) :: array_address
    integer(4), intent(in) :: count
    integer(4), intent(in) :: type_code
    integer(8) :: count_
    count_ = int(count, 8)
    bsearchqq_c4 = bsearchqq(key_address, array_address, count_, type_code)
  end function bsearchqq_c4

  function ctime_t8(time)
    implicit none
    character(len=25) :: ctime_t8
    integer(8), intent(in) :: time
    integer(4) :: time_
    if (.not. (time >= -huge(0_4) - 1 .and. time <= huge(0_4))) then
      error stop 'kavmor: ctime: the value of time does not fit integer(4)'
    end if
    time_ = int(time, 4)
    ctime_t8 = ctime(time_)
  end function ctime_t8

  subroutine gmtime_t8(time, fields)
    implicit none
    integer(8), intent(in) :: time
    integer(4), intent(out), dimension(9) :: fields
    integer(4) :: time_
    if (.not. (time >= -huge(0_4) - 1 .and. time <= huge(0_4))) then
      error stop 'kavmor: gmtime: the value of time does not fit integer(4)'
    end if
    time_ = int(time, 4)
    call gmtime(time_, fields)
  end subroutine gmtime_t8

  subroutine ltime_t8(time, fields)
    implicit none
    integer(8), intent(in) :: time
    integer(4), intent(out), dimension(9) :: fields
    integer(4) :: time_
    if (.not. (time >= -huge(0_4) - 1 .and. time <= huge(0_4))) then
      error stop 'kavmor: ltime: the value of time does not fit integer(4)'
    end if
    time_ = int(time, 4)
    call ltime(time_, fields)
  end subroutine ltime_t8

  function alarm_sub(seconds, procedure)
    implicit none
    integer(4) :: alarm_sub
    integer(4), intent(in) :: seconds
    procedure(alarm_proc_sub) :: procedure
    procedure(alarm_external) :: alarm
    alarm_sub = alarm(seconds, procedure)
  end function alarm_sub

  function alarm_fun(seconds, procedure)
    implicit none
    integer(4) :: alarm_fun
    integer(4), intent(in) :: seconds
    procedure(alarm_proc_fun) :: procedure
    procedure(alarm_external) :: alarm
    alarm_fun = alarm(seconds, procedure)
  end function alarm_fun
end module kavmor_port
