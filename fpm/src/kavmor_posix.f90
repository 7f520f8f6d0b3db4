! SPDX-License-Identifier: MIT
! Explicit interfaces of the POSIX binding of kavmor, and its named constants (fpm).
! Generated from catalogue/kavmor.json by catalogue/generate.py.
module kavmor_posix
  use, intrinsic :: iso_c_binding
  implicit none
  private :: c_int, c_short, c_long, c_long_long, c_signed_char, c_size_t, c_int8_t, &
      c_int16_t, c_int32_t, c_int64_t, c_intptr_t, c_float, c_double, c_long_double, &
      c_char, c_bool, c_null_char, c_ptr, c_funptr, c_null_ptr, c_null_funptr, c_loc, &
      c_funloc, c_f_pointer, c_f_procpointer, c_associated, c_sizeof

  ! named constants of the binding (pxfconst)
  integer(4), parameter :: SIGHUP = 1
  integer(4), parameter :: SIGQUIT = 3
  integer(4), parameter :: SIGTRAP = 5
  integer(4), parameter :: SIGIOT = 6
  integer(4), parameter :: SIGBUS = 7
  integer(4), parameter :: SIGKILL = 9
  integer(4), parameter :: SIGUSR1 = 10
  integer(4), parameter :: SIGUSR2 = 12
  integer(4), parameter :: SIGPIPE = 13
  integer(4), parameter :: SIGALRM = 14
  integer(4), parameter :: SIGSTKFLT = 16
  integer(4), parameter :: SIGCLD = 17
  integer(4), parameter :: SIGCHLD = 17
  integer(4), parameter :: SIGCONT = 18
  integer(4), parameter :: SIGSTOP = 19
  integer(4), parameter :: SIGTSTP = 20
  integer(4), parameter :: SIGTTIN = 21
  integer(4), parameter :: SIGTTOU = 22
  integer(4), parameter :: SIGURG = 23
  integer(4), parameter :: SIGXCPU = 24
  integer(4), parameter :: SIGXFSZ = 25
  integer(4), parameter :: SIGVTALRM = 26
  integer(4), parameter :: SIGPROF = 27
  integer(4), parameter :: SIGWINCH = 28
  integer(4), parameter :: SIGPOLL = 29
  integer(4), parameter :: SIGIO = 29
  integer(4), parameter :: SIGPWR = 30
  integer(4), parameter :: SIGSYS = 31
  integer(4), parameter :: SIGUNUSED = 31
  integer(4), parameter :: SA_NODEFER = 1073741824
  integer(4), parameter :: SA_NOMASK = 1073741824
  integer(4), parameter :: SA_NOCLDSTOP = 1
  integer(4), parameter :: SA_ONESHOT = -2147483647 - 1
  integer(4), parameter :: SA_RESETHAND = -2147483647 - 1
  integer(4), parameter :: SA_RESTART = 268435456
  integer(4), parameter :: SIG_UNBLOCK = 1
  integer(4), parameter :: SIG_SETMASK = 2
  integer(4), parameter :: SIG_BLOCK = 0
  integer(4), parameter :: PXF_NSIG = 65
  integer(4), parameter :: SYS_NMLN = 65
  integer(4), parameter :: PXF_SC_ARG_MAX = 0
  integer(4), parameter :: PXF_SC_CHILD_MAX = 1
  integer(4), parameter :: PXF_SC_CLK_TCK = 2
  integer(4), parameter :: PXF_SC_STREAM_MAX = 5
  integer(4), parameter :: PXF_SC_TZNAME_MAX = 6
  integer(4), parameter :: PXF_SC_OPEN_MAX = 4
  integer(4), parameter :: PXF_SC_JOB_CONTROL = 7
  integer(4), parameter :: PXF_SC_SAVED_IDS = 8
  integer(4), parameter :: PXF_SC_VERSION = 29
  integer(4), parameter :: PXF_SC_BC_BASE_MAX = 36
  integer(4), parameter :: PXF_SC_BC_DIM_MAX = 37
  integer(4), parameter :: PXF_SC_BC_SCALE_MAX = 38
  integer(4), parameter :: PXF_SC_BC_STRING_MAX = 39
  integer(4), parameter :: PXF_SC_COLL_WEIGHTS_MAX = 40
  integer(4), parameter :: PXF_SC_EXPR_NEST_MAX = 42
  integer(4), parameter :: PXF_SC_LINE_MAX = 43
  integer(4), parameter :: PXF_SC_RE_DUP_MAX = 44
  integer(4), parameter :: PXF_SC_2_VERSION = 46
  integer(4), parameter :: PXF_SC_2_C_DEV = 48
  integer(4), parameter :: PXF_SC_2_FORT_DEV = 49
  integer(4), parameter :: PXF_SC_2_FORT_RUN = 50
  integer(4), parameter :: PXF_SC_2_LOCALEDEF = 52
  integer(4), parameter :: PXF_SC_2_SW_DEV = 51
  integer(4), parameter :: PXF_SC_PAGESIZE = 30
  integer(4), parameter :: PXF_SC_PAGE_SIZE = 30
  integer(4), parameter :: PXF_SC_PHYS_PAGES = 85
  integer(4), parameter :: PXF_SC_AVPHYS_PAGES = 86
  integer(4), parameter :: O_RDONLY = 0
  integer(4), parameter :: O_WRONLY = 1
  integer(4), parameter :: O_RDWR = 2
  integer(4), parameter :: O_CREAT = 64
  integer(4), parameter :: O_EXCL = 128
  integer(4), parameter :: O_NOCTTY = 256
  integer(4), parameter :: O_TRUNC = 512
  integer(4), parameter :: O_APPEND = 1024
  integer(4), parameter :: O_NONBLOCK = 2048
  integer(4), parameter :: O_NDELAY = 2048
  integer(4), parameter :: O_SYNC = 1052672
  integer(4), parameter :: O_NOFOLLOW = 131072
  integer(4), parameter :: O_DIRECTORY = 65536
  integer(4), parameter :: O_LARGEFILE = 0
  integer(4), parameter :: S_IRWXU = 448
  integer(4), parameter :: S_IREAD = 256
  integer(4), parameter :: S_IRUSR = 256
  integer(4), parameter :: S_IWUSR = 128
  integer(4), parameter :: S_IWRITE = 128
  integer(4), parameter :: S_IXUSR = 64
  integer(4), parameter :: S_IEXEC = 64
  integer(4), parameter :: S_IRWXG = 56
  integer(4), parameter :: S_IRGRP = 32
  integer(4), parameter :: S_IWGRP = 16
  integer(4), parameter :: S_IXGRP = 8
  integer(4), parameter :: S_IRWXO = 7
  integer(4), parameter :: S_IROTH = 4
  integer(4), parameter :: S_IWOTH = 2
  integer(4), parameter :: S_IXOTH = 1
  integer(4), parameter :: S_IFMT = 61440
  integer(4), parameter :: S_IFSOCK = 49152
  integer(4), parameter :: S_IFLNK = 40960
  integer(4), parameter :: S_IFREG = 32768
  integer(4), parameter :: S_IFBLK = 24576
  integer(4), parameter :: S_IFDIR = 16384
  integer(4), parameter :: S_IFCHR = 8192
  integer(4), parameter :: S_IFIFO = 4096
  integer(4), parameter :: S_ISUID = 2048
  integer(4), parameter :: S_ISGID = 1024
  integer(4), parameter :: S_ISVTX = 512
  integer(4), parameter :: R_OK = 4
  integer(4), parameter :: W_OK = 2
  integer(4), parameter :: X_OK = 1
  integer(4), parameter :: F_OK = 0
  integer(4), parameter :: PXF_PC_LINK_MAX = 0
  integer(4), parameter :: PXF_PC_MAX_CANON = 1
  integer(4), parameter :: PXF_PC_MAX_INPUT = 2
  integer(4), parameter :: PXF_PC_NAME_MAX = 3
  integer(4), parameter :: PXF_PC_PATH_MAX = 4
  integer(4), parameter :: PXF_PC_PIPE_BUF = 5
  integer(4), parameter :: PXF_PC_CHOWN_RESTRICTED = 6
  integer(4), parameter :: PXF_PC_NO_TRUNC = 7
  integer(4), parameter :: PXF_PC_VDISABLE = 8
  integer(4), parameter :: F_DUPFD = 0
  integer(4), parameter :: F_GETFD = 1
  integer(4), parameter :: F_SETFD = 2
  integer(4), parameter :: F_GETFL = 3
  integer(4), parameter :: F_SETFL = 4
  integer(4), parameter :: F_GETLK = 5
  integer(4), parameter :: F_SETLK = 6
  integer(4), parameter :: F_SETLKW = 7
  integer(4), parameter :: F_GETOWN = 9
  integer(4), parameter :: F_SETOWN = 8
  integer(4), parameter :: F_GETSIG = 11
  integer(4), parameter :: F_SETSIG = 10
  integer(4), parameter :: NCCS = 32
  integer(4), parameter :: IGNBRK = 1
  integer(4), parameter :: BRKINT = 2
  integer(4), parameter :: IGNPAR = 4
  integer(4), parameter :: PARMRK = 8
  integer(4), parameter :: INPCK = 16
  integer(4), parameter :: ISTRIP = 32
  integer(4), parameter :: INLCR = 64
  integer(4), parameter :: IGNCR = 128
  integer(4), parameter :: ICRNL = 256
  integer(4), parameter :: IUCLC = 512
  integer(4), parameter :: IXON = 1024
  integer(4), parameter :: IXANY = 2048
  integer(4), parameter :: IXOFF = 4096
  integer(4), parameter :: IMAXBEL = 8192
  integer(4), parameter :: OPOST = 1
  integer(4), parameter :: OLCUC = 2
  integer(4), parameter :: ONLCR = 4
  integer(4), parameter :: OCRNL = 8
  integer(4), parameter :: ONOCR = 16
  integer(4), parameter :: ONLRET = 32
  integer(4), parameter :: OFILL = 64
  integer(4), parameter :: OFDEL = 128
  integer(4), parameter :: NLDLY = 256
  integer(4), parameter :: CRDLY = 1536
  integer(4), parameter :: TABDLY = 6144
  integer(4), parameter :: TAB0 = 0
  integer(4), parameter :: TAB1 = 2048
  integer(4), parameter :: TAB2 = 4096
  integer(4), parameter :: TAB3 = 6144
  integer(4), parameter :: XTABS = 6144
  integer(4), parameter :: BSDLY = 8192
  integer(4), parameter :: BS0 = 0
  integer(4), parameter :: BS1 = 8192
  integer(4), parameter :: VTDLY = 16384
  integer(4), parameter :: VT0 = 0
  integer(4), parameter :: VT1 = 16384
  integer(4), parameter :: FFDLY = 32768
  integer(4), parameter :: FF0 = 0
  integer(4), parameter :: FF1 = 32768
  integer(4), parameter :: CSIZE = 48
  integer(4), parameter :: CS5 = 0
  integer(4), parameter :: CS6 = 16
  integer(4), parameter :: CS7 = 32
  integer(4), parameter :: CS8 = 48
  integer(4), parameter :: CSTOPB = 64
  integer(4), parameter :: CREAD = 128
  integer(4), parameter :: PARENB = 256
  integer(4), parameter :: PARODD = 512
  integer(4), parameter :: HUPCL = 1024
  integer(4), parameter :: CLOCAL = 2048
  integer(4), parameter :: CIBAUD = 269418496
  integer(4), parameter :: CRTSCTS = -2147483647 - 1
  integer(4), parameter :: ISIG = 1
  integer(4), parameter :: ICANON = 2
  integer(4), parameter :: XCASE = 4
  integer(4), parameter :: ECHO = 8
  integer(4), parameter :: ECHOE = 16
  integer(4), parameter :: ECHOK = 32
  integer(4), parameter :: ECHONL = 64
  integer(4), parameter :: ECHOCTL = 512
  integer(4), parameter :: ECHOPRT = 1024
  integer(4), parameter :: ECHOKE = 2048
  integer(4), parameter :: FLUSHO = 4096
  integer(4), parameter :: NOFLSH = 128
  integer(4), parameter :: TOSTOP = 256
  integer(4), parameter :: PENDIN = 16384
  integer(4), parameter :: IEXTEN = 32768
  integer(4), parameter :: B0 = 0
  integer(4), parameter :: B50 = 1
  integer(4), parameter :: B75 = 2
  integer(4), parameter :: B110 = 3
  integer(4), parameter :: B134 = 4
  integer(4), parameter :: B150 = 5
  integer(4), parameter :: B200 = 6
  integer(4), parameter :: B300 = 7
  integer(4), parameter :: B600 = 8
  integer(4), parameter :: B1200 = 9
  integer(4), parameter :: B1800 = 10
  integer(4), parameter :: B2400 = 11
  integer(4), parameter :: B4800 = 12
  integer(4), parameter :: B9600 = 13
  integer(4), parameter :: B19200 = 14
  integer(4), parameter :: B38400 = 15
  integer(4), parameter :: B57600 = 4097
  integer(4), parameter :: B115200 = 4098
  integer(4), parameter :: B230400 = 4099
  integer(4), parameter :: WNOHANG = 1
  integer(4), parameter :: WUNTRACED = 2
  integer(4), parameter :: SIGINT = 2
  integer(4), parameter :: SIGILL = 4
  integer(4), parameter :: SIGFPE = 8
  integer(4), parameter :: SIGSEGV = 11
  integer(4), parameter :: SIGTERM = 15
  integer(4), parameter :: SIGABRT = 6
  integer(4), parameter :: SIG_DFL = 0
  integer(4), parameter :: SIG_IGN = 1
  integer(4), parameter :: SIG_ERR = -1
  integer(4), parameter :: SEEK_SET = 0
  integer(4), parameter :: SEEK_CUR = 1
  integer(4), parameter :: SEEK_END = 2
  integer(4), parameter :: STDIN_UNIT = 5
  integer(4), parameter :: STDOUT_UNIT = 6
  integer(4), parameter :: STDERR_UNIT = 0
  integer(4), parameter :: STDIN_FILENO = 0
  integer(4), parameter :: STDOUT_FILENO = 1
  integer(4), parameter :: STDERR_FILENO = 2
  integer(4), parameter :: ENONAME = 126
  integer(4), parameter :: ENOHANDLE = 127
  integer(4), parameter :: ETRUNC = 129
  integer(4), parameter :: EARRAYLEN = 125
  integer(4), parameter :: EEND = -1
  integer(4), parameter :: EIO = 5
  integer(4), parameter :: ENXIO = 6
  integer(4), parameter :: E2BIG = 7
  integer(4), parameter :: ENOEXEC = 8
  integer(4), parameter :: EBADF = 9
  integer(4), parameter :: ECHILD = 10
  integer(4), parameter :: EPERM = 1
  integer(4), parameter :: EAGAIN = 11
  integer(4), parameter :: ENOMEM = 12
  integer(4), parameter :: EACCES = 13
  integer(4), parameter :: EFAULT = 14
  integer(4), parameter :: EBUSY = 16
  integer(4), parameter :: EEXIST = 17
  integer(4), parameter :: EXDEV = 18
  integer(4), parameter :: ENODEV = 19
  integer(4), parameter :: ENOTDIR = 20
  integer(4), parameter :: EISDIR = 21
  integer(4), parameter :: EINVAL = 22
  integer(4), parameter :: EMFILE = 24
  integer(4), parameter :: ENFILE = 23
  integer(4), parameter :: ENOTTY = 25
  integer(4), parameter :: ENOENT = 2
  integer(4), parameter :: EFBIG = 27
  integer(4), parameter :: ENOSPC = 28
  integer(4), parameter :: ESPIPE = 29
  integer(4), parameter :: EROFS = 30
  integer(4), parameter :: EMLINK = 31
  integer(4), parameter :: EPIPE = 32
  integer(4), parameter :: EDOM = 33
  integer(4), parameter :: ERANGE = 34
  integer(4), parameter :: EDEADLOCK = 35
  integer(4), parameter :: EDEADLK = 35
  integer(4), parameter :: ENAMETOOLONG = 36
  integer(4), parameter :: ENOLCK = 37
  integer(4), parameter :: ESRCH = 3
  integer(4), parameter :: EINTR = 4
  integer(4), parameter :: ENOSYS = 38
  integer(4), parameter :: ENOTEMPTY = 39
  integer(4), parameter :: EILSEQ = 84

  ! The forms for the kinds older code declares (see the generics below).
  private :: pxflocaltime_t8, pxfstructcreate_h8, pxfstructcopy_h8, pxfstructfree_h8, &
      pxfgetsubhandle_h8, pxfcallsubhandle_h8, pxfintget_h8, pxfintset_h8, pxfint8get_h8, &
      pxfint8set_h8, pxfstrget_h8, pxfstrset_h8, pxfaintget_h8, pxfaintset_h8, pxfaint8get_h8, &
      pxfaint8set_h8, pxfeintget_h8, pxfeintset_h8, pxfestrget_h8, pxfrealget_h8, &
      pxfrealset_h8, pxfdblget_h8, pxfdblset_h8, pxflgclget_h8, pxflgclset_h8, pxfcharget_h8, &
      pxfcharset_h8, pxfarealget_h8, pxfarealset_h8, pxferealget_h8, pxferealset_h8, &
      pxfadblget_h8, pxfadblset_h8, pxfedblget_h8, pxfedblset_h8, pxfalgclget_h8, &
      pxfalgclset_h8, pxfelgclget_h8, pxfelgclset_h8, pxfacharget_h8, pxfacharset_h8, &
      pxfecharget_h8, pxfecharset_h8, pxfeint8get_h8, pxfeint8set_h8, pxfastrget_h8, &
      pxfastrset_h8, pxfestrset_h8, pxfgetgrgid_h8, pxfgetgrnam_h8, pxfgetpwuid_h8, &
      pxfgetpwnam_h8, pxfutime_h8, pxfstat_h8, pxffstat_h8, pxfopendir_h8, pxfreaddir_h8, &
      pxfrewinddir_h8, pxfclosedir_h8, pxfsigemptyset_h8, pxfsigfillset_h8, pxfsigaddset_h8, &
      pxfsigdelset_h8, pxfsigismember_h8, fortran_pxfsigprocmask_h8, pxfsigpending_h8, &
      pxfsigsuspend_h8, pxfsigaction_h8, pxfuname_h8, pxftimes_h8, pxftcgetattr_h8, &
      pxftcsetattr_h8, pxfcfgetospeed_h8, pxfcfgetispeed_h8, pxfcfsetospeed_h8, pxfcfsetispeed_h8

  interface
    ! ---- POSIX binding: handles, records, component accessors, constants, users and groups
    !> Enters an object in the allocatable handle table and returns a new handle for it: the
    !> lowest free one, so a freed handle number comes back on the next request. Entering one
    !> address twice gives two handles. For C and C++ code that hands its own records to the PXF
    !> routines; such an object must begin with an INTEGER(4) structure type code (1 to 11),
    !> because the PXF routines take it for a structure record.
    function get_handle_from_alloc_address(address) bind(C, name="get_handle_from_alloc_address")
      import
      implicit none
      integer(c_int32_t) :: get_handle_from_alloc_address
      type(c_ptr), value :: address
    end function get_handle_from_alloc_address
    !> Returns the static handle of a procedure address, issuing one the first time the address
    !> is seen; one address keeps one handle for the life of the process and static handles are
    !> never freed. Static handles start at 16.
    function get_handle_from_static_address(address) bind(C, name="get_handle_from_static_address")
      import
      implicit none
      integer(c_int32_t) :: get_handle_from_static_address
      type(c_ptr), value :: address
    end function get_handle_from_static_address
    !> Returns the address that a handle names in the table beginning with FIRST_BLOCK. The same
    !> number can be live in both tables at once, so the caller always says which table is meant.
    function get_address_from_handle(handle, first_block) bind(C, name="get_address_from_handle")
      import
      implicit none
      type(c_ptr) :: get_address_from_handle
      integer(c_int32_t), value :: handle
      type(c_ptr), value :: first_block
    end function get_address_from_handle
    !> Empties the slot of an allocatable handle so that its number can be issued again. Only the
    !> slot is emptied: the object it named is not released, which stays the caller's business.
    function free_alloc_handle(handle) bind(C, name="free_alloc_handle")
      import
      implicit none
      integer(c_int32_t) :: free_alloc_handle
      integer(c_int32_t), value :: handle
    end function free_alloc_handle
    !> Looks up a named constant of the binding by name and returns its value. The table holds
    !> the Linux x86-64 values of the signal, sigaction, sigprocmask, sysconf, open, mode,
    !> access, pathconf, fcntl, termios, speed, wait, seek and errno names, the unit numbers
    !> STDIN_UNIT 5, STDOUT_UNIT 6, STDERR_UNIT 0, and the binding's own codes EARRAYLEN 125,
    !> ENONAME 126, ENOHANDLE 127, ETRUNC 129 and EEND -1. Values are INTEGER(4) bit patterns, so
    !> CRTSCTS, SA_ONESHOT and SA_RESETHAND come back as -2147483648.
    subroutine pxfconst(constname, ival, ierror)
      implicit none
      character(len=*), intent(in) :: constname
      integer(4), intent(out) :: ival
      integer(4), intent(out) :: ierror
    end subroutine pxfconst
    !> Returns the value of a named constant of the binding as a function result, by the same
    !> lookup as pxfconst. Because unknown names give -1, a constant whose value is -1 (SIG_ERR,
    !> EEND) cannot be told from an unknown name this way: use pxfconst or pxfisconst when that
    !> matters.
    function ipxfconst(constname)
      implicit none
      integer(4) :: ipxfconst
      character(len=*), intent(in) :: constname
    end function ipxfconst
    !> Tells whether a name is a named constant of the binding, by the same lookup as pxfconst.
    !> The result is -1 for true and 0 for false, not 1: test it directly (if (pxfisconst(name)))
    !> or compare it with 0; do not apply .not. to it, which with gfortran turns -1 into another
    !> true value.
    function pxfisconst(constname)
      implicit none
      logical(4) :: pxfisconst
      character(len=*), intent(in) :: constname
    end function pxfisconst
    ! ---- POSIX binding: files, directories, descriptors, units and processes
    !> Opens a file with the given flags and, when a file is created, the given permission bits
    !> (less the file mode creation mask), and returns its descriptor. Flags are the O_ values of
    !> the constant table (O_RDONLY, O_WRONLY, O_RDWR, O_CREAT, O_EXCL, O_TRUNC, O_APPEND ...),
    !> added together. The descriptor is the caller's to close with pxfclose, or to connect to a
    !> Fortran unit with pxffdopen.
    subroutine pxfopen(path, ilen, oflag, mode, ifildes, ierror)
      implicit none
      character(len=*), intent(in) :: path
      integer(4), intent(in) :: ilen
      integer(4), intent(in) :: oflag
      integer(4), intent(in) :: mode
      integer(4), intent(out) :: ifildes
      integer(4), intent(out) :: ierror
    end subroutine pxfopen
    !> Creates a file, or truncates an existing one to length 0, and returns a descriptor open
    !> for writing only; the same as pxfopen with O_WRONLY + O_CREAT + O_TRUNC.
    subroutine pxfcreat(path, ilen, mode, ifildes, ierror)
      implicit none
      character(len=*), intent(in) :: path
      integer(4), intent(in) :: ilen
      integer(4), intent(in) :: mode
      integer(4), intent(out) :: ifildes
      integer(4), intent(out) :: ierror
    end subroutine pxfcreat
    !> Sets the file mode creation mask of the process, the permission bits that are taken away
    !> from files and directories made afterwards, and returns the previous mask.
    subroutine pxfumask(cmask, prevcmask, ierror)
      implicit none
      integer(4), intent(in) :: cmask
      integer(4), intent(out) :: prevcmask
      integer(4), intent(out) :: ierror
    end subroutine pxfumask
    !> Makes a directory the current working directory of the process; relative names of every
    !> later call are taken from it.
    subroutine pxfchdir(path, ilen, ierror)
      implicit none
      character(len=*), intent(in) :: path
      integer(4), intent(in) :: ilen
      integer(4), intent(out) :: ierror
    end subroutine pxfchdir
    !> Returns the name of the current working directory, blank-padded, and its length. Unlike
    !> the other string results of the binding, a name that does not fit gives the length 0.
    subroutine pxfgetcwd(buf, ilen, ierror)
      implicit none
      character(len=*), intent(out) :: buf
      integer(4), intent(out) :: ilen
      integer(4), intent(out) :: ierror
    end subroutine pxfgetcwd
    !> Makes a directory with the given permission bits, less the file mode creation mask.
    subroutine pxfmkdir(path, ilen, mode, ierror)
      implicit none
      character(len=*), intent(in) :: path
      integer(4), intent(in) :: ilen
      integer(4), intent(in) :: mode
      integer(4), intent(out) :: ierror
    end subroutine pxfmkdir
    !> Removes an empty directory.
    subroutine pxfrmdir(path, ilen, ierror)
      implicit none
      character(len=*), intent(in) :: path
      integer(4), intent(in) :: ilen
      integer(4), intent(out) :: ierror
    end subroutine pxfrmdir
    !> Removes a name of a file. The file itself goes when its last name is removed and no
    !> descriptor or unit has it open any more.
    subroutine pxfunlink(path, ilen, ierror)
      implicit none
      character(len=*), intent(in) :: path
      integer(4), intent(in) :: ilen
      integer(4), intent(out) :: ierror
    end subroutine pxfunlink
    !> Gives an existing file a further name (a hard link); both names then reach the same file.
    !> Both names follow the same rule: the given number of characters, or with 0 the argument
    !> less its trailing white space, and a NUL character ends a name.
    subroutine pxflink(existing, lenexist, newname, lennew, ierror)
      implicit none
      character(len=*), intent(in) :: existing
      integer(4), intent(in) :: lenexist
      character(len=*), intent(in) :: newname
      integer(4), intent(in) :: lennew
      integer(4), intent(out) :: ierror
    end subroutine pxflink
    !> Renames a file or directory, replacing an existing file of the new name in one step. Both
    !> names follow the same rule: the given number of characters, or with 0 the argument less
    !> its trailing white space, and a NUL character ends a name.
    subroutine pxfrename(oldname, lenold, newname, lennew, ierror)
      implicit none
      character(len=*), intent(in) :: oldname
      integer(4), intent(in) :: lenold
      character(len=*), intent(in) :: newname
      integer(4), intent(in) :: lennew
      integer(4), intent(out) :: ierror
    end subroutine pxfrename
    !> Makes a named pipe (FIFO) with the given permission bits, less the file mode creation
    !> mask. Opening it for reading waits for a writer and the other way round.
    subroutine pxfmkfifo(path, ilen, mode, ierror)
      implicit none
      character(len=*), intent(in) :: path
      integer(4), intent(in) :: ilen
      integer(4), intent(in) :: mode
      integer(4), intent(out) :: ierror
    end subroutine pxfmkfifo
    !> Tests whether the real user of the process may access a file in the given ways; IERROR 0
    !> means that access is granted. The access mode is R_OK (4), W_OK (2) and X_OK (1) added
    !> together, or F_OK (0) to test only that the file exists.
    subroutine pxfaccess(path, ilen, amode, ierror)
      implicit none
      character(len=*), intent(in) :: path
      integer(4), intent(in) :: ilen
      integer(4), intent(in) :: amode
      integer(4), intent(out) :: ierror
    end subroutine pxfaccess
    !> Changes the permission bits (and the set-user-id, set-group-id and sticky bits) of a file.
    subroutine pxfchmod(path, ilen, mode, ierror)
      implicit none
      character(len=*), intent(in) :: path
      integer(4), intent(in) :: ilen
      integer(4), intent(in) :: mode
      integer(4), intent(out) :: ierror
    end subroutine pxfchmod
    !> Changes the owner and the group of a file; -1 for either keeps it as it is. Following a
    !> symbolic link, it changes the file the link names.
    subroutine pxfchown(path, ilen, owner, group, ierror)
      implicit none
      character(len=*), intent(in) :: path
      integer(4), intent(in) :: ilen
      integer(4), intent(in) :: owner
      integer(4), intent(in) :: group
      integer(4), intent(out) :: ierror
    end subroutine pxfchown
    !> Returns a configurable limit of a file or directory, such as the longest name a directory
    !> accepts. The limit is named by a _PC_ value of the constant table (_PC_LINK_MAX,
    !> _PC_NAME_MAX, _PC_PATH_MAX, _PC_PIPE_BUF ...). A value of -1 with IERROR 0 means that the
    !> system sets no limit.
    subroutine pxfpathconf(path, ilen, name, ival, ierror)
      implicit none
      character(len=*), intent(in) :: path
      integer(4), intent(in) :: ilen
      integer(4), intent(in) :: name
      integer(4), intent(out) :: ival
      integer(4), intent(out) :: ierror
    end subroutine pxfpathconf
    !> Returns a configurable limit of the file open on a descriptor. The limit is named by a
    !> _PC_ value of the constant table (_PC_LINK_MAX, _PC_NAME_MAX, _PC_PATH_MAX, _PC_PIPE_BUF
    !> ...). A value of -1 with IERROR 0 means that the system sets no limit.
    subroutine pxffpathconf(ifildes, name, ival, ierror)
      implicit none
      integer(4), intent(in) :: ifildes
      integer(4), intent(in) :: name
      integer(4), intent(out) :: ival
      integer(4), intent(out) :: ierror
    end subroutine pxffpathconf
    !> Tells whether a file mode, such as the st_mode component of a "stat" record, is that of a
    !> directory: the mode's type field (mode AND octal 170000) must equal S_IFDIR (octal 040000)
    !> exactly. The result is INTEGER: -1 for true and 0 for false, so compare it with 0 (if
    !> (pxfisdir(mode) /= 0)).
    function pxfisdir(m)
      implicit none
      integer(4) :: pxfisdir
      integer(4), intent(in) :: m
    end function pxfisdir
    !> Tells whether a file mode, such as the st_mode component of a "stat" record, is that of a
    !> character device: the mode's type field (mode AND octal 170000) must equal S_IFCHR (octal
    !> 020000) exactly. The result is INTEGER: -1 for true and 0 for false, so compare it with 0
    !> (if (pxfischr(mode) /= 0)).
    function pxfischr(m)
      implicit none
      integer(4) :: pxfischr
      integer(4), intent(in) :: m
    end function pxfischr
    !> Tells whether a file mode, such as the st_mode component of a "stat" record, is that of a
    !> block device: the mode's type field (mode AND octal 170000) must equal S_IFBLK (octal
    !> 060000) exactly. The result is INTEGER: -1 for true and 0 for false, so compare it with 0
    !> (if (pxfisblk(mode) /= 0)).
    function pxfisblk(m)
      implicit none
      integer(4) :: pxfisblk
      integer(4), intent(in) :: m
    end function pxfisblk
    !> Tells whether a file mode, such as the st_mode component of a "stat" record, is that of a
    !> regular file: the mode's type field (mode AND octal 170000) must equal S_IFREG (octal
    !> 100000) exactly. The result is INTEGER: -1 for true and 0 for false, so compare it with 0
    !> (if (pxfisreg(mode) /= 0)).
    function pxfisreg(m)
      implicit none
      integer(4) :: pxfisreg
      integer(4), intent(in) :: m
    end function pxfisreg
    !> Tells whether a file mode, such as the st_mode component of a "stat" record, is that of a
    !> FIFO (named pipe): the mode's type field (mode AND octal 170000) must equal S_IFIFO (octal
    !> 010000) exactly. The result is INTEGER: -1 for true and 0 for false, so compare it with 0
    !> (if (pxfisfifo(mode) /= 0)).
    function pxfisfifo(m)
      implicit none
      integer(4) :: pxfisfifo
      integer(4), intent(in) :: m
    end function pxfisfifo
    !> Duplicates an open descriptor onto the lowest free descriptor number; both then share one
    !> open file and its offset.
    subroutine pxfdup(ifildes, ifid, ierror)
      implicit none
      integer(4), intent(in) :: ifildes
      integer(4), intent(out) :: ifid
      integer(4), intent(out) :: ierror
    end subroutine pxfdup
    !> Duplicates an open descriptor onto a chosen descriptor number, closing that one first if
    !> it is open; no new descriptor is returned because it is the number asked for.
    subroutine pxfdup2(ifildes, ifildes2, ierror)
      implicit none
      integer(4), intent(in) :: ifildes
      integer(4), intent(in) :: ifildes2
      integer(4), intent(out) :: ierror
    end subroutine pxfdup2
    !> Closes a descriptor. A descriptor connected to a Fortran unit belongs to the unit: close
    !> the unit with CLOSE instead.
    subroutine pxfclose(ifildes, ierror)
      implicit none
      integer(4), intent(in) :: ifildes
      integer(4), intent(out) :: ierror
    end subroutine pxfclose
    !> Reads up to NBYTE bytes from a descriptor into a buffer of any type and gives the number
    !> of bytes read; 0 means end of file. The buffer is used as raw memory: a CHARACTER buffer's
    !> length is not consulted, so it must hold at least NBYTE bytes.
    subroutine pxfread(ifildes, buf, nbyte, nread, ierror)
      implicit none
      integer(4), intent(in), optional :: ifildes
      type(*), intent(inout), optional, dimension(*) :: buf
      integer(4), intent(in), optional :: nbyte
      integer(4), intent(out), optional :: nread
      integer(4), intent(out) :: ierror
    end subroutine pxfread
    !> Writes NBYTE bytes from a buffer of any type to a descriptor and gives the number of bytes
    !> written, which may be fewer than asked for (a full pipe or disk). The buffer is used as
    !> raw memory: a CHARACTER buffer's length is not consulted.
    subroutine pxfwrite(ifildes, buf, nbyte, nwritten, ierror)
      implicit none
      integer(4), intent(in) :: ifildes
      type(*), intent(in), dimension(*) :: buf
      integer(4), intent(in) :: nbyte
      integer(4), intent(out) :: nwritten
      integer(4), intent(out) :: ierror
    end subroutine pxfwrite
    !> Moves the offset of a descriptor to OFFSET bytes from the start (SEEK_SET, 0), the current
    !> offset (SEEK_CUR, 1) or the end of the file (SEEK_END, 2) and returns the new offset.
    !> Offsets are INTEGER(4), so files beyond 2 GiB cannot be positioned with this routine.
    subroutine pxflseek(ifildes, offset, whence, position, ierror)
      implicit none
      integer(4), intent(in) :: ifildes
      integer(4), intent(in) :: offset
      integer(4), intent(in) :: whence
      integer(4), intent(out) :: position
      integer(4), intent(out) :: ierror
    end subroutine pxflseek
    !> Makes a pipe and returns its two descriptors: what is written to the write end is read
    !> from the read end.
    subroutine pxfpipe(ireadfd, iwritefd, ierror)
      implicit none
      integer(4), intent(out) :: ireadfd
      integer(4), intent(out) :: iwritefd
      integer(4), intent(out) :: ierror
    end subroutine pxfpipe
    !> Controls an open descriptor. For the record-lock commands F_GETLK, F_SETLK and F_SETLKW
    !> the argument is the handle of a "flock" record (l_type, l_whence, l_start, l_len, l_pid),
    !> which is passed to the system and receives the system's answer back (also after a
    !> failure): after F_GETLK it holds the conflicting lock, or F_UNLCK in l_type when there is
    !> none. The lock types are F_RDLCK 0, F_WRLCK 1 and F_UNLCK 2 (Linux values; the constant
    !> table does not name them). The commands that take an integer or no argument (F_DUPFD,
    !> F_DUPFD_CLOEXEC, F_GETFD, F_SETFD, F_GETFL, F_SETFL, F_GETOWN, F_SETOWN, F_GETSIG,
    !> F_SETSIG, F_GETLEASE, F_SETLEASE, F_NOTIFY, F_GETPIPE_SZ, F_SETPIPE_SZ, F_GET_SEALS,
    !> F_ADD_SEALS) take IARGIN as that integer. Any other command, one whose argument is an
    !> address (F_OFD_GETLK, F_OFD_SETLK, F_OFD_SETLKW, F_GETOWN_EX, F_SETOWN_EX, the read/write
    !> hints) or one the system does not know, is refused with EINVAL without calling the system:
    !> an INTEGER argument is never handed on as an address.
    subroutine pxffcntl(ifildes, icmd, iargin, iargout, ierror)
      implicit none
      integer(4), intent(in) :: ifildes
      integer(4), intent(in) :: icmd
      integer(4), intent(in) :: iargin
      integer(4), intent(out) :: iargout
      integer(4), intent(out) :: ierror
    end subroutine pxffcntl
    !> Sets the POSIX I/O flag that the Fortran run-time library keeps, and returns its previous
    !> value. The flag has no effect on gfortran units. A new flag of 0 is reported as EINVAL
    !> although the flag is set to 0 all the same.
    subroutine pxfposixio(iflag, ioldflag, ierror)
      implicit none
      integer(4), intent(inout) :: iflag
      integer(4), intent(out) :: ioldflag
      integer(4), intent(out) :: ierror
    end subroutine pxfposixio
    !> Returns the descriptor on which a Fortran unit is open, so that descriptor routines can
    !> work on a unit opened with OPEN. The descriptor still belongs to the unit: do not close
    !> it. With the LLVM Flang flavour the descriptor of a named unit is found once by its file
    !> and kept while the unit stays connected to it, so the call costs the same however many
    !> descriptors are open. Flang 22 and later tell the descriptor themselves where the program
    !> has Flang's own extension routines linked (it calls GETARG, FLUSH, SLEEP ...), scratch
    !> units included; otherwise a scratch unit, which has no name, has no descriptor here
    !> (EBADF), and neither has a unit whose file is open on a second descriptor in the same mode
    !> when first asked about.
    subroutine pxffileno(iunit, ifildes, ierror)
      implicit none
      integer(4), intent(in) :: iunit
      integer(4), intent(out) :: ifildes
      integer(4), intent(out) :: ierror
    end subroutine pxffileno
    !> Connects an open descriptor to a Fortran unit for formatted sequential access, so that
    !> READ, WRITE and the unit routines work on it. The unit is opened on the file behind the
    !> descriptor and then shares that open file, offset included; the descriptor belongs to the
    !> unit afterwards. ACCESS is 'r', 'w' or 'a' (each with '+' for both ways) or one of the
    !> words READ, WRITE, READWRITE and APPEND, letter case ignored.
    subroutine pxffdopen(ifildes, iunit, access, ierror)
      implicit none
      integer(4), intent(in) :: ifildes
      integer(4), intent(in) :: iunit
      character(len=*), intent(in) :: access
      integer(4), intent(out) :: ierror
    end subroutine pxffdopen
    !> Writes out the output that the Fortran run-time library holds in its buffers for a unit,
    !> and asks the system to commit the file to storage where it can. A unit opened for reading
    !> only has nothing to write: it is left alone and IERROR is 0 (with the LLVM Flang flavour a
    !> flush of it would hand Flang's read buffer over as output).
    subroutine pxffflush(iunit, ierror)
      implicit none
      integer(4), intent(in) :: iunit
      integer(4), intent(out) :: ierror
    end subroutine pxffflush
    !> Positions a Fortran unit IOFFSET bytes from the start (SEEK_SET, 0), the current position
    !> (SEEK_CUR, 1) or the end (SEEK_END, 2) of its file. Offsets are INTEGER(4). With the LLVM
    !> Flang flavour an unformatted stream unit (ACCESS='STREAM', FORM='UNFORMATTED') moves to
    !> any byte, also when it is opened for writing only. A formatted unit opened for reading
    !> only moves too, but Flang has no byte position to set on it: the unit is rewound when the
    !> target is behind it and read forward to the target, so the call costs time in proportion
    !> to the bytes passed over (about 2 ns a byte, 17 microseconds to byte 8000 from the start);
    !> where the program has Flang 21's or a later release's own FSEEK linked in (it calls FSEEK,
    !> FTELL, GETARG, FLUSH ... of Flang's), the unit is moved by it at once instead (under a
    !> microsecond). A target past the end of the file fails before the unit moves. A formatted
    !> unit that can be written moves only to where it already is (a seek to the current position
    !> or, when it is at its end, to the end succeeds); elsewhere IERROR is EINVAL and the unit
    !> stays where it was. A unit without a position (a pipe) fails. For byte-exact output
    !> anywhere in a file, open it with ACCESS='STREAM', FORM='UNFORMATTED': there fseek and
    !> fputc work on any byte with both compilers.
    subroutine pxffseek(iunit, ioffset, iwhence, ierror)
      implicit none
      integer(4), intent(in) :: iunit
      integer(4), intent(in) :: ioffset
      integer(4), intent(in) :: iwhence
      integer(4), intent(out) :: ierror
    end subroutine pxffseek
    !> Returns the current byte position of a Fortran unit, counted from the start of its file.
    !> The position is INTEGER(4): beyond 2 GiB it is cut to 32 bits. A scratch unit has a
    !> position like any other (0 when opened).
    subroutine pxfftell(iunit, ioffset, ierror)
      implicit none
      integer(4), intent(in) :: iunit
      integer(4), intent(out) :: ioffset
      integer(4), intent(out) :: ierror
    end subroutine pxfftell
    !> Reads one character from the default input unit 5 (standard input) into the first
    !> character of CH; the rest of CH is left as it was. It mixes freely with formatted READ of
    !> the same unit, also on a pipe or a terminal: the character read is the one after what READ
    !> took, and the end of a record reads as a newline (with the GNU Fortran flavour a formatted
    !> sequential unit that has no position is read through READ's own buffer there, since GNU
    !> Fortran's own FGETC would start after all that READ took in from the file). With the LLVM
    !> Flang flavour every byte of standard input, a pipe or a terminal arrives once and in
    !> order, mixed freely with READ, flush and commands; a last line without a newline ends
    !> without one.
    subroutine pxfgetc(ch, ierror)
      implicit none
      character(len=*), intent(inout) :: ch
      integer(4), intent(out) :: ierror
    end subroutine pxfgetc
    !> Reads one character from a Fortran unit into the first character of CH; the rest of CH is
    !> left as it was. It mixes freely with formatted READ of the same unit, also on a pipe or a
    !> terminal: the character read is the one after what READ took, and the end of a record
    !> reads as a newline (with the GNU Fortran flavour a formatted sequential unit that has no
    !> position is read through READ's own buffer there, since GNU Fortran's own FGETC would
    !> start after all that READ took in from the file). With the LLVM Flang flavour every byte
    !> of standard input, a pipe or a terminal arrives once and in order, mixed freely with READ,
    !> flush and commands; a last line without a newline ends without one.
    subroutine pxffgetc(iunit, ch, ierror)
      implicit none
      integer(4), intent(in) :: iunit
      character(len=*), intent(inout) :: ch
      integer(4), intent(out) :: ierror
    end subroutine pxffgetc
    !> Writes the first character of CH to the default output unit 6 (standard output). With the
    !> LLVM Flang flavour, as pxffputc on unit 6.
    subroutine pxfputc(ch, ierror)
      implicit none
      character(len=*), intent(in) :: ch
      integer(4), intent(out) :: ierror
    end subroutine pxfputc
    !> Writes the first character of CH to a Fortran unit. With the LLVM Flang flavour a
    !> formatted unit takes characters only at the end of its file (Flang ends a formatted file
    !> after the last data written to it, so a write inside one would lose the rest): inside,
    !> IERROR is negative and the file is left whole. Flang also ends an open record at CLOSE and
    !> REWIND, so characters written since the last newline gain one there. On a character device
    !> (a terminal, /dev/full) each character goes out at once, so a character the device refuses
    !> fails the call that wrote it; on a regular file a failure to write (a full disk) shows at
    !> the next flush or at CLOSE. For byte-exact output anywhere in a file, open it with
    !> ACCESS='STREAM', FORM='UNFORMATTED': there fseek and fputc work on any byte with both
    !> compilers.
    subroutine pxffputc(iunit, ch, ierror)
      implicit none
      integer(4), intent(in) :: iunit
      character(len=*), intent(in) :: ch
      integer(4), intent(out) :: ierror
    end subroutine pxffputc
    !> Creates a child process, a copy of the calling one (handles, records and signal handlers
    !> included). Both continue after the call: the child sees IPID 0, the parent the child's
    !> process id. Every Fortran unit and the C library's standard streams are flushed first, so
    !> output written before the call appears once, in order. Because of that flush, never call
    !> it from a function referenced in the list of a PRINT, WRITE or READ statement: the flush
    !> waits for the unit that statement holds and the program hangs.
    subroutine pxffork(ipid, ierror)
      implicit none
      integer(4), intent(out) :: ipid
      integer(4), intent(out) :: ierror
    end subroutine pxffork
    !> Waits until a child process ends (or, when traced, stops) and returns its process id and
    !> wait status. The wait status is the system's; decode it with pxfwifexited,
    !> ipxfwexitstatus, pxfwifsignaled, ipxfwtermsig, pxfwifstopped and ipxfwstopsig.
    subroutine pxfwait(istat, iretpid, ierror)
      implicit none
      integer(4), intent(out) :: istat
      integer(4), intent(out) :: iretpid
      integer(4), intent(out) :: ierror
    end subroutine pxfwait
    !> Waits for a chosen child, or any child of a process group, to end, and returns its process
    !> id and wait status. With WNOHANG it does not wait: IRETPID 0 then means that no child has
    !> ended yet, and ISTAT is not written. The wait status is the system's; decode it with
    !> pxfwifexited, ipxfwexitstatus, pxfwifsignaled, ipxfwtermsig, pxfwifstopped and
    !> ipxfwstopsig.
    subroutine pxfwaitpid(ipid, istat, ioptions, iretpid, ierror)
      implicit none
      integer(4), intent(in) :: ipid
      integer(4), intent(out) :: istat
      integer(4), intent(in) :: ioptions
      integer(4), intent(out) :: iretpid
      integer(4), intent(out) :: ierror
    end subroutine pxfwaitpid
    !> Sends a signal to a process or a group of processes. Signal 0 sends nothing and only tests
    !> whether the process exists and may be signalled.
    subroutine pxfkill(ipid, isig, ierror)
      implicit none
      integer(4), intent(in) :: ipid
      integer(4), intent(in) :: isig
      integer(4), intent(out) :: ierror
    end subroutine pxfkill
    !> Arms the alarm clock of the process to deliver SIGALRM after some seconds, replacing any
    !> alarm pending, or cancels it with 0 seconds; returns the seconds that were left of the
    !> previous alarm. This is the system's alarm clock, not the alarm thread of the library's
    !> alarm routine; SIGALRM ends the process unless a handler is installed (pxfsigaction).
    subroutine pxfalarm(iseconds, isecleft, ierror)
      implicit none
      integer(4), intent(in) :: iseconds
      integer(4), intent(out) :: isecleft
      integer(4), intent(out) :: ierror
    end subroutine pxfalarm
    !> Waits until a signal arrives whose action is to run a handler or to end the process;
    !> returns after the handler has run.
    subroutine pxfpause(ierror)
      implicit none
      integer(4), intent(out) :: ierror
    end subroutine pxfpause
    !> Suspends the process for some seconds, or until a signal handler runs; returns the seconds
    !> that were not slept.
    subroutine pxfsleep(iseconds, isecleft, ierror)
      implicit none
      integer(4), intent(in) :: iseconds
      integer(4), intent(out) :: isecleft
      integer(4), intent(out) :: ierror
    end subroutine pxfsleep
    !> Returns the process id of the calling process.
    subroutine pxfgetpid(ipid, ierror)
      implicit none
      integer(4), intent(out) :: ipid
      integer(4), intent(out) :: ierror
    end subroutine pxfgetpid
    !> Returns the process id of the parent of the calling process.
    subroutine pxfgetppid(ippid, ierror)
      implicit none
      integer(4), intent(out) :: ippid
      integer(4), intent(out) :: ierror
    end subroutine pxfgetppid
    !> Ends the program with an exit status through the Fortran run-time library, which closes
    !> and flushes the units first, as STOP does. It does not return.
    subroutine pxfexit(istatus)
      implicit none
      integer(4), intent(in) :: istatus
    end subroutine pxfexit
    !> Ends the process at once with an exit status: the Fortran run-time library does not close
    !> the units, output still held in buffers is lost, and no exit handlers run. Meant for a
    !> child after pxffork that failed to exec. It does not return.
    subroutine pxffastexit(istatus)
      implicit none
      integer(4), intent(in) :: istatus
    end subroutine pxffastexit
    !> Replaces the program running in the process with another program file, keeping the
    !> process, its id and its environment. The arguments come from a CHARACTER array: element i
    !> is taken as its length entry says (a non-zero entry is the exact number of characters, 0
    !> means the element less its trailing white space, at least one character) and a NUL
    !> character ends it, so an empty argument is passed as an element beginning with a NUL with
    !> a non-zero length entry. The first element becomes the new program's argument 0, its
    !> program name; nothing is added. It returns only on failure; every Fortran unit and the C
    !> library's standard streams are flushed first, so output written before the call is not
    !> lost. Because of that flush, never call it from a function referenced in the list of a
    !> PRINT, WRITE or READ statement: the flush waits for the unit that statement holds and the
    !> program hangs.
    subroutine pxfexecv(path, lenpath, argv, lenargv, iargc, ierror)
      implicit none
      character(len=*), intent(in) :: path
      integer(4), intent(in) :: lenpath
      character(len=*), intent(in), dimension(*) :: argv
      integer(4), intent(in), dimension(*) :: lenargv
      integer(4), intent(in) :: iargc
      integer(4), intent(out) :: ierror
    end subroutine pxfexecv
    !> Replaces the program running in the process with another program file, as pxfexecv does,
    !> with exactly the given environment: the new program receives the NAME=value strings of ENV
    !> and nothing of the caller's environment (none at all when IENVC is 0). The arguments come
    !> from a CHARACTER array: element i is taken as its length entry says (a non-zero entry is
    !> the exact number of characters, 0 means the element less its trailing white space, at
    !> least one character) and a NUL character ends it, so an empty argument is passed as an
    !> element beginning with a NUL with a non-zero length entry. The first element becomes the
    !> new program's argument 0, its program name; nothing is added. The environment elements are
    !> taken by the same rule. It returns only on failure.
    subroutine pxfexecve(path, lenpath, argv, lenargv, iargc, env, lenenv, ienvc, ierror)
      implicit none
      character(len=*), intent(in) :: path
      integer(4), intent(in) :: lenpath
      character(len=*), intent(in), dimension(*) :: argv
      integer(4), intent(in), dimension(*) :: lenargv
      integer(4), intent(in) :: iargc
      character(len=*), intent(in), dimension(*) :: env
      integer(4), intent(in), dimension(*) :: lenenv
      integer(4), intent(in) :: ienvc
      integer(4), intent(out) :: ierror
    end subroutine pxfexecve
    !> Replaces the program running in the process with another program, as pxfexecv does, but a
    !> name without a '/' is looked for in the directories of the PATH environment variable. The
    !> arguments come from a CHARACTER array: element i is taken as its length entry says (a
    !> non-zero entry is the exact number of characters, 0 means the element less its trailing
    !> white space, at least one character) and a NUL character ends it, so an empty argument is
    !> passed as an element beginning with a NUL with a non-zero length entry. The first element
    !> becomes the new program's argument 0, its program name; nothing is added. It returns only
    !> on failure.
    subroutine pxfexecvp(file, lenfile, argv, lenargv, iargc, ierror)
      implicit none
      character(len=*), intent(in) :: file
      integer(4), intent(in) :: lenfile
      character(len=*), intent(in), dimension(*) :: argv
      integer(4), intent(in), dimension(*) :: lenargv
      integer(4), intent(in) :: iargc
      integer(4), intent(out) :: ierror
    end subroutine pxfexecvp
    !> Tells whether a wait status is that of a child that ended normally (by exit, STOP or
    !> returning from the main program); ipxfwexitstatus then gives its exit status. The result
    !> is LOGICAL with 1 for true, unlike the file-type tests.
    function pxfwifexited(istat)
      implicit none
      logical(4) :: pxfwifexited
      integer(4), intent(in) :: istat
    end function pxfwifexited
    !> Returns the exit status of a child from its wait status: bits 8 to 15, 0 to 255.
    !> Meaningful when pxfwifexited is true; the kind of status is not tested.
    function ipxfwexitstatus(istat)
      implicit none
      integer(4) :: ipxfwexitstatus
      integer(4), intent(in) :: istat
    end function ipxfwexitstatus
    !> Tells whether a wait status is that of a child ended by a signal; ipxfwtermsig then gives
    !> the signal.
    function pxfwifsignaled(istat)
      implicit none
      logical(4) :: pxfwifsignaled
      integer(4), intent(in) :: istat
    end function pxfwifsignaled
    !> Returns the signal that ended a child from its wait status: the low 7 bits. Meaningful
    !> when pxfwifsignaled is true; the kind of status is not tested (a stopped child gives 127).
    function ipxfwtermsig(istat)
      implicit none
      integer(4) :: ipxfwtermsig
      integer(4), intent(in) :: istat
    end function ipxfwtermsig
    !> Tells whether a wait status is that of a stopped child (reported by pxfwaitpid with
    !> WUNTRACED); ipxfwstopsig then gives the signal that stopped it.
    function pxfwifstopped(istat)
      implicit none
      logical(4) :: pxfwifstopped
      integer(4), intent(in) :: istat
    end function pxfwifstopped
    !> Returns the signal that stopped a child from its wait status: bits 8 to 15. Meaningful
    !> when pxfwifstopped is true; the kind of status is not tested.
    function ipxfwstopsig(istat)
      implicit none
      integer(4) :: ipxfwstopsig
      integer(4), intent(in) :: istat
    end function ipxfwstopsig
    ! ---- POSIX binding: signal sets and actions, environment, identity, terminals
    !> Returns the value of an environment variable of the process, blank-padded, and its full
    !> length. Names and values are taken as the environment routines take them: with a length of
    !> 0 the argument less leading and trailing white space, otherwise that many characters less
    !> trailing white space (leading blanks stay); a NUL character ends the text. A name length
    !> that is negative or greater than LEN(name) counts as LEN(name). A variable set to the
    !> empty string gives length 0 and IERROR 0.
    subroutine pxfgetenv(name, lenname, value, lenval, ierror)
      implicit none
      character(len=*), intent(in) :: name
      integer(4), intent(in) :: lenname
      character(len=*), intent(out) :: value
      integer(4), intent(out) :: lenval
      integer(4), intent(out) :: ierror
    end subroutine pxfgetenv
    !> Sets an environment variable of the process, for the process itself and for the programs
    !> it starts. With an overwrite flag of 0 an existing variable keeps its value, and IERROR is
    !> still 0. Names and values are taken as the environment routines take them: with a length
    !> of 0 the argument less leading and trailing white space, otherwise that many characters
    !> less trailing white space (leading blanks stay); a NUL character ends the text.
    subroutine pxfsetenv(name, lenname, value, lenval, ioverwrite, ierror)
      implicit none
      character(len=*), intent(in) :: name
      integer(4), intent(in) :: lenname
      character(len=*), intent(in) :: value
      integer(4), intent(in) :: lenval
      integer(4), intent(in) :: ioverwrite
      integer(4), intent(out) :: ierror
    end subroutine pxfsetenv
    !> Removes every variable from the environment of the process, so that programs started
    !> afterwards (other than by pxfexecve, which sets its own) get an empty environment unless
    !> variables are set again.
    subroutine pxfclearenv(ierror)
      implicit none
      integer(4), intent(out) :: ierror
    end subroutine pxfclearenv
    !> Returns a command-line argument of the program, blank-padded, and its full length:
    !> argument 0 is the program name, 1 to ipxfargc() the arguments after it. The Fortran
    !> intrinsic GET_COMMAND_ARGUMENT gives the same.
    subroutine pxfgetarg(m, value, ilen, ierror)
      implicit none
      integer(4), intent(in) :: m
      character(len=*), intent(out) :: value
      integer(4), intent(out) :: ilen
      integer(4), intent(out) :: ierror
    end subroutine pxfgetarg
    !> Returns the number of command-line arguments after the program name, the highest argument
    !> number pxfgetarg accepts. The Fortran intrinsic COMMAND_ARGUMENT_COUNT gives the same.
    function ipxfargc()
      implicit none
      integer(4) :: ipxfargc
    end function ipxfargc
    !> Returns the real user id of the process.
    subroutine pxfgetuid(iuid, ierror)
      implicit none
      integer(4), intent(out) :: iuid
      integer(4), intent(out) :: ierror
    end subroutine pxfgetuid
    !> Returns the effective user id of the process, the one that file access is checked against.
    subroutine pxfgeteuid(iuid, ierror)
      implicit none
      integer(4), intent(out) :: iuid
      integer(4), intent(out) :: ierror
    end subroutine pxfgeteuid
    !> Returns the real group id of the process.
    subroutine pxfgetgid(igid, ierror)
      implicit none
      integer(4), intent(out) :: igid
      integer(4), intent(out) :: ierror
    end subroutine pxfgetgid
    !> Returns the effective group id of the process.
    subroutine pxfgetegid(igid, ierror)
      implicit none
      integer(4), intent(out) :: igid
      integer(4), intent(out) :: ierror
    end subroutine pxfgetegid
    !> Sets the user id of the process. A privileged process sets the real, effective and saved
    !> user ids and cannot go back; any other process may only set its effective user id to its
    !> real or saved one.
    subroutine pxfsetuid(iuid, ierror)
      implicit none
      integer(4), intent(in) :: iuid
      integer(4), intent(out) :: ierror
    end subroutine pxfsetuid
    !> Sets the group id of the process, with the same rules as pxfsetuid.
    subroutine pxfsetgid(igid, ierror)
      implicit none
      integer(4), intent(in) :: igid
      integer(4), intent(out) :: ierror
    end subroutine pxfsetgid
    !> Returns the supplementary group ids of the process and their number. With a list size of 0
    !> only the number is returned, so a program can ask for the number first and then for the
    !> list.
    subroutine pxfgetgroups(igidsetsize, igrouplist, ngroups, ierror)
      implicit none
      integer(4), intent(in) :: igidsetsize
      integer(4), intent(out), dimension(*) :: igrouplist
      integer(4), intent(out) :: ngroups
      integer(4), intent(out) :: ierror
    end subroutine pxfgetgroups
    !> Returns the process group id of the process.
    subroutine pxfgetpgrp(ipgrp, ierror)
      implicit none
      integer(4), intent(out) :: ipgrp
      integer(4), intent(out) :: ierror
    end subroutine pxfgetpgrp
    !> Makes the process the leader of a new session and of a new process group, without a
    !> controlling terminal, and returns the new session id (the process id).
    subroutine pxfsetsid(isid, ierror)
      implicit none
      integer(4), intent(out) :: isid
      integer(4), intent(out) :: ierror
    end subroutine pxfsetsid
    !> Moves a process into a process group, or makes it the leader of a new one; 0 for either
    !> number means the calling process.
    subroutine pxfsetpgid(ipid, ipgid, ierror)
      implicit none
      integer(4), intent(in) :: ipid
      integer(4), intent(in) :: ipgid
      integer(4), intent(out) :: ierror
    end subroutine pxfsetpgid
    !> Returns the name of the user logged in on the controlling terminal of the process,
    !> blank-padded, and its full length. A process without a login terminal (a batch job or a
    !> service) has none.
    subroutine pxfgetlogin(name, ilen, ierror)
      implicit none
      character(len=*), intent(out) :: name
      integer(4), intent(out) :: ilen
      integer(4), intent(out) :: ierror
    end subroutine pxfgetlogin
    !> Returns the path name that refers to the controlling terminal of the process (on Linux
    !> always /dev/tty), blank-padded, and its length. The name does not tell whether there is
    !> such a terminal.
    subroutine pxfctermid(name, ilen, ierror)
      implicit none
      character(len=*), intent(out) :: name
      integer(4), intent(out) :: ilen
      integer(4), intent(out) :: ierror
    end subroutine pxfctermid
    !> Returns the path name of the terminal open on a descriptor, blank-padded, and its full
    !> length.
    subroutine pxfttyname(ifildes, name, ilen, ierror)
      implicit none
      integer(4), intent(in) :: ifildes
      character(len=*), intent(out) :: name
      integer(4), intent(out) :: ilen
      integer(4), intent(out) :: ierror
    end subroutine pxfttyname
    !> Tells whether a descriptor refers to a terminal.
    subroutine pxfisatty(ifildes, isatty, ierror)
      implicit none
      integer(4), intent(in) :: ifildes
      integer(4), intent(out) :: isatty
      integer(4), intent(out) :: ierror
    end subroutine pxfisatty
    !> Returns the current time as seconds since 1970-01-01 00:00:00 UTC. The value is
    !> INTEGER(4), so it wraps after 03:14:07 UTC on 19 January 2038.
    subroutine pxftime(itime, ierror)
      implicit none
      integer(4), intent(out), optional :: itime
      integer(4), intent(out) :: ierror
    end subroutine pxftime
    !> Returns the value of a configurable system limit or option, named by an _SC_ value of the
    !> constant table (_SC_OPEN_MAX, _SC_CLK_TCK, _SC_PAGESIZE, _SC_ARG_MAX ...). A value of -1
    !> with IERROR 0 means that the system sets no limit.
    subroutine pxfsysconf(name, ival, ierror)
      implicit none
      integer(4), intent(in) :: name
      integer(4), intent(out) :: ival
      integer(4), intent(out) :: ierror
    end subroutine pxfsysconf
    !> Returns the length of a string without its trailing blanks; only the blank character
    !> counts, so a trailing tab or NUL stays. Called across the library boundary, it cannot be
    !> inlined like the Fortran intrinsic LEN_TRIM, which gives the same result: prefer LEN_TRIM
    !> in loops.
    function ipxflentrim(str)
      implicit none
      integer(4) :: ipxflentrim
      character(len=*), intent(in) :: str
    end function ipxflentrim
    !> Compares two INTEGER(4) values as unsigned 32-bit numbers, so that -1 counts as the
    !> largest value, and returns the distance between them.
    subroutine pxfucompare(i1, i2, icmpr, idiff)
      implicit none
      integer(4), intent(in) :: i1
      integer(4), intent(in) :: i2
      integer(4), intent(out) :: icmpr
      integer(4), intent(out) :: idiff
    end subroutine pxfucompare
    !> Sends a break, a stream of zero bits, on a serial terminal line: a duration of 0 sends it
    !> for 0.25 to 0.5 seconds; other values are taken as the system defines them.
    subroutine pxftcsendbreak(ifildes, iduration, ierror)
      implicit none
      integer(4), intent(in) :: ifildes
      integer(4), intent(in) :: iduration
      integer(4), intent(out) :: ierror
    end subroutine pxftcsendbreak
    !> Waits until all output written to a terminal has been sent.
    subroutine pxftcdrain(ifildes, ierror)
      implicit none
      integer(4), intent(in) :: ifildes
      integer(4), intent(out) :: ierror
    end subroutine pxftcdrain
    !> Discards data of a terminal: input received but not read (0, TCIFLUSH), output written but
    !> not sent (1, TCOFLUSH), or both (2, TCIOFLUSH).
    subroutine pxftcflush(ifildes, iqueue, ierror)
      implicit none
      integer(4), intent(in) :: ifildes
      integer(4), intent(in) :: iqueue
      integer(4), intent(out) :: ierror
    end subroutine pxftcflush
    !> Suspends or resumes data flow on a terminal: suspend output (0, TCOOFF), resume output (1,
    !> TCOON), send a STOP character (2, TCIOFF) or a START character (3, TCION).
    subroutine pxftcflow(ifildes, iaction, ierror)
      implicit none
      integer(4), intent(in) :: ifildes
      integer(4), intent(in) :: iaction
      integer(4), intent(out) :: ierror
    end subroutine pxftcflow
    !> Returns the foreground process group of the terminal that is the controlling terminal of
    !> the process.
    subroutine pxftcgetpgrp(ifildes, ipgid, ierror)
      implicit none
      integer(4), intent(in) :: ifildes
      integer(4), intent(out) :: ipgid
      integer(4), intent(out) :: ierror
    end subroutine pxftcgetpgrp
    !> Makes a process group of the same session the foreground process group of the controlling
    !> terminal. A background process that calls it is stopped by SIGTTOU unless it blocks or
    !> ignores that signal.
    subroutine pxftcsetpgrp(ifildes, ipgid, ierror)
      implicit none
      integer(4), intent(in) :: ifildes
      integer(4), intent(in) :: ipgid
      integer(4), intent(out) :: ierror
    end subroutine pxftcsetpgrp
  end interface

  interface pxfintget
    !> Reads an integer component of a record into an INTEGER(4) value. Integer components:
    !> sa_handler, sa_mask, sa_flags ("sigaction"); tms_utime, tms_stime, tms_cutime, tms_cstime
    !> ("tms"); st_mode, st_uid, st_gid, st_ino, st_dev, st_nlink, st_size, st_atime, st_mtime,
    !> st_ctime ("stat"); actime, modtime ("utimbuf"); l_type, l_whence, l_pid, l_start, l_len
    !> ("flock"); c_iflag, c_oflag, c_cflag, c_lflag ("termios"); gr_gid, gr_nmem ("group");
    !> pw_uid, pw_gid ("passwd"). A 64-bit component (the "tms" times, st_ino, st_dev, st_nlink,
    !> st_size, the "stat" times, actime, modtime, l_start, l_len) is returned only when it fits
    !> in INTEGER(4); use pxfint8get for sizes and times that may not.
    subroutine pxfintget(jhandle, compnam, value, ierror)
      implicit none
      integer(4), intent(in) :: jhandle
      character(len=*), intent(in) :: compnam
      integer(4), intent(out) :: value
      integer(4), intent(out) :: ierror
    end subroutine pxfintget
    !> Reads an integer component of a record into an INTEGER(8) value; 32-bit components are
    !> sign-extended. This is the accessor for file sizes, inode numbers and times, which may not
    !> fit in INTEGER(4). The components are those of pxfintget.
    subroutine pxfint8get(jhandle, compnam, value, ierror)
      implicit none
      integer(4), intent(in) :: jhandle
      character(len=*), intent(in) :: compnam
      integer(8), intent(out) :: value
      integer(4), intent(out) :: ierror
    end subroutine pxfint8get
    module procedure pxfintget_h8, pxfint8get_h8
  end interface pxfintget

  interface pxfintset
    !> Sets an integer component of a record from an INTEGER(4) value; a 64-bit component
    !> receives the value sign-extended. The member count gr_nmem of a "group" record is
    !> read-only and cannot be set. Integer components: sa_handler, sa_mask, sa_flags
    !> ("sigaction"); tms_utime, tms_stime, tms_cutime, tms_cstime ("tms"); st_mode, st_uid,
    !> st_gid, st_ino, st_dev, st_nlink, st_size, st_atime, st_mtime, st_ctime ("stat"); actime,
    !> modtime ("utimbuf"); l_type, l_whence, l_pid, l_start, l_len ("flock"); c_iflag, c_oflag,
    !> c_cflag, c_lflag ("termios"); gr_gid ("group"); pw_uid, pw_gid ("passwd").
    subroutine pxfintset(jhandle, compnam, value, ierror)
      implicit none
      integer(4), intent(in) :: jhandle
      character(len=*), intent(in) :: compnam
      integer(4), intent(in) :: value
      integer(4), intent(out) :: ierror
    end subroutine pxfintset
    !> Sets an integer component of a record from an INTEGER(8) value. A 32-bit component (and
    !> sa_handler, which only ever holds INTEGER(4) values) accepts the value only when it lies
    !> in the INTEGER(4) range. The components are those of pxfintset.
    subroutine pxfint8set(jhandle, compnam, value, ierror)
      implicit none
      integer(4), intent(in) :: jhandle
      character(len=*), intent(in) :: compnam
      integer(8), intent(in) :: value
      integer(4), intent(out) :: ierror
    end subroutine pxfint8set
    module procedure pxfintset_h8, pxfint8set_h8
  end interface pxfintset

  interface pxfaintget
    !> Reads the first IALEN elements of an integer array component into an INTEGER(4) array. The
    !> only integer array component is c_cc of a "termios" record: 32 control characters, each a
    !> value 0 to 255.
    subroutine pxfaintget(jhandle, compnam, value, ialen, ierror)
      implicit none
      integer(4), intent(in) :: jhandle
      character(len=*), intent(in) :: compnam
      integer(4), intent(out), dimension(*) :: value
      integer(4), intent(inout) :: ialen
      integer(4), intent(out) :: ierror
    end subroutine pxfaintget
    !> Reads the first IALEN elements of an integer array component into an INTEGER(8) array,
    !> each sign-extended. The only integer array component is c_cc of a "termios" record: 32
    !> control characters, each a value 0 to 255.
    subroutine pxfaint8get(jhandle, compnam, value, ialen, ierror)
      implicit none
      integer(4), intent(in) :: jhandle
      character(len=*), intent(in) :: compnam
      integer(8), intent(out), dimension(*) :: value
      integer(4), intent(inout) :: ialen
      integer(4), intent(out) :: ierror
    end subroutine pxfaint8get
    module procedure pxfaintget_h8, pxfaint8get_h8
  end interface pxfaintget

  interface pxfaintset
    !> Sets the first IALEN elements of an integer array component from an INTEGER(4) array. The
    !> only integer array component is c_cc of a "termios" record: 32 control characters, each a
    !> value 0 to 255. Values are stored unchecked; only their low byte reaches the terminal when
    !> the record is applied.
    subroutine pxfaintset(jhandle, compnam, value, ialen, ierror)
      implicit none
      integer(4), intent(in) :: jhandle
      character(len=*), intent(in) :: compnam
      integer(4), intent(in), dimension(*) :: value
      integer(4), intent(in) :: ialen
      integer(4), intent(out) :: ierror
    end subroutine pxfaintset
    !> Sets the first IALEN elements of an integer array component from an INTEGER(8) array; the
    !> low 32 bits of each element are stored. The only integer array component is c_cc of a
    !> "termios" record: 32 control characters, each a value 0 to 255.
    subroutine pxfaint8set(jhandle, compnam, value, ialen, ierror)
      implicit none
      integer(4), intent(in) :: jhandle
      character(len=*), intent(in) :: compnam
      integer(8), intent(in), dimension(*) :: value
      integer(4), intent(in) :: ialen
      integer(4), intent(out) :: ierror
    end subroutine pxfaint8set
    module procedure pxfaintset_h8, pxfaint8set_h8
  end interface pxfaintset

  interface pxfeintget
    !> Reads element INDEX (1 to 32) of an integer array component into an INTEGER(4) value. The
    !> only integer array component is c_cc of a "termios" record: 32 control characters, each a
    !> value 0 to 255.
    subroutine pxfeintget(jhandle, compnam, index, value, ierror)
      implicit none
      integer(4), intent(in) :: jhandle
      character(len=*), intent(in) :: compnam
      integer(4), intent(in) :: index
      integer(4), intent(out) :: value
      integer(4), intent(out) :: ierror
    end subroutine pxfeintget
    !> Accessor for reading one element of an integer array component into an INTEGER(8) value;
    !> read an element of c_cc into an INTEGER(4) value with pxfeintget, or the whole array with
    !> pxfaint8get. No structure record has a component of this kind, so the routine only reports
    !> ENONAME; it resolves no handle and reads no other argument. It exists so that programs
    !> written for the full binding link.
    subroutine pxfeint8get(jhandle, compnam, index, value, ierror)
      implicit none
      integer(4), intent(in) :: jhandle
      character(len=*), intent(in) :: compnam
      integer(4), intent(in) :: index
      integer(8), intent(out) :: value
      integer(4), intent(out) :: ierror
    end subroutine pxfeint8get
    module procedure pxfeintget_h8, pxfeint8get_h8
  end interface pxfeintget

  interface pxfeintset
    !> Sets element INDEX (1 to 32) of an integer array component to an INTEGER(4) value,
    !> unchecked. The only integer array component is c_cc of a "termios" record: 32 control
    !> characters, each a value 0 to 255.
    subroutine pxfeintset(jhandle, compnam, index, value, ierror)
      implicit none
      integer(4), intent(in) :: jhandle
      character(len=*), intent(in) :: compnam
      integer(4), intent(in) :: index
      integer(4), intent(in) :: value
      integer(4), intent(out) :: ierror
    end subroutine pxfeintset
    !> Accessor for setting one element of an integer array component from an INTEGER(8) value;
    !> set an element of c_cc from an INTEGER(4) value with pxfeintset, or the whole array with
    !> pxfaint8set. No structure record has a component of this kind, so the routine only reports
    !> ENONAME; it resolves no handle and reads no other argument. It exists so that programs
    !> written for the full binding link.
    subroutine pxfeint8set(jhandle, compnam, index, value, ierror)
      implicit none
      integer(4), intent(in) :: jhandle
      character(len=*), intent(in) :: compnam
      integer(4), intent(in) :: index
      integer(8), intent(in) :: value
      integer(4), intent(out) :: ierror
    end subroutine pxfeint8set
    module procedure pxfeintset_h8, pxfeint8set_h8
  end interface pxfeintset

  interface pxflocaltime
    !> Converts seconds since 1970-01-01 00:00:00 UTC into local time (by the TZ environment
    !> variable or the system's zone) as nine values: seconds (0 to 60), minutes, hours, day of
    !> the month (1 to 31), month (1 to 12), full year, day of the week (0 to 6, 0 for Sunday),
    !> day of the year (1 to 366), and a daylight-saving flag (positive when in force, 0 when
    !> not, negative when unknown).
    subroutine pxflocaltime(isecnds, iatime, ierror)
      implicit none
      integer(4), intent(in) :: isecnds
      integer(4), intent(out), dimension(9) :: iatime
      integer(4), intent(out) :: ierror
    end subroutine pxflocaltime
    module procedure pxflocaltime_t8
  end interface pxflocaltime

  interface pxfstructcreate
    !> Creates a zero-filled structure record of the named type (sigset, sigaction, utsname, tms,
    !> dirent, stat, utimbuf, flock, termios, group or passwd) and returns its handle. Every
    !> numeric component starts at 0 and every string empty. The record lives until pxfstructfree
    !> releases it.
    subroutine pxfstructcreate(structname, jhandle, ierror)
      implicit none
      character(len=*), intent(in) :: structname
      integer(4), intent(out) :: jhandle
      integer(4), intent(out) :: ierror
    end subroutine pxfstructcreate
    module procedure pxfstructcreate_h8
  end interface pxfstructcreate

  interface pxfstructcopy
    !> Copies the contents of the record JHANDLE1 into the record JHANDLE2; both must be of the
    !> type named by STRUCTNAME. Copies of "group" and "passwd" records are deep: the destination
    !> gets its own copies of every string and of the member list, so changing or freeing the
    !> source leaves it intact. A "sigaction" copy keeps the same sa_mask handle, so both records
    !> then name the same "sigset" record. Copying a record onto itself changes nothing.
    subroutine pxfstructcopy(structname, jhandle1, jhandle2, ierror)
      implicit none
      character(len=*), intent(in) :: structname
      integer(4), intent(in) :: jhandle1
      integer(4), intent(in) :: jhandle2
      integer(4), intent(out) :: ierror
    end subroutine pxfstructcopy
    module procedure pxfstructcopy_h8
  end interface pxfstructcopy

  interface pxfstructfree
    !> Releases a structure record together with every string and member list it owns, frees its
    !> handle and sets the caller's handle variable to 0. A "sigset" record named in the sa_mask
    !> of a "sigaction" record is not owned by it and is not released with it.
    subroutine pxfstructfree(jhandle, ierror)
      implicit none
      integer(4), intent(inout) :: jhandle
      integer(4), intent(out) :: ierror
    end subroutine pxfstructfree
    module procedure pxfstructfree_h8
  end interface pxfstructfree

  interface pxfgetsubhandle
    !> Returns the static handle of a subroutine, the value to store in the sa_handler component
    !> of a "sigaction" record. The same subroutine always gets the same handle, 16 or more.
    subroutine pxfgetsubhandle(sub, jhandle, ierror)
      procedure() :: sub
      integer(4), intent(out) :: jhandle
      integer(4), intent(out) :: ierror
    end subroutine pxfgetsubhandle
    module procedure pxfgetsubhandle_h8
  end interface pxfgetsubhandle

  interface pxfcallsubhandle
    !> Calls the subroutine that a static handle names, passing IVAL by reference as its one
    !> argument, so the subroutine may change it. The call runs on the caller's thread and
    !> returns when the subroutine returns.
    subroutine pxfcallsubhandle(jhandle, ival, ierror)
      implicit none
      integer(4), intent(in) :: jhandle
      integer(4), intent(inout) :: ival
      integer(4), intent(out) :: ierror
    end subroutine pxfcallsubhandle
    module procedure pxfcallsubhandle_h8
  end interface pxfcallsubhandle

  interface pxfstrget
    !> Reads a string component of a record into a CHARACTER variable, blank-padded, and gives
    !> the string's length. String components: sysname, nodename, release, version, machine
    !> ("utsname", at most 64 characters each); d_name ("dirent", at most 255); gr_name
    !> ("group"); pw_name, pw_dir, pw_shell ("passwd", any length). A string that was never set
    !> reads as empty (length 0, all blanks). The member names of a "group" record are read with
    !> pxfestrget.
    subroutine pxfstrget(jhandle, compnam, value, ilen, ierror)
      implicit none
      integer(4), intent(in) :: jhandle
      character(len=*), intent(in) :: compnam
      character(len=*), intent(out) :: value
      integer(4), intent(out) :: ilen
      integer(4), intent(out) :: ierror
    end subroutine pxfstrget
    module procedure pxfstrget_h8
  end interface pxfstrget

  interface pxfstrset
    !> Sets a string component of a record to the first ILEN characters of VALUE with their
    !> trailing blanks removed, so pxfstrget reads back everything up to the last non-blank
    !> character. String components: sysname, nodename, release, version, machine ("utsname", at
    !> most 64 characters each); d_name ("dirent", at most 255); gr_name ("group"); pw_name,
    !> pw_dir, pw_shell ("passwd", any length). Components of "utsname" and "dirent" hold at most
    !> 64 or 255 characters; those of "group" and "passwd" are stored in new memory of the
    !> record's own and are never cut.
    subroutine pxfstrset(jhandle, compnam, value, ilen, ierror)
      implicit none
      integer(4), intent(in) :: jhandle
      character(len=*), intent(in) :: compnam
      character(len=*), intent(in) :: value
      integer(4), intent(in) :: ilen
      integer(4), intent(out) :: ierror
    end subroutine pxfstrset
    module procedure pxfstrset_h8
  end interface pxfstrset

  interface pxfestrget
    !> Reads member INDEX of the member list gr_mem of a "group" record into a CHARACTER
    !> variable, blank-padded, and gives its length. gr_nmem (read with pxfintget) tells how many
    !> members there are. The checks come in this order: handle, record type, index, component
    !> name.
    subroutine pxfestrget(jhandle, compnam, index, value, ilen, ierror)
      implicit none
      integer(4), intent(in) :: jhandle
      character(len=*), intent(in) :: compnam
      integer(4), intent(in) :: index
      character(len=*), intent(out) :: value
      integer(4), intent(out) :: ilen
      integer(4), intent(out) :: ierror
    end subroutine pxfestrget
    module procedure pxfestrget_h8
  end interface pxfestrget

  interface pxfrealget
    !> Accessor for reading a REAL(4) component. No structure record has a component of this
    !> kind, so the routine only reports ENONAME; it resolves no handle and reads no other
    !> argument. It exists so that programs written for the full binding link.
    subroutine pxfrealget(jhandle, compnam, value, ierror)
      implicit none
      integer(4), intent(in) :: jhandle
      character(len=*), intent(in) :: compnam
      real(4), intent(out) :: value
      integer(4), intent(out) :: ierror
    end subroutine pxfrealget
    module procedure pxfrealget_h8
  end interface pxfrealget

  interface pxfrealset
    !> Accessor for setting a REAL(4) component. No structure record has a component of this
    !> kind, so the routine only reports ENONAME; it resolves no handle and reads no other
    !> argument. It exists so that programs written for the full binding link.
    subroutine pxfrealset(jhandle, compnam, value, ierror)
      implicit none
      integer(4), intent(in) :: jhandle
      character(len=*), intent(in) :: compnam
      real(4), intent(in) :: value
      integer(4), intent(out) :: ierror
    end subroutine pxfrealset
    module procedure pxfrealset_h8
  end interface pxfrealset

  interface pxfdblget
    !> Accessor for reading a REAL(8) component. No structure record has a component of this
    !> kind, so the routine only reports ENONAME; it resolves no handle and reads no other
    !> argument. It exists so that programs written for the full binding link.
    subroutine pxfdblget(jhandle, compnam, value, ierror)
      implicit none
      integer(4), intent(in) :: jhandle
      character(len=*), intent(in) :: compnam
      real(8), intent(out) :: value
      integer(4), intent(out) :: ierror
    end subroutine pxfdblget
    module procedure pxfdblget_h8
  end interface pxfdblget

  interface pxfdblset
    !> Accessor for setting a REAL(8) component. No structure record has a component of this
    !> kind, so the routine only reports ENONAME; it resolves no handle and reads no other
    !> argument. It exists so that programs written for the full binding link.
    subroutine pxfdblset(jhandle, compnam, value, ierror)
      implicit none
      integer(4), intent(in) :: jhandle
      character(len=*), intent(in) :: compnam
      real(8), intent(in) :: value
      integer(4), intent(out) :: ierror
    end subroutine pxfdblset
    module procedure pxfdblset_h8
  end interface pxfdblset

  interface pxflgclget
    !> Accessor for reading a LOGICAL(4) component. No structure record has a component of this
    !> kind, so the routine only reports ENONAME; it resolves no handle and reads no other
    !> argument. It exists so that programs written for the full binding link.
    subroutine pxflgclget(jhandle, compnam, value, ierror)
      implicit none
      integer(4), intent(in) :: jhandle
      character(len=*), intent(in) :: compnam
      logical(4), intent(out) :: value
      integer(4), intent(out) :: ierror
    end subroutine pxflgclget
    module procedure pxflgclget_h8
  end interface pxflgclget

  interface pxflgclset
    !> Accessor for setting a LOGICAL(4) component. No structure record has a component of this
    !> kind, so the routine only reports ENONAME; it resolves no handle and reads no other
    !> argument. It exists so that programs written for the full binding link.
    subroutine pxflgclset(jhandle, compnam, value, ierror)
      implicit none
      integer(4), intent(in) :: jhandle
      character(len=*), intent(in) :: compnam
      logical(4), intent(in) :: value
      integer(4), intent(out) :: ierror
    end subroutine pxflgclset
    module procedure pxflgclset_h8
  end interface pxflgclset

  interface pxfcharget
    !> Accessor for reading a single-character component. No structure record has a component of
    !> this kind, so the routine only reports ENONAME; it resolves no handle and reads no other
    !> argument. It exists so that programs written for the full binding link.
    subroutine pxfcharget(jhandle, compnam, value, ierror)
      implicit none
      integer(4), intent(in) :: jhandle
      character(len=*), intent(in) :: compnam
      character(len=*), intent(out) :: value
      integer(4), intent(out) :: ierror
    end subroutine pxfcharget
    module procedure pxfcharget_h8
  end interface pxfcharget

  interface pxfcharset
    !> Accessor for setting a single-character component. No structure record has a component of
    !> this kind, so the routine only reports ENONAME; it resolves no handle and reads no other
    !> argument. It exists so that programs written for the full binding link.
    subroutine pxfcharset(jhandle, compnam, value, ierror)
      implicit none
      integer(4), intent(in) :: jhandle
      character(len=*), intent(in) :: compnam
      character(len=*), intent(in) :: value
      integer(4), intent(out) :: ierror
    end subroutine pxfcharset
    module procedure pxfcharset_h8
  end interface pxfcharset

  interface pxfarealget
    !> Accessor for reading a REAL(4) array component. No structure record has a component of
    !> this kind, so the routine only reports ENONAME; it resolves no handle and reads no other
    !> argument. It exists so that programs written for the full binding link.
    subroutine pxfarealget(jhandle, compnam, value, ialen, ierror)
      implicit none
      integer(4), intent(in) :: jhandle
      character(len=*), intent(in) :: compnam
      real(4), intent(out), dimension(*) :: value
      integer(4), intent(inout) :: ialen
      integer(4), intent(out) :: ierror
    end subroutine pxfarealget
    module procedure pxfarealget_h8
  end interface pxfarealget

  interface pxfarealset
    !> Accessor for setting a REAL(4) array component. No structure record has a component of
    !> this kind, so the routine only reports ENONAME; it resolves no handle and reads no other
    !> argument. It exists so that programs written for the full binding link.
    subroutine pxfarealset(jhandle, compnam, value, ialen, ierror)
      implicit none
      integer(4), intent(in) :: jhandle
      character(len=*), intent(in) :: compnam
      real(4), intent(in), dimension(*) :: value
      integer(4), intent(in) :: ialen
      integer(4), intent(out) :: ierror
    end subroutine pxfarealset
    module procedure pxfarealset_h8
  end interface pxfarealset

  interface pxferealget
    !> Accessor for reading one element of a REAL(4) array component. No structure record has a
    !> component of this kind, so the routine only reports ENONAME; it resolves no handle and
    !> reads no other argument. It exists so that programs written for the full binding link.
    subroutine pxferealget(jhandle, compnam, index, value, ierror)
      implicit none
      integer(4), intent(in) :: jhandle
      character(len=*), intent(in) :: compnam
      integer(4), intent(in) :: index
      real(4), intent(out) :: value
      integer(4), intent(out) :: ierror
    end subroutine pxferealget
    module procedure pxferealget_h8
  end interface pxferealget

  interface pxferealset
    !> Accessor for setting one element of a REAL(4) array component. No structure record has a
    !> component of this kind, so the routine only reports ENONAME; it resolves no handle and
    !> reads no other argument. It exists so that programs written for the full binding link.
    subroutine pxferealset(jhandle, compnam, index, value, ierror)
      implicit none
      integer(4), intent(in) :: jhandle
      character(len=*), intent(in) :: compnam
      integer(4), intent(in) :: index
      real(4), intent(in) :: value
      integer(4), intent(out) :: ierror
    end subroutine pxferealset
    module procedure pxferealset_h8
  end interface pxferealset

  interface pxfadblget
    !> Accessor for reading a REAL(8) array component. No structure record has a component of
    !> this kind, so the routine only reports ENONAME; it resolves no handle and reads no other
    !> argument. It exists so that programs written for the full binding link.
    subroutine pxfadblget(jhandle, compnam, value, ialen, ierror)
      implicit none
      integer(4), intent(in) :: jhandle
      character(len=*), intent(in) :: compnam
      real(8), intent(out), dimension(*) :: value
      integer(4), intent(inout) :: ialen
      integer(4), intent(out) :: ierror
    end subroutine pxfadblget
    module procedure pxfadblget_h8
  end interface pxfadblget

  interface pxfadblset
    !> Accessor for setting a REAL(8) array component. No structure record has a component of
    !> this kind, so the routine only reports ENONAME; it resolves no handle and reads no other
    !> argument. It exists so that programs written for the full binding link.
    subroutine pxfadblset(jhandle, compnam, value, ialen, ierror)
      implicit none
      integer(4), intent(in) :: jhandle
      character(len=*), intent(in) :: compnam
      real(8), intent(in), dimension(*) :: value
      integer(4), intent(in) :: ialen
      integer(4), intent(out) :: ierror
    end subroutine pxfadblset
    module procedure pxfadblset_h8
  end interface pxfadblset

  interface pxfedblget
    !> Accessor for reading one element of a REAL(8) array component. No structure record has a
    !> component of this kind, so the routine only reports ENONAME; it resolves no handle and
    !> reads no other argument. It exists so that programs written for the full binding link.
    subroutine pxfedblget(jhandle, compnam, index, value, ierror)
      implicit none
      integer(4), intent(in) :: jhandle
      character(len=*), intent(in) :: compnam
      integer(4), intent(in) :: index
      real(8), intent(out) :: value
      integer(4), intent(out) :: ierror
    end subroutine pxfedblget
    module procedure pxfedblget_h8
  end interface pxfedblget

  interface pxfedblset
    !> Accessor for setting one element of a REAL(8) array component. No structure record has a
    !> component of this kind, so the routine only reports ENONAME; it resolves no handle and
    !> reads no other argument. It exists so that programs written for the full binding link.
    subroutine pxfedblset(jhandle, compnam, index, value, ierror)
      implicit none
      integer(4), intent(in) :: jhandle
      character(len=*), intent(in) :: compnam
      integer(4), intent(in) :: index
      real(8), intent(in) :: value
      integer(4), intent(out) :: ierror
    end subroutine pxfedblset
    module procedure pxfedblset_h8
  end interface pxfedblset

  interface pxfalgclget
    !> Accessor for reading a LOGICAL(4) array component. No structure record has a component of
    !> this kind, so the routine only reports ENONAME; it resolves no handle and reads no other
    !> argument. It exists so that programs written for the full binding link.
    subroutine pxfalgclget(jhandle, compnam, value, ialen, ierror)
      implicit none
      integer(4), intent(in) :: jhandle
      character(len=*), intent(in) :: compnam
      logical(4), intent(out), dimension(*) :: value
      integer(4), intent(inout) :: ialen
      integer(4), intent(out) :: ierror
    end subroutine pxfalgclget
    module procedure pxfalgclget_h8
  end interface pxfalgclget

  interface pxfalgclset
    !> Accessor for setting a LOGICAL(4) array component. No structure record has a component of
    !> this kind, so the routine only reports ENONAME; it resolves no handle and reads no other
    !> argument. It exists so that programs written for the full binding link.
    subroutine pxfalgclset(jhandle, compnam, value, ialen, ierror)
      implicit none
      integer(4), intent(in) :: jhandle
      character(len=*), intent(in) :: compnam
      logical(4), intent(in), dimension(*) :: value
      integer(4), intent(in) :: ialen
      integer(4), intent(out) :: ierror
    end subroutine pxfalgclset
    module procedure pxfalgclset_h8
  end interface pxfalgclset

  interface pxfelgclget
    !> Accessor for reading one element of a LOGICAL(4) array component. No structure record has
    !> a component of this kind, so the routine only reports ENONAME; it resolves no handle and
    !> reads no other argument. It exists so that programs written for the full binding link.
    subroutine pxfelgclget(jhandle, compnam, index, value, ierror)
      implicit none
      integer(4), intent(in) :: jhandle
      character(len=*), intent(in) :: compnam
      integer(4), intent(in) :: index
      logical(4), intent(out) :: value
      integer(4), intent(out) :: ierror
    end subroutine pxfelgclget
    module procedure pxfelgclget_h8
  end interface pxfelgclget

  interface pxfelgclset
    !> Accessor for setting one element of a LOGICAL(4) array component. No structure record has
    !> a component of this kind, so the routine only reports ENONAME; it resolves no handle and
    !> reads no other argument. It exists so that programs written for the full binding link.
    subroutine pxfelgclset(jhandle, compnam, index, value, ierror)
      implicit none
      integer(4), intent(in) :: jhandle
      character(len=*), intent(in) :: compnam
      integer(4), intent(in) :: index
      logical(4), intent(in) :: value
      integer(4), intent(out) :: ierror
    end subroutine pxfelgclset
    module procedure pxfelgclset_h8
  end interface pxfelgclset

  interface pxfacharget
    !> Accessor for reading a character array component. No structure record has a component of
    !> this kind, so the routine only reports ENONAME; it resolves no handle and reads no other
    !> argument. It exists so that programs written for the full binding link.
    subroutine pxfacharget(jhandle, compnam, value, ialen, ierror)
      implicit none
      integer(4), intent(in) :: jhandle
      character(len=*), intent(in) :: compnam
      character(len=*), intent(out), dimension(*) :: value
      integer(4), intent(inout) :: ialen
      integer(4), intent(out) :: ierror
    end subroutine pxfacharget
    module procedure pxfacharget_h8
  end interface pxfacharget

  interface pxfacharset
    !> Accessor for setting a character array component. No structure record has a component of
    !> this kind, so the routine only reports ENONAME; it resolves no handle and reads no other
    !> argument. It exists so that programs written for the full binding link.
    subroutine pxfacharset(jhandle, compnam, value, ialen, ierror)
      implicit none
      integer(4), intent(in) :: jhandle
      character(len=*), intent(in) :: compnam
      character(len=*), intent(in), dimension(*) :: value
      integer(4), intent(in) :: ialen
      integer(4), intent(out) :: ierror
    end subroutine pxfacharset
    module procedure pxfacharset_h8
  end interface pxfacharset

  interface pxfecharget
    !> Accessor for reading one element of a character array component. No structure record has a
    !> component of this kind, so the routine only reports ENONAME; it resolves no handle and
    !> reads no other argument. It exists so that programs written for the full binding link.
    subroutine pxfecharget(jhandle, compnam, index, value, ierror)
      implicit none
      integer(4), intent(in) :: jhandle
      character(len=*), intent(in) :: compnam
      integer(4), intent(in) :: index
      character(len=*), intent(out) :: value
      integer(4), intent(out) :: ierror
    end subroutine pxfecharget
    module procedure pxfecharget_h8
  end interface pxfecharget

  interface pxfecharset
    !> Accessor for setting one element of a character array component. No structure record has a
    !> component of this kind, so the routine only reports ENONAME; it resolves no handle and
    !> reads no other argument. It exists so that programs written for the full binding link.
    subroutine pxfecharset(jhandle, compnam, index, value, ierror)
      implicit none
      integer(4), intent(in) :: jhandle
      character(len=*), intent(in) :: compnam
      integer(4), intent(in) :: index
      character(len=*), intent(in) :: value
      integer(4), intent(out) :: ierror
    end subroutine pxfecharset
    module procedure pxfecharset_h8
  end interface pxfecharset

  interface pxfastrget
    !> Accessor for reading a string array component (use pxfestrget for the members of a "group"
    !> record). No structure record has a component of this kind, so the routine only reports
    !> ENONAME; it resolves no handle and reads no other argument. It exists so that programs
    !> written for the full binding link.
    subroutine pxfastrget(jhandle, compnam, value, ilen, ialen, ierror)
      implicit none
      integer(4), intent(in) :: jhandle
      character(len=*), intent(in) :: compnam
      character(len=*), intent(out), dimension(*) :: value
      integer(4), intent(out), dimension(*) :: ilen
      integer(4), intent(inout) :: ialen
      integer(4), intent(out) :: ierror
    end subroutine pxfastrget
    module procedure pxfastrget_h8
  end interface pxfastrget

  interface pxfastrset
    !> Accessor for setting a string array component. No structure record has a component of this
    !> kind, so the routine only reports ENONAME; it resolves no handle and reads no other
    !> argument. It exists so that programs written for the full binding link.
    subroutine pxfastrset(jhandle, compnam, value, ilen, ialen, ierror)
      implicit none
      integer(4), intent(in) :: jhandle
      character(len=*), intent(in) :: compnam
      character(len=*), intent(in), dimension(*) :: value
      integer(4), intent(in), dimension(*) :: ilen
      integer(4), intent(in) :: ialen
      integer(4), intent(out) :: ierror
    end subroutine pxfastrset
    module procedure pxfastrset_h8
  end interface pxfastrset

  interface pxfestrset
    !> Accessor for setting one element of a string array component (the member list of a "group"
    !> record is filled only from the group database). No structure record has a component of
    !> this kind, so the routine only reports ENONAME; it resolves no handle and reads no other
    !> argument. It exists so that programs written for the full binding link.
    subroutine pxfestrset(jhandle, compnam, index, value, ilen, ierror)
      implicit none
      integer(4), intent(in) :: jhandle
      character(len=*), intent(in) :: compnam
      integer(4), intent(in) :: index
      character(len=*), intent(in) :: value
      integer(4), intent(in) :: ilen
      integer(4), intent(out) :: ierror
    end subroutine pxfestrset
    module procedure pxfestrset_h8
  end interface pxfestrset

  interface pxfgetgrgid
    !> Fills a "group" record with the group database entry of a group number. The record
    !> receives its own copies of the group name (gr_name), the group number (gr_gid), the member
    !> count (gr_nmem) and every member name (gr_mem, read with pxfestrget); whatever the record
    !> held before is released.
    subroutine pxfgetgrgid(gid, jgroup, ierror)
      implicit none
      integer(4), intent(in) :: gid
      integer(4), intent(in) :: jgroup
      integer(4), intent(out) :: ierror
    end subroutine pxfgetgrgid
    module procedure pxfgetgrgid_h8
  end interface pxfgetgrgid

  interface pxfgetgrnam
    !> Fills a "group" record with the group database entry of a group name. The record receives
    !> its own copies of the group name (gr_name), the group number (gr_gid), the member count
    !> (gr_nmem) and every member name (gr_mem, read with pxfestrget); whatever the record held
    !> before is released.
    subroutine pxfgetgrnam(name, ilen, jgroup, ierror)
      implicit none
      character(len=*), intent(in) :: name
      integer(4), intent(in) :: ilen
      integer(4), intent(in) :: jgroup
      integer(4), intent(out) :: ierror
    end subroutine pxfgetgrnam
    module procedure pxfgetgrnam_h8
  end interface pxfgetgrnam

  interface pxfgetpwuid
    !> Fills a "passwd" record with the user database entry of a user number. The record receives
    !> its own copies of the user name (pw_name), user and group numbers (pw_uid, pw_gid), home
    !> directory (pw_dir) and shell (pw_shell); whatever it held before is released. The password
    !> and comment fields are not kept.
    subroutine pxfgetpwuid(uid, jpasswd, ierror)
      implicit none
      integer(4), intent(in) :: uid
      integer(4), intent(in) :: jpasswd
      integer(4), intent(out) :: ierror
    end subroutine pxfgetpwuid
    module procedure pxfgetpwuid_h8
  end interface pxfgetpwuid

  interface pxfgetpwnam
    !> Fills a "passwd" record with the user database entry of a user name. The record receives
    !> its own copies of the user name (pw_name), user and group numbers (pw_uid, pw_gid), home
    !> directory (pw_dir) and shell (pw_shell); whatever it held before is released. The password
    !> and comment fields are not kept.
    subroutine pxfgetpwnam(name, ilen, jpasswd, ierror)
      implicit none
      character(len=*), intent(in) :: name
      integer(4), intent(in) :: ilen
      integer(4), intent(in) :: jpasswd
      integer(4), intent(out) :: ierror
    end subroutine pxfgetpwnam
    module procedure pxfgetpwnam_h8
  end interface pxfgetpwnam

  interface pxfutime
    !> Sets the access and modification times of a file from a "utimbuf" record (components
    !> actime and modtime, seconds since 1970-01-01 00:00:00 UTC), or to the current time when
    !> the handle is 0. This routine takes the name differently from the others: the name ends at
    !> the first blank of path (or a NUL), so it cannot contain a blank, and ilen is not used.
    subroutine pxfutime(path, ilen, jutimbuf, ierror)
      implicit none
      character(len=*), intent(in) :: path
      integer(4), intent(in), optional :: ilen
      integer(4), intent(in) :: jutimbuf
      integer(4), intent(out) :: ierror
    end subroutine pxfutime
    module procedure pxfutime_h8
  end interface pxfutime

  interface pxfstat
    !> Fills a "stat" record with the status of a file, following symbolic links: st_mode,
    !> st_ino, st_dev, st_nlink, st_uid, st_gid, st_size and the times st_atime, st_mtime,
    !> st_ctime in whole seconds since 1970. The name is path less its trailing blanks (inner
    !> blanks stay, a NUL ends it); ilen is not used. Read st_size and the times with pxfint8get;
    !> test st_mode with pxfisdir, pxfisreg and the like.
    subroutine pxfstat(path, ilen, jstat, ierror)
      implicit none
      character(len=*), intent(in) :: path
      integer(4), intent(in), optional :: ilen
      integer(4), intent(in) :: jstat
      integer(4), intent(out) :: ierror
    end subroutine pxfstat
    module procedure pxfstat_h8
  end interface pxfstat

  interface pxffstat
    !> Fills a "stat" record with the status of the file open on a descriptor, with the same
    !> components as pxfstat.
    subroutine pxffstat(ifildes, jstat, ierror)
      implicit none
      integer(4), intent(in) :: ifildes
      integer(4), intent(in) :: jstat
      integer(4), intent(out) :: ierror
    end subroutine pxffstat
    module procedure pxffstat_h8
  end interface pxffstat

  interface pxfopendir
    !> Opens a directory for reading its entries and returns a directory-stream handle for
    !> pxfreaddir, pxfrewinddir and pxfclosedir. A directory-stream handle is not a structure
    !> record: the record routines refuse it with ENOHANDLE, and the directory routines refuse a
    !> record's handle the same way.
    subroutine pxfopendir(dirname, ilen, jdir, ierror)
      implicit none
      character(len=*), intent(in) :: dirname
      integer(4), intent(in) :: ilen
      integer(4), intent(out) :: jdir
      integer(4), intent(out) :: ierror
    end subroutine pxfopendir
    module procedure pxfopendir_h8
  end interface pxfopendir

  interface pxfreaddir
    !> Reads the next entry of a directory stream into a "dirent" record, whose component d_name
    !> then holds the entry's name (read it with pxfstrget). Entries come in the order the system
    !> gives them, "." and ".." included. The end of the stream is reported as IERROR 128, which
    !> has no name in the constant table and is not EEND.
    subroutine pxfreaddir(jdir, jdirent, ierror)
      implicit none
      integer(4), intent(in) :: jdir
      integer(4), intent(in) :: jdirent
      integer(4), intent(out) :: ierror
    end subroutine pxfreaddir
    module procedure pxfreaddir_h8
  end interface pxfreaddir

  interface pxfrewinddir
    !> Returns a directory stream to its first entry, so that pxfreaddir reads the directory
    !> again from the start, with any changes made in the meantime.
    subroutine pxfrewinddir(jdir, ierror)
      implicit none
      integer(4), intent(in) :: jdir
      integer(4), intent(out) :: ierror
    end subroutine pxfrewinddir
    module procedure pxfrewinddir_h8
  end interface pxfrewinddir

  interface pxfclosedir
    !> Closes a directory stream, frees its handle and sets the caller's handle variable to 0.
    !> The variable is set to 0 in every case, also when the handle named nothing.
    subroutine pxfclosedir(jdir, ierror)
      implicit none
      integer(4), intent(inout) :: jdir
      integer(4), intent(out) :: ierror
    end subroutine pxfclosedir
    module procedure pxfclosedir_h8
  end interface pxfclosedir

  interface pxfsigemptyset
    !> Empties the signal set held in a "sigset" record. A new record is already empty; use this
    !> to clear one that was filled.
    subroutine pxfsigemptyset(jsigset, ierror)
      implicit none
      integer(4), intent(in) :: jsigset
      integer(4), intent(out) :: ierror
    end subroutine pxfsigemptyset
    module procedure pxfsigemptyset_h8
  end interface pxfsigemptyset

  interface pxfsigfillset
    !> Fills the signal set held in a "sigset" record with every signal.
    subroutine pxfsigfillset(jsigset, ierror)
      implicit none
      integer(4), intent(in) :: jsigset
      integer(4), intent(out) :: ierror
    end subroutine pxfsigfillset
    module procedure pxfsigfillset_h8
  end interface pxfsigfillset

  interface pxfsigaddset
    !> Adds one signal to the signal set held in a "sigset" record.
    subroutine pxfsigaddset(jsigset, isigno, ierror)
      implicit none
      integer(4), intent(in) :: jsigset
      integer(4), intent(in) :: isigno
      integer(4), intent(out) :: ierror
    end subroutine pxfsigaddset
    module procedure pxfsigaddset_h8
  end interface pxfsigaddset

  interface pxfsigdelset
    !> Removes one signal from the signal set held in a "sigset" record.
    subroutine pxfsigdelset(jsigset, isigno, ierror)
      implicit none
      integer(4), intent(in) :: jsigset
      integer(4), intent(in) :: isigno
      integer(4), intent(out) :: ierror
    end subroutine pxfsigdelset
    module procedure pxfsigdelset_h8
  end interface pxfsigdelset

  interface pxfsigismember
    !> Tells whether a signal is in the signal set held in a "sigset" record.
    subroutine pxfsigismember(jsigset, isigno, ismember, ierror)
      implicit none
      integer(4), intent(in) :: jsigset
      integer(4), intent(in) :: isigno
      integer(4), intent(out) :: ismember
      integer(4), intent(out) :: ierror
    end subroutine pxfsigismember
    module procedure pxfsigismember_h8
  end interface pxfsigismember

  interface fortran_pxfsigprocmask
    !> Changes the signal mask of the calling thread, the set of signals whose delivery is held
    !> back: SIG_BLOCK (0) adds the signals of the set, SIG_UNBLOCK (1) removes them, SIG_SETMASK
    !> (2) makes the set the mask. The previous mask is stored into a second "sigset" record when
    !> one is given, so that it can be restored later. This routine is called by the name
    !> fortran_pxfsigprocmask.
    subroutine fortran_pxfsigprocmask(ihow, jsigset, josigset, ierror) bind(C, &
        name="fortran_pxfsigprocmask")
      import
      implicit none
      integer(c_int32_t), intent(in) :: ihow
      integer(c_int32_t), intent(in) :: jsigset
      integer(c_int32_t), intent(in) :: josigset
      integer(c_int32_t), intent(out) :: ierror
    end subroutine fortran_pxfsigprocmask
    module procedure fortran_pxfsigprocmask_h8
  end interface fortran_pxfsigprocmask

  interface pxfsigpending
    !> Stores the set of signals that are pending, raised but held back by the signal mask, into
    !> a "sigset" record.
    subroutine pxfsigpending(jsigset, ierror)
      implicit none
      integer(4), intent(in) :: jsigset
      integer(4), intent(out) :: ierror
    end subroutine pxfsigpending
    module procedure pxfsigpending_h8
  end interface pxfsigpending

  interface pxfsigsuspend
    !> Replaces the signal mask with the set of a "sigset" record and waits until a signal
    !> handler has run, then restores the previous mask and returns. It returns only after a
    !> handler, so IERROR is then EINTR.
    subroutine pxfsigsuspend(jsigset, ierror)
      implicit none
      integer(4), intent(in) :: jsigset
      integer(4), intent(out) :: ierror
    end subroutine pxfsigsuspend
    module procedure pxfsigsuspend_h8
  end interface pxfsigsuspend

  interface pxfsigaction
    !> Sets and/or reports the action taken on a signal, through "sigaction" records: sa_handler
    !> is 0 for the default action (SIG_DFL), 1 to ignore the signal (SIG_IGN) or the static
    !> handle of a Fortran subroutine (from pxfgetsubhandle), which is then called with the
    !> signal number as its one INTEGER(4) argument; sa_mask is the handle of a "sigset" record
    !> of signals held back while the handler runs (0 for none); sa_flags holds SA_ flags such as
    !> SA_RESTART. The previous action is reported into the old record in the same form, so it
    !> can be reinstalled later; a handler that other code had installed is reported as a handle
    !> of the library's own that passes the signal on to it. Give 0 for either record to leave it
    !> out.
    subroutine pxfsigaction(isig, jsigact, josigact, ierror)
      implicit none
      integer(4), intent(in) :: isig
      integer(4), intent(in) :: jsigact
      integer(4), intent(in) :: josigact
      integer(4), intent(out) :: ierror
    end subroutine pxfsigaction
    module procedure pxfsigaction_h8
  end interface pxfsigaction

  interface pxfuname
    !> Fills a "utsname" record with the identification of the system: the components sysname,
    !> nodename (the host name), release, version and machine, each at most 64 characters, read
    !> with pxfstrget.
    subroutine pxfuname(jutsname, ierror)
      implicit none
      integer(4), intent(in) :: jutsname
      integer(4), intent(out) :: ierror
    end subroutine pxfuname
    module procedure pxfuname_h8
  end interface pxfuname

  interface pxftimes
    !> Fills a "tms" record with the processor times of the process and of its waited-for
    !> children, and returns the elapsed time since an arbitrary moment in the past; every value
    !> is in clock ticks, whose number per second pxfsysconf gives for _SC_CLK_TCK. Components:
    !> tms_utime and tms_stime (user and system time of the process), tms_cutime and tms_cstime
    !> (those of its children), read with pxfint8get.
    subroutine pxftimes(jtms, itime, ierror)
      implicit none
      integer(4), intent(in) :: jtms
      integer(4), intent(out) :: itime
      integer(4), intent(out) :: ierror
    end subroutine pxftimes
    module procedure pxftimes_h8
  end interface pxftimes

  interface pxftcgetattr
    !> Reads the attributes of a terminal into a "termios" record: the flag words c_iflag,
    !> c_oflag, c_cflag (which also holds the line speeds) and c_lflag, and the 32 control
    !> characters c_cc, each a value 0 to 255.
    subroutine pxftcgetattr(ifildes, jtermios, ierror)
      implicit none
      integer(4), intent(in) :: ifildes
      integer(4), intent(in) :: jtermios
      integer(4), intent(out) :: ierror
    end subroutine pxftcgetattr
    module procedure pxftcgetattr_h8
  end interface pxftcgetattr

  interface pxftcsetattr
    !> Applies the attributes held in a "termios" record to a terminal: at once (0, TCSANOW),
    !> after all output has been sent (1, TCSADRAIN), or after that and discarding unread input
    !> (2, TCSAFLUSH). Only the low byte of each c_cc element is used. A record read by
    !> pxftcgetattr and applied unchanged leaves the terminal as it was.
    subroutine pxftcsetattr(ifildes, ioptacts, jtermios, ierror)
      implicit none
      integer(4), intent(in) :: ifildes
      integer(4), intent(in) :: ioptacts
      integer(4), intent(in) :: jtermios
      integer(4), intent(out) :: ierror
    end subroutine pxftcsetattr
    module procedure pxftcsetattr_h8
  end interface pxftcsetattr

  interface pxfcfgetospeed
    !> Returns the output speed code held in a "termios" record. Speeds are the B codes of the
    !> constant table (B9600 is 13, B38400 15, B115200 4098 ...), not rates in bits per second.
    subroutine pxfcfgetospeed(jtermios, iospeed, ierror)
      implicit none
      integer(4), intent(in) :: jtermios
      integer(4), intent(out) :: iospeed
      integer(4), intent(out) :: ierror
    end subroutine pxfcfgetospeed
    module procedure pxfcfgetospeed_h8
  end interface pxfcfgetospeed

  interface pxfcfgetispeed
    !> Returns the input speed code held in a "termios" record. Speeds are the B codes of the
    !> constant table (B9600 is 13, B38400 15, B115200 4098 ...), not rates in bits per second.
    subroutine pxfcfgetispeed(jtermios, iispeed, ierror)
      implicit none
      integer(4), intent(in) :: jtermios
      integer(4), intent(out) :: iispeed
      integer(4), intent(out) :: ierror
    end subroutine pxfcfgetispeed
    module procedure pxfcfgetispeed_h8
  end interface pxfcfgetispeed

  interface pxfcfsetospeed
    !> Sets the output speed code held in a "termios" record. Only the record changes: apply it
    !> with pxftcsetattr. Speeds are the B codes of the constant table (B9600 is 13, B38400 15,
    !> B115200 4098 ...), not rates in bits per second.
    subroutine pxfcfsetospeed(jtermios, ispeed, ierror)
      implicit none
      integer(4), intent(in) :: jtermios
      integer(4), intent(in) :: ispeed
      integer(4), intent(out) :: ierror
    end subroutine pxfcfsetospeed
    module procedure pxfcfsetospeed_h8
  end interface pxfcfsetospeed

  interface pxfcfsetispeed
    !> Sets the input speed code held in a "termios" record (0 makes the input speed follow the
    !> output speed). Only the record changes: apply it with pxftcsetattr. Speeds are the B codes
    !> of the constant table (B9600 is 13, B38400 15, B115200 4098 ...), not rates in bits per
    !> second.
    subroutine pxfcfsetispeed(jtermios, ispeed, ierror)
      implicit none
      integer(4), intent(in) :: jtermios
      integer(4), intent(in) :: ispeed
      integer(4), intent(out) :: ierror
    end subroutine pxfcfsetispeed
    module procedure pxfcfsetispeed_h8
  end interface pxfcfsetispeed

contains

  subroutine pxflocaltime_t8(isecnds, iatime, ierror)
    implicit none
    integer(8), intent(in) :: isecnds
    integer(4), intent(out), dimension(9) :: iatime
    integer(4), intent(out) :: ierror
    integer(4) :: isecnds_
    if (.not. (isecnds >= -huge(0_4) - 1 .and. isecnds <= huge(0_4))) then
      ierror = 75  ! EOVERFLOW: the time value does not fit INTEGER(4)
      return
    end if
    isecnds_ = int(isecnds, 4)
    call pxflocaltime(isecnds_, iatime, ierror)
  end subroutine pxflocaltime_t8

  subroutine pxfstructcreate_h8(structname, jhandle, ierror)
    implicit none
    character(len=*), intent(in) :: structname
    integer(8), intent(out) :: jhandle
    integer(4), intent(out) :: ierror
    integer(4) :: jhandle_
    call pxfstructcreate(structname, jhandle_, ierror)
    jhandle = int(jhandle_, 8)
  end subroutine pxfstructcreate_h8

  subroutine pxfstructcopy_h8(structname, jhandle1, jhandle2, ierror)
    implicit none
    character(len=*), intent(in) :: structname
    integer(8), intent(in) :: jhandle1
    integer(8), intent(in) :: jhandle2
    integer(4), intent(out) :: ierror
    integer(4) :: jhandle1_
    integer(4) :: jhandle2_
    if (.not. (jhandle1 >= -huge(0_4) - 1 .and. jhandle1 <= huge(0_4))) then
      ierror = 127  ! ENOHANDLE: no handle has this value
      return
    end if
    jhandle1_ = int(jhandle1, 4)
    if (.not. (jhandle2 >= -huge(0_4) - 1 .and. jhandle2 <= huge(0_4))) then
      ierror = 127  ! ENOHANDLE: no handle has this value
      return
    end if
    jhandle2_ = int(jhandle2, 4)
    call pxfstructcopy(structname, jhandle1_, jhandle2_, ierror)
  end subroutine pxfstructcopy_h8

  subroutine pxfstructfree_h8(jhandle, ierror)
    implicit none
    integer(8), intent(inout) :: jhandle
    integer(4), intent(out) :: ierror
    integer(4) :: jhandle_
    if (.not. (jhandle >= -huge(0_4) - 1 .and. jhandle <= huge(0_4))) then
      ierror = 127  ! ENOHANDLE: no handle has this value
      return
    end if
    jhandle_ = int(jhandle, 4)
    call pxfstructfree(jhandle_, ierror)
    jhandle = int(jhandle_, 8)
  end subroutine pxfstructfree_h8

  subroutine pxfgetsubhandle_h8(sub, jhandle, ierror)
    implicit none
    procedure() :: sub
    integer(8), intent(out) :: jhandle
    integer(4), intent(out) :: ierror
    integer(4) :: jhandle_
    call pxfgetsubhandle(sub, jhandle_, ierror)
    jhandle = int(jhandle_, 8)
  end subroutine pxfgetsubhandle_h8

  subroutine pxfcallsubhandle_h8(jhandle, ival, ierror)
    implicit none
    integer(8), intent(in) :: jhandle
    integer(4), intent(inout) :: ival
    integer(4), intent(out) :: ierror
    integer(4) :: jhandle_
    if (.not. (jhandle >= -huge(0_4) - 1 .and. jhandle <= huge(0_4))) then
      ierror = 127  ! ENOHANDLE: no handle has this value
      return
    end if
    jhandle_ = int(jhandle, 4)
    call pxfcallsubhandle(jhandle_, ival, ierror)
  end subroutine pxfcallsubhandle_h8

  subroutine pxfintget_h8(jhandle, compnam, value, ierror)
    implicit none
    integer(8), intent(in) :: jhandle
    character(len=*), intent(in) :: compnam
    integer(4), intent(out) :: value
    integer(4), intent(out) :: ierror
    integer(4) :: jhandle_
    if (.not. (jhandle >= -huge(0_4) - 1 .and. jhandle <= huge(0_4))) then
      ierror = 127  ! ENOHANDLE: no handle has this value
      return
    end if
    jhandle_ = int(jhandle, 4)
    call pxfintget(jhandle_, compnam, value, ierror)
  end subroutine pxfintget_h8

  subroutine pxfintset_h8(jhandle, compnam, value, ierror)
    implicit none
    integer(8), intent(in) :: jhandle
    character(len=*), intent(in) :: compnam
    integer(4), intent(in) :: value
    integer(4), intent(out) :: ierror
    integer(4) :: jhandle_
    if (.not. (jhandle >= -huge(0_4) - 1 .and. jhandle <= huge(0_4))) then
      ierror = 127  ! ENOHANDLE: no handle has this value
      return
    end if
    jhandle_ = int(jhandle, 4)
    call pxfintset(jhandle_, compnam, value, ierror)
  end subroutine pxfintset_h8

  subroutine pxfint8get_h8(jhandle, compnam, value, ierror)
    implicit none
    integer(8), intent(in) :: jhandle
    character(len=*), intent(in) :: compnam
    integer(8), intent(out) :: value
    integer(4), intent(out) :: ierror
    integer(4) :: jhandle_
    if (.not. (jhandle >= -huge(0_4) - 1 .and. jhandle <= huge(0_4))) then
      ierror = 127  ! ENOHANDLE: no handle has this value
      return
    end if
    jhandle_ = int(jhandle, 4)
    call pxfint8get(jhandle_, compnam, value, ierror)
  end subroutine pxfint8get_h8

  subroutine pxfint8set_h8(jhandle, compnam, value, ierror)
    implicit none
    integer(8), intent(in) :: jhandle
    character(len=*), intent(in) :: compnam
    integer(8), intent(in) :: value
    integer(4), intent(out) :: ierror
    integer(4) :: jhandle_
    if (.not. (jhandle >= -huge(0_4) - 1 .and. jhandle <= huge(0_4))) then
      ierror = 127  ! ENOHANDLE: no handle has this value
      return
    end if
    jhandle_ = int(jhandle, 4)
    call pxfint8set(jhandle_, compnam, value, ierror)
  end subroutine pxfint8set_h8

  subroutine pxfstrget_h8(jhandle, compnam, value, ilen, ierror)
    implicit none
    integer(8), intent(in) :: jhandle
    character(len=*), intent(in) :: compnam
    character(len=*), intent(out) :: value
    integer(4), intent(out) :: ilen
    integer(4), intent(out) :: ierror
    integer(4) :: jhandle_
    if (.not. (jhandle >= -huge(0_4) - 1 .and. jhandle <= huge(0_4))) then
      ierror = 127  ! ENOHANDLE: no handle has this value
      return
    end if
    jhandle_ = int(jhandle, 4)
    call pxfstrget(jhandle_, compnam, value, ilen, ierror)
  end subroutine pxfstrget_h8

  subroutine pxfstrset_h8(jhandle, compnam, value, ilen, ierror)
    implicit none
    integer(8), intent(in) :: jhandle
    character(len=*), intent(in) :: compnam
    character(len=*), intent(in) :: value
    integer(4), intent(in) :: ilen
    integer(4), intent(out) :: ierror
    integer(4) :: jhandle_
    if (.not. (jhandle >= -huge(0_4) - 1 .and. jhandle <= huge(0_4))) then
      ierror = 127  ! ENOHANDLE: no handle has this value
      return
    end if
    jhandle_ = int(jhandle, 4)
    call pxfstrset(jhandle_, compnam, value, ilen, ierror)
  end subroutine pxfstrset_h8

  subroutine pxfaintget_h8(jhandle, compnam, value, ialen, ierror)
    implicit none
    integer(8), intent(in) :: jhandle
    character(len=*), intent(in) :: compnam
    integer(4), intent(out), dimension(*) :: value
    integer(4), intent(inout) :: ialen
    integer(4), intent(out) :: ierror
    integer(4) :: jhandle_
    if (.not. (jhandle >= -huge(0_4) - 1 .and. jhandle <= huge(0_4))) then
      ierror = 127  ! ENOHANDLE: no handle has this value
      return
    end if
    jhandle_ = int(jhandle, 4)
    call pxfaintget(jhandle_, compnam, value, ialen, ierror)
  end subroutine pxfaintget_h8

  subroutine pxfaintset_h8(jhandle, compnam, value, ialen, ierror)
    implicit none
    integer(8), intent(in) :: jhandle
    character(len=*), intent(in) :: compnam
    integer(4), intent(in), dimension(*) :: value
    integer(4), intent(in) :: ialen
    integer(4), intent(out) :: ierror
    integer(4) :: jhandle_
    if (.not. (jhandle >= -huge(0_4) - 1 .and. jhandle <= huge(0_4))) then
      ierror = 127  ! ENOHANDLE: no handle has this value
      return
    end if
    jhandle_ = int(jhandle, 4)
    call pxfaintset(jhandle_, compnam, value, ialen, ierror)
  end subroutine pxfaintset_h8

  subroutine pxfaint8get_h8(jhandle, compnam, value, ialen, ierror)
    implicit none
    integer(8), intent(in) :: jhandle
    character(len=*), intent(in) :: compnam
    integer(8), intent(out), dimension(*) :: value
    integer(4), intent(inout) :: ialen
    integer(4), intent(out) :: ierror
    integer(4) :: jhandle_
    if (.not. (jhandle >= -huge(0_4) - 1 .and. jhandle <= huge(0_4))) then
      ierror = 127  ! ENOHANDLE: no handle has this value
      return
    end if
    jhandle_ = int(jhandle, 4)
    call pxfaint8get(jhandle_, compnam, value, ialen, ierror)
  end subroutine pxfaint8get_h8

  subroutine pxfaint8set_h8(jhandle, compnam, value, ialen, ierror)
    implicit none
    integer(8), intent(in) :: jhandle
    character(len=*), intent(in) :: compnam
    integer(8), intent(in), dimension(*) :: value
    integer(4), intent(in) :: ialen
    integer(4), intent(out) :: ierror
    integer(4) :: jhandle_
    if (.not. (jhandle >= -huge(0_4) - 1 .and. jhandle <= huge(0_4))) then
      ierror = 127  ! ENOHANDLE: no handle has this value
      return
    end if
    jhandle_ = int(jhandle, 4)
    call pxfaint8set(jhandle_, compnam, value, ialen, ierror)
  end subroutine pxfaint8set_h8

  subroutine pxfeintget_h8(jhandle, compnam, index, value, ierror)
    implicit none
    integer(8), intent(in) :: jhandle
    character(len=*), intent(in) :: compnam
    integer(4), intent(in) :: index
    integer(4), intent(out) :: value
    integer(4), intent(out) :: ierror
    integer(4) :: jhandle_
    if (.not. (jhandle >= -huge(0_4) - 1 .and. jhandle <= huge(0_4))) then
      ierror = 127  ! ENOHANDLE: no handle has this value
      return
    end if
    jhandle_ = int(jhandle, 4)
    call pxfeintget(jhandle_, compnam, index, value, ierror)
  end subroutine pxfeintget_h8

  subroutine pxfeintset_h8(jhandle, compnam, index, value, ierror)
    implicit none
    integer(8), intent(in) :: jhandle
    character(len=*), intent(in) :: compnam
    integer(4), intent(in) :: index
    integer(4), intent(in) :: value
    integer(4), intent(out) :: ierror
    integer(4) :: jhandle_
    if (.not. (jhandle >= -huge(0_4) - 1 .and. jhandle <= huge(0_4))) then
      ierror = 127  ! ENOHANDLE: no handle has this value
      return
    end if
    jhandle_ = int(jhandle, 4)
    call pxfeintset(jhandle_, compnam, index, value, ierror)
  end subroutine pxfeintset_h8

  subroutine pxfestrget_h8(jhandle, compnam, index, value, ilen, ierror)
    implicit none
    integer(8), intent(in) :: jhandle
    character(len=*), intent(in) :: compnam
    integer(4), intent(in) :: index
    character(len=*), intent(out) :: value
    integer(4), intent(out) :: ilen
    integer(4), intent(out) :: ierror
    integer(4) :: jhandle_
    if (.not. (jhandle >= -huge(0_4) - 1 .and. jhandle <= huge(0_4))) then
      ierror = 127  ! ENOHANDLE: no handle has this value
      return
    end if
    jhandle_ = int(jhandle, 4)
    call pxfestrget(jhandle_, compnam, index, value, ilen, ierror)
  end subroutine pxfestrget_h8

  subroutine pxfrealget_h8(jhandle, compnam, value, ierror)
    implicit none
    integer(8), intent(in) :: jhandle
    character(len=*), intent(in) :: compnam
    real(4), intent(out) :: value
    integer(4), intent(out) :: ierror
    integer(4) :: jhandle_
    if (.not. (jhandle >= -huge(0_4) - 1 .and. jhandle <= huge(0_4))) then
      ierror = 127  ! ENOHANDLE: no handle has this value
      return
    end if
    jhandle_ = int(jhandle, 4)
    call pxfrealget(jhandle_, compnam, value, ierror)
  end subroutine pxfrealget_h8

  subroutine pxfrealset_h8(jhandle, compnam, value, ierror)
    implicit none
    integer(8), intent(in) :: jhandle
    character(len=*), intent(in) :: compnam
    real(4), intent(in) :: value
    integer(4), intent(out) :: ierror
    integer(4) :: jhandle_
    if (.not. (jhandle >= -huge(0_4) - 1 .and. jhandle <= huge(0_4))) then
      ierror = 127  ! ENOHANDLE: no handle has this value
      return
    end if
    jhandle_ = int(jhandle, 4)
    call pxfrealset(jhandle_, compnam, value, ierror)
  end subroutine pxfrealset_h8

  subroutine pxfdblget_h8(jhandle, compnam, value, ierror)
    implicit none
    integer(8), intent(in) :: jhandle
    character(len=*), intent(in) :: compnam
    real(8), intent(out) :: value
    integer(4), intent(out) :: ierror
    integer(4) :: jhandle_
    if (.not. (jhandle >= -huge(0_4) - 1 .and. jhandle <= huge(0_4))) then
      ierror = 127  ! ENOHANDLE: no handle has this value
      return
    end if
    jhandle_ = int(jhandle, 4)
    call pxfdblget(jhandle_, compnam, value, ierror)
  end subroutine pxfdblget_h8

  subroutine pxfdblset_h8(jhandle, compnam, value, ierror)
    implicit none
    integer(8), intent(in) :: jhandle
    character(len=*), intent(in) :: compnam
    real(8), intent(in) :: value
    integer(4), intent(out) :: ierror
    integer(4) :: jhandle_
    if (.not. (jhandle >= -huge(0_4) - 1 .and. jhandle <= huge(0_4))) then
      ierror = 127  ! ENOHANDLE: no handle has this value
      return
    end if
    jhandle_ = int(jhandle, 4)
    call pxfdblset(jhandle_, compnam, value, ierror)
  end subroutine pxfdblset_h8

  subroutine pxflgclget_h8(jhandle, compnam, value, ierror)
    implicit none
    integer(8), intent(in) :: jhandle
    character(len=*), intent(in) :: compnam
    logical(4), intent(out) :: value
    integer(4), intent(out) :: ierror
    integer(4) :: jhandle_
    if (.not. (jhandle >= -huge(0_4) - 1 .and. jhandle <= huge(0_4))) then
      ierror = 127  ! ENOHANDLE: no handle has this value
      return
    end if
    jhandle_ = int(jhandle, 4)
    call pxflgclget(jhandle_, compnam, value, ierror)
  end subroutine pxflgclget_h8

  subroutine pxflgclset_h8(jhandle, compnam, value, ierror)
    implicit none
    integer(8), intent(in) :: jhandle
    character(len=*), intent(in) :: compnam
    logical(4), intent(in) :: value
    integer(4), intent(out) :: ierror
    integer(4) :: jhandle_
    if (.not. (jhandle >= -huge(0_4) - 1 .and. jhandle <= huge(0_4))) then
      ierror = 127  ! ENOHANDLE: no handle has this value
      return
    end if
    jhandle_ = int(jhandle, 4)
    call pxflgclset(jhandle_, compnam, value, ierror)
  end subroutine pxflgclset_h8

  subroutine pxfcharget_h8(jhandle, compnam, value, ierror)
    implicit none
    integer(8), intent(in) :: jhandle
    character(len=*), intent(in) :: compnam
    character(len=*), intent(out) :: value
    integer(4), intent(out) :: ierror
    integer(4) :: jhandle_
    if (.not. (jhandle >= -huge(0_4) - 1 .and. jhandle <= huge(0_4))) then
      ierror = 127  ! ENOHANDLE: no handle has this value
      return
    end if
    jhandle_ = int(jhandle, 4)
    call pxfcharget(jhandle_, compnam, value, ierror)
  end subroutine pxfcharget_h8

  subroutine pxfcharset_h8(jhandle, compnam, value, ierror)
    implicit none
    integer(8), intent(in) :: jhandle
    character(len=*), intent(in) :: compnam
    character(len=*), intent(in) :: value
    integer(4), intent(out) :: ierror
    integer(4) :: jhandle_
    if (.not. (jhandle >= -huge(0_4) - 1 .and. jhandle <= huge(0_4))) then
      ierror = 127  ! ENOHANDLE: no handle has this value
      return
    end if
    jhandle_ = int(jhandle, 4)
    call pxfcharset(jhandle_, compnam, value, ierror)
  end subroutine pxfcharset_h8

  subroutine pxfarealget_h8(jhandle, compnam, value, ialen, ierror)
    implicit none
    integer(8), intent(in) :: jhandle
    character(len=*), intent(in) :: compnam
    real(4), intent(out), dimension(*) :: value
    integer(4), intent(inout) :: ialen
    integer(4), intent(out) :: ierror
    integer(4) :: jhandle_
    if (.not. (jhandle >= -huge(0_4) - 1 .and. jhandle <= huge(0_4))) then
      ierror = 127  ! ENOHANDLE: no handle has this value
      return
    end if
    jhandle_ = int(jhandle, 4)
    call pxfarealget(jhandle_, compnam, value, ialen, ierror)
  end subroutine pxfarealget_h8

  subroutine pxfarealset_h8(jhandle, compnam, value, ialen, ierror)
    implicit none
    integer(8), intent(in) :: jhandle
    character(len=*), intent(in) :: compnam
    real(4), intent(in), dimension(*) :: value
    integer(4), intent(in) :: ialen
    integer(4), intent(out) :: ierror
    integer(4) :: jhandle_
    if (.not. (jhandle >= -huge(0_4) - 1 .and. jhandle <= huge(0_4))) then
      ierror = 127  ! ENOHANDLE: no handle has this value
      return
    end if
    jhandle_ = int(jhandle, 4)
    call pxfarealset(jhandle_, compnam, value, ialen, ierror)
  end subroutine pxfarealset_h8

  subroutine pxferealget_h8(jhandle, compnam, index, value, ierror)
    implicit none
    integer(8), intent(in) :: jhandle
    character(len=*), intent(in) :: compnam
    integer(4), intent(in) :: index
    real(4), intent(out) :: value
    integer(4), intent(out) :: ierror
    integer(4) :: jhandle_
    if (.not. (jhandle >= -huge(0_4) - 1 .and. jhandle <= huge(0_4))) then
      ierror = 127  ! ENOHANDLE: no handle has this value
      return
    end if
    jhandle_ = int(jhandle, 4)
    call pxferealget(jhandle_, compnam, index, value, ierror)
  end subroutine pxferealget_h8

  subroutine pxferealset_h8(jhandle, compnam, index, value, ierror)
    implicit none
    integer(8), intent(in) :: jhandle
    character(len=*), intent(in) :: compnam
    integer(4), intent(in) :: index
    real(4), intent(in) :: value
    integer(4), intent(out) :: ierror
    integer(4) :: jhandle_
    if (.not. (jhandle >= -huge(0_4) - 1 .and. jhandle <= huge(0_4))) then
      ierror = 127  ! ENOHANDLE: no handle has this value
      return
    end if
    jhandle_ = int(jhandle, 4)
    call pxferealset(jhandle_, compnam, index, value, ierror)
  end subroutine pxferealset_h8

  subroutine pxfadblget_h8(jhandle, compnam, value, ialen, ierror)
    implicit none
    integer(8), intent(in) :: jhandle
    character(len=*), intent(in) :: compnam
    real(8), intent(out), dimension(*) :: value
    integer(4), intent(inout) :: ialen
    integer(4), intent(out) :: ierror
    integer(4) :: jhandle_
    if (.not. (jhandle >= -huge(0_4) - 1 .and. jhandle <= huge(0_4))) then
      ierror = 127  ! ENOHANDLE: no handle has this value
      return
    end if
    jhandle_ = int(jhandle, 4)
    call pxfadblget(jhandle_, compnam, value, ialen, ierror)
  end subroutine pxfadblget_h8

  subroutine pxfadblset_h8(jhandle, compnam, value, ialen, ierror)
    implicit none
    integer(8), intent(in) :: jhandle
    character(len=*), intent(in) :: compnam
    real(8), intent(in), dimension(*) :: value
    integer(4), intent(in) :: ialen
    integer(4), intent(out) :: ierror
    integer(4) :: jhandle_
    if (.not. (jhandle >= -huge(0_4) - 1 .and. jhandle <= huge(0_4))) then
      ierror = 127  ! ENOHANDLE: no handle has this value
      return
    end if
    jhandle_ = int(jhandle, 4)
    call pxfadblset(jhandle_, compnam, value, ialen, ierror)
  end subroutine pxfadblset_h8

  subroutine pxfedblget_h8(jhandle, compnam, index, value, ierror)
    implicit none
    integer(8), intent(in) :: jhandle
    character(len=*), intent(in) :: compnam
    integer(4), intent(in) :: index
    real(8), intent(out) :: value
    integer(4), intent(out) :: ierror
    integer(4) :: jhandle_
    if (.not. (jhandle >= -huge(0_4) - 1 .and. jhandle <= huge(0_4))) then
      ierror = 127  ! ENOHANDLE: no handle has this value
      return
    end if
    jhandle_ = int(jhandle, 4)
    call pxfedblget(jhandle_, compnam, index, value, ierror)
  end subroutine pxfedblget_h8

  subroutine pxfedblset_h8(jhandle, compnam, index, value, ierror)
    implicit none
    integer(8), intent(in) :: jhandle
    character(len=*), intent(in) :: compnam
    integer(4), intent(in) :: index
    real(8), intent(in) :: value
    integer(4), intent(out) :: ierror
    integer(4) :: jhandle_
    if (.not. (jhandle >= -huge(0_4) - 1 .and. jhandle <= huge(0_4))) then
      ierror = 127  ! ENOHANDLE: no handle has this value
      return
    end if
    jhandle_ = int(jhandle, 4)
    call pxfedblset(jhandle_, compnam, index, value, ierror)
  end subroutine pxfedblset_h8

  subroutine pxfalgclget_h8(jhandle, compnam, value, ialen, ierror)
    implicit none
    integer(8), intent(in) :: jhandle
    character(len=*), intent(in) :: compnam
    logical(4), intent(out), dimension(*) :: value
    integer(4), intent(inout) :: ialen
    integer(4), intent(out) :: ierror
    integer(4) :: jhandle_
    if (.not. (jhandle >= -huge(0_4) - 1 .and. jhandle <= huge(0_4))) then
      ierror = 127  ! ENOHANDLE: no handle has this value
      return
    end if
    jhandle_ = int(jhandle, 4)
    call pxfalgclget(jhandle_, compnam, value, ialen, ierror)
  end subroutine pxfalgclget_h8

  subroutine pxfalgclset_h8(jhandle, compnam, value, ialen, ierror)
    implicit none
    integer(8), intent(in) :: jhandle
    character(len=*), intent(in) :: compnam
    logical(4), intent(in), dimension(*) :: value
    integer(4), intent(in) :: ialen
    integer(4), intent(out) :: ierror
    integer(4) :: jhandle_
    if (.not. (jhandle >= -huge(0_4) - 1 .and. jhandle <= huge(0_4))) then
      ierror = 127  ! ENOHANDLE: no handle has this value
      return
    end if
    jhandle_ = int(jhandle, 4)
    call pxfalgclset(jhandle_, compnam, value, ialen, ierror)
  end subroutine pxfalgclset_h8

  subroutine pxfelgclget_h8(jhandle, compnam, index, value, ierror)
    implicit none
    integer(8), intent(in) :: jhandle
    character(len=*), intent(in) :: compnam
    integer(4), intent(in) :: index
    logical(4), intent(out) :: value
    integer(4), intent(out) :: ierror
    integer(4) :: jhandle_
    if (.not. (jhandle >= -huge(0_4) - 1 .and. jhandle <= huge(0_4))) then
      ierror = 127  ! ENOHANDLE: no handle has this value
      return
    end if
    jhandle_ = int(jhandle, 4)
    call pxfelgclget(jhandle_, compnam, index, value, ierror)
  end subroutine pxfelgclget_h8

  subroutine pxfelgclset_h8(jhandle, compnam, index, value, ierror)
    implicit none
    integer(8), intent(in) :: jhandle
    character(len=*), intent(in) :: compnam
    integer(4), intent(in) :: index
    logical(4), intent(in) :: value
    integer(4), intent(out) :: ierror
    integer(4) :: jhandle_
    if (.not. (jhandle >= -huge(0_4) - 1 .and. jhandle <= huge(0_4))) then
      ierror = 127  ! ENOHANDLE: no handle has this value
      return
    end if
    jhandle_ = int(jhandle, 4)
    call pxfelgclset(jhandle_, compnam, index, value, ierror)
  end subroutine pxfelgclset_h8

  subroutine pxfacharget_h8(jhandle, compnam, value, ialen, ierror)
    implicit none
    integer(8), intent(in) :: jhandle
    character(len=*), intent(in) :: compnam
    character(len=*), intent(out), dimension(*) :: value
    integer(4), intent(inout) :: ialen
    integer(4), intent(out) :: ierror
    integer(4) :: jhandle_
    if (.not. (jhandle >= -huge(0_4) - 1 .and. jhandle <= huge(0_4))) then
      ierror = 127  ! ENOHANDLE: no handle has this value
      return
    end if
    jhandle_ = int(jhandle, 4)
    call pxfacharget(jhandle_, compnam, value, ialen, ierror)
  end subroutine pxfacharget_h8

  subroutine pxfacharset_h8(jhandle, compnam, value, ialen, ierror)
    implicit none
    integer(8), intent(in) :: jhandle
    character(len=*), intent(in) :: compnam
    character(len=*), intent(in), dimension(*) :: value
    integer(4), intent(in) :: ialen
    integer(4), intent(out) :: ierror
    integer(4) :: jhandle_
    if (.not. (jhandle >= -huge(0_4) - 1 .and. jhandle <= huge(0_4))) then
      ierror = 127  ! ENOHANDLE: no handle has this value
      return
    end if
    jhandle_ = int(jhandle, 4)
    call pxfacharset(jhandle_, compnam, value, ialen, ierror)
  end subroutine pxfacharset_h8

  subroutine pxfecharget_h8(jhandle, compnam, index, value, ierror)
    implicit none
    integer(8), intent(in) :: jhandle
    character(len=*), intent(in) :: compnam
    integer(4), intent(in) :: index
    character(len=*), intent(out) :: value
    integer(4), intent(out) :: ierror
    integer(4) :: jhandle_
    if (.not. (jhandle >= -huge(0_4) - 1 .and. jhandle <= huge(0_4))) then
      ierror = 127  ! ENOHANDLE: no handle has this value
      return
    end if
    jhandle_ = int(jhandle, 4)
    call pxfecharget(jhandle_, compnam, index, value, ierror)
  end subroutine pxfecharget_h8

  subroutine pxfecharset_h8(jhandle, compnam, index, value, ierror)
    implicit none
    integer(8), intent(in) :: jhandle
    character(len=*), intent(in) :: compnam
    integer(4), intent(in) :: index
    character(len=*), intent(in) :: value
    integer(4), intent(out) :: ierror
    integer(4) :: jhandle_
    if (.not. (jhandle >= -huge(0_4) - 1 .and. jhandle <= huge(0_4))) then
      ierror = 127  ! ENOHANDLE: no handle has this value
      return
    end if
    jhandle_ = int(jhandle, 4)
    call pxfecharset(jhandle_, compnam, index, value, ierror)
  end subroutine pxfecharset_h8

  subroutine pxfeint8get_h8(jhandle, compnam, index, value, ierror)
    implicit none
    integer(8), intent(in) :: jhandle
    character(len=*), intent(in) :: compnam
    integer(4), intent(in) :: index
    integer(8), intent(out) :: value
    integer(4), intent(out) :: ierror
    integer(4) :: jhandle_
    if (.not. (jhandle >= -huge(0_4) - 1 .and. jhandle <= huge(0_4))) then
      ierror = 127  ! ENOHANDLE: no handle has this value
      return
    end if
    jhandle_ = int(jhandle, 4)
    call pxfeint8get(jhandle_, compnam, index, value, ierror)
  end subroutine pxfeint8get_h8

  subroutine pxfeint8set_h8(jhandle, compnam, index, value, ierror)
    implicit none
    integer(8), intent(in) :: jhandle
    character(len=*), intent(in) :: compnam
    integer(4), intent(in) :: index
    integer(8), intent(in) :: value
    integer(4), intent(out) :: ierror
    integer(4) :: jhandle_
    if (.not. (jhandle >= -huge(0_4) - 1 .and. jhandle <= huge(0_4))) then
      ierror = 127  ! ENOHANDLE: no handle has this value
      return
    end if
    jhandle_ = int(jhandle, 4)
    call pxfeint8set(jhandle_, compnam, index, value, ierror)
  end subroutine pxfeint8set_h8

  subroutine pxfastrget_h8(jhandle, compnam, value, ilen, ialen, ierror)
    implicit none
    integer(8), intent(in) :: jhandle
    character(len=*), intent(in) :: compnam
    character(len=*), intent(out), dimension(*) :: value
    integer(4), intent(out), dimension(*) :: ilen
    integer(4), intent(inout) :: ialen
    integer(4), intent(out) :: ierror
    integer(4) :: jhandle_
    if (.not. (jhandle >= -huge(0_4) - 1 .and. jhandle <= huge(0_4))) then
      ierror = 127  ! ENOHANDLE: no handle has this value
      return
    end if
    jhandle_ = int(jhandle, 4)
    call pxfastrget(jhandle_, compnam, value, ilen, ialen, ierror)
  end subroutine pxfastrget_h8

  subroutine pxfastrset_h8(jhandle, compnam, value, ilen, ialen, ierror)
    implicit none
    integer(8), intent(in) :: jhandle
    character(len=*), intent(in) :: compnam
    character(len=*), intent(in), dimension(*) :: value
    integer(4), intent(in), dimension(*) :: ilen
    integer(4), intent(in) :: ialen
    integer(4), intent(out) :: ierror
    integer(4) :: jhandle_
    if (.not. (jhandle >= -huge(0_4) - 1 .and. jhandle <= huge(0_4))) then
      ierror = 127  ! ENOHANDLE: no handle has this value
      return
    end if
    jhandle_ = int(jhandle, 4)
    call pxfastrset(jhandle_, compnam, value, ilen, ialen, ierror)
  end subroutine pxfastrset_h8

  subroutine pxfestrset_h8(jhandle, compnam, index, value, ilen, ierror)
    implicit none
    integer(8), intent(in) :: jhandle
    character(len=*), intent(in) :: compnam
    integer(4), intent(in) :: index
    character(len=*), intent(in) :: value
    integer(4), intent(in) :: ilen
    integer(4), intent(out) :: ierror
    integer(4) :: jhandle_
    if (.not. (jhandle >= -huge(0_4) - 1 .and. jhandle <= huge(0_4))) then
      ierror = 127  ! ENOHANDLE: no handle has this value
      return
    end if
    jhandle_ = int(jhandle, 4)
    call pxfestrset(jhandle_, compnam, index, value, ilen, ierror)
  end subroutine pxfestrset_h8

  subroutine pxfgetgrgid_h8(gid, jgroup, ierror)
    implicit none
    integer(4), intent(in) :: gid
    integer(8), intent(in) :: jgroup
    integer(4), intent(out) :: ierror
    integer(4) :: jgroup_
    if (.not. (jgroup >= -huge(0_4) - 1 .and. jgroup <= huge(0_4))) then
      ierror = 127  ! ENOHANDLE: no handle has this value
      return
    end if
    jgroup_ = int(jgroup, 4)
    call pxfgetgrgid(gid, jgroup_, ierror)
  end subroutine pxfgetgrgid_h8

  subroutine pxfgetgrnam_h8(name, ilen, jgroup, ierror)
    implicit none
    character(len=*), intent(in) :: name
    integer(4), intent(in) :: ilen
    integer(8), intent(in) :: jgroup
    integer(4), intent(out) :: ierror
    integer(4) :: jgroup_
    if (.not. (jgroup >= -huge(0_4) - 1 .and. jgroup <= huge(0_4))) then
      ierror = 127  ! ENOHANDLE: no handle has this value
      return
    end if
    jgroup_ = int(jgroup, 4)
    call pxfgetgrnam(name, ilen, jgroup_, ierror)
  end subroutine pxfgetgrnam_h8

  subroutine pxfgetpwuid_h8(uid, jpasswd, ierror)
    implicit none
    integer(4), intent(in) :: uid
    integer(8), intent(in) :: jpasswd
    integer(4), intent(out) :: ierror
    integer(4) :: jpasswd_
    if (.not. (jpasswd >= -huge(0_4) - 1 .and. jpasswd <= huge(0_4))) then
      ierror = 127  ! ENOHANDLE: no handle has this value
      return
    end if
    jpasswd_ = int(jpasswd, 4)
    call pxfgetpwuid(uid, jpasswd_, ierror)
  end subroutine pxfgetpwuid_h8

  subroutine pxfgetpwnam_h8(name, ilen, jpasswd, ierror)
    implicit none
    character(len=*), intent(in) :: name
    integer(4), intent(in) :: ilen
    integer(8), intent(in) :: jpasswd
    integer(4), intent(out) :: ierror
    integer(4) :: jpasswd_
    if (.not. (jpasswd >= -huge(0_4) - 1 .and. jpasswd <= huge(0_4))) then
      ierror = 127  ! ENOHANDLE: no handle has this value
      return
    end if
    jpasswd_ = int(jpasswd, 4)
    call pxfgetpwnam(name, ilen, jpasswd_, ierror)
  end subroutine pxfgetpwnam_h8

  subroutine pxfutime_h8(path, ilen, jutimbuf, ierror)
    implicit none
    character(len=*), intent(in) :: path
    integer(4), intent(in), optional :: ilen
    integer(8), intent(in) :: jutimbuf
    integer(4), intent(out) :: ierror
    integer(4) :: jutimbuf_
    if (.not. (jutimbuf >= -huge(0_4) - 1 .and. jutimbuf <= huge(0_4))) then
      ierror = 127  ! ENOHANDLE: no handle has this value
      return
    end if
    jutimbuf_ = int(jutimbuf, 4)
    call pxfutime(path, ilen, jutimbuf_, ierror)
  end subroutine pxfutime_h8

  subroutine pxfstat_h8(path, ilen, jstat, ierror)
    implicit none
    character(len=*), intent(in) :: path
    integer(4), intent(in), optional :: ilen
    integer(8), intent(in) :: jstat
    integer(4), intent(out) :: ierror
    integer(4) :: jstat_
    if (.not. (jstat >= -huge(0_4) - 1 .and. jstat <= huge(0_4))) then
      ierror = 127  ! ENOHANDLE: no handle has this value
      return
    end if
    jstat_ = int(jstat, 4)
    call pxfstat(path, ilen, jstat_, ierror)
  end subroutine pxfstat_h8

  subroutine pxffstat_h8(ifildes, jstat, ierror)
    implicit none
    integer(4), intent(in) :: ifildes
    integer(8), intent(in) :: jstat
    integer(4), intent(out) :: ierror
    integer(4) :: jstat_
    if (.not. (jstat >= -huge(0_4) - 1 .and. jstat <= huge(0_4))) then
      ierror = 127  ! ENOHANDLE: no handle has this value
      return
    end if
    jstat_ = int(jstat, 4)
    call pxffstat(ifildes, jstat_, ierror)
  end subroutine pxffstat_h8

  subroutine pxfopendir_h8(dirname, ilen, jdir, ierror)
    implicit none
    character(len=*), intent(in) :: dirname
    integer(4), intent(in) :: ilen
    integer(8), intent(out) :: jdir
    integer(4), intent(out) :: ierror
    integer(4) :: jdir_
    call pxfopendir(dirname, ilen, jdir_, ierror)
    jdir = int(jdir_, 8)
  end subroutine pxfopendir_h8

  subroutine pxfreaddir_h8(jdir, jdirent, ierror)
    implicit none
    integer(8), intent(in) :: jdir
    integer(8), intent(in) :: jdirent
    integer(4), intent(out) :: ierror
    integer(4) :: jdir_
    integer(4) :: jdirent_
    if (.not. (jdir >= -huge(0_4) - 1 .and. jdir <= huge(0_4))) then
      ierror = 127  ! ENOHANDLE: no handle has this value
      return
    end if
    jdir_ = int(jdir, 4)
    if (.not. (jdirent >= -huge(0_4) - 1 .and. jdirent <= huge(0_4))) then
      ierror = 127  ! ENOHANDLE: no handle has this value
      return
    end if
    jdirent_ = int(jdirent, 4)
    call pxfreaddir(jdir_, jdirent_, ierror)
  end subroutine pxfreaddir_h8

  subroutine pxfrewinddir_h8(jdir, ierror)
    implicit none
    integer(8), intent(in) :: jdir
    integer(4), intent(out) :: ierror
    integer(4) :: jdir_
    if (.not. (jdir >= -huge(0_4) - 1 .and. jdir <= huge(0_4))) then
      ierror = 127  ! ENOHANDLE: no handle has this value
      return
    end if
    jdir_ = int(jdir, 4)
    call pxfrewinddir(jdir_, ierror)
  end subroutine pxfrewinddir_h8

  subroutine pxfclosedir_h8(jdir, ierror)
    implicit none
    integer(8), intent(inout) :: jdir
    integer(4), intent(out) :: ierror
    integer(4) :: jdir_
    if (.not. (jdir >= -huge(0_4) - 1 .and. jdir <= huge(0_4))) then
      ierror = 127  ! ENOHANDLE: no handle has this value
      return
    end if
    jdir_ = int(jdir, 4)
    call pxfclosedir(jdir_, ierror)
    jdir = int(jdir_, 8)
  end subroutine pxfclosedir_h8

  subroutine pxfsigemptyset_h8(jsigset, ierror)
    implicit none
    integer(8), intent(in) :: jsigset
    integer(4), intent(out) :: ierror
    integer(4) :: jsigset_
    if (.not. (jsigset >= -huge(0_4) - 1 .and. jsigset <= huge(0_4))) then
      ierror = 127  ! ENOHANDLE: no handle has this value
      return
    end if
    jsigset_ = int(jsigset, 4)
    call pxfsigemptyset(jsigset_, ierror)
  end subroutine pxfsigemptyset_h8

  subroutine pxfsigfillset_h8(jsigset, ierror)
    implicit none
    integer(8), intent(in) :: jsigset
    integer(4), intent(out) :: ierror
    integer(4) :: jsigset_
    if (.not. (jsigset >= -huge(0_4) - 1 .and. jsigset <= huge(0_4))) then
      ierror = 127  ! ENOHANDLE: no handle has this value
      return
    end if
    jsigset_ = int(jsigset, 4)
    call pxfsigfillset(jsigset_, ierror)
  end subroutine pxfsigfillset_h8

  subroutine pxfsigaddset_h8(jsigset, isigno, ierror)
    implicit none
    integer(8), intent(in) :: jsigset
    integer(4), intent(in) :: isigno
    integer(4), intent(out) :: ierror
    integer(4) :: jsigset_
    if (.not. (jsigset >= -huge(0_4) - 1 .and. jsigset <= huge(0_4))) then
      ierror = 127  ! ENOHANDLE: no handle has this value
      return
    end if
    jsigset_ = int(jsigset, 4)
    call pxfsigaddset(jsigset_, isigno, ierror)
  end subroutine pxfsigaddset_h8

  subroutine pxfsigdelset_h8(jsigset, isigno, ierror)
    implicit none
    integer(8), intent(in) :: jsigset
    integer(4), intent(in) :: isigno
    integer(4), intent(out) :: ierror
    integer(4) :: jsigset_
    if (.not. (jsigset >= -huge(0_4) - 1 .and. jsigset <= huge(0_4))) then
      ierror = 127  ! ENOHANDLE: no handle has this value
      return
    end if
    jsigset_ = int(jsigset, 4)
    call pxfsigdelset(jsigset_, isigno, ierror)
  end subroutine pxfsigdelset_h8

  subroutine pxfsigismember_h8(jsigset, isigno, ismember, ierror)
    implicit none
    integer(8), intent(in) :: jsigset
    integer(4), intent(in) :: isigno
    integer(4), intent(out) :: ismember
    integer(4), intent(out) :: ierror
    integer(4) :: jsigset_
    if (.not. (jsigset >= -huge(0_4) - 1 .and. jsigset <= huge(0_4))) then
      ierror = 127  ! ENOHANDLE: no handle has this value
      return
    end if
    jsigset_ = int(jsigset, 4)
    call pxfsigismember(jsigset_, isigno, ismember, ierror)
  end subroutine pxfsigismember_h8

  subroutine fortran_pxfsigprocmask_h8(ihow, jsigset, josigset, ierror)
    implicit none
    integer(4), intent(in) :: ihow
    integer(8), intent(in) :: jsigset
    integer(8), intent(in) :: josigset
    integer(4), intent(out) :: ierror
    integer(4) :: jsigset_
    integer(4) :: josigset_
    if (.not. (jsigset >= -huge(0_4) - 1 .and. jsigset <= huge(0_4))) then
      ierror = 127  ! ENOHANDLE: no handle has this value
      return
    end if
    jsigset_ = int(jsigset, 4)
    if (.not. (josigset >= -huge(0_4) - 1 .and. josigset <= huge(0_4))) then
      ierror = 127  ! ENOHANDLE: no handle has this value
      return
    end if
    josigset_ = int(josigset, 4)
    call fortran_pxfsigprocmask(ihow, jsigset_, josigset_, ierror)
  end subroutine fortran_pxfsigprocmask_h8

  subroutine pxfsigpending_h8(jsigset, ierror)
    implicit none
    integer(8), intent(in) :: jsigset
    integer(4), intent(out) :: ierror
    integer(4) :: jsigset_
    if (.not. (jsigset >= -huge(0_4) - 1 .and. jsigset <= huge(0_4))) then
      ierror = 127  ! ENOHANDLE: no handle has this value
      return
    end if
    jsigset_ = int(jsigset, 4)
    call pxfsigpending(jsigset_, ierror)
  end subroutine pxfsigpending_h8

  subroutine pxfsigsuspend_h8(jsigset, ierror)
    implicit none
    integer(8), intent(in) :: jsigset
    integer(4), intent(out) :: ierror
    integer(4) :: jsigset_
    if (.not. (jsigset >= -huge(0_4) - 1 .and. jsigset <= huge(0_4))) then
      ierror = 127  ! ENOHANDLE: no handle has this value
      return
    end if
    jsigset_ = int(jsigset, 4)
    call pxfsigsuspend(jsigset_, ierror)
  end subroutine pxfsigsuspend_h8

  subroutine pxfsigaction_h8(isig, jsigact, josigact, ierror)
    implicit none
    integer(4), intent(in) :: isig
    integer(8), intent(in) :: jsigact
    integer(8), intent(in) :: josigact
    integer(4), intent(out) :: ierror
    integer(4) :: jsigact_
    integer(4) :: josigact_
    if (.not. (jsigact >= -huge(0_4) - 1 .and. jsigact <= huge(0_4))) then
      ierror = 127  ! ENOHANDLE: no handle has this value
      return
    end if
    jsigact_ = int(jsigact, 4)
    if (.not. (josigact >= -huge(0_4) - 1 .and. josigact <= huge(0_4))) then
      ierror = 127  ! ENOHANDLE: no handle has this value
      return
    end if
    josigact_ = int(josigact, 4)
    call pxfsigaction(isig, jsigact_, josigact_, ierror)
  end subroutine pxfsigaction_h8

  subroutine pxfuname_h8(jutsname, ierror)
    implicit none
    integer(8), intent(in) :: jutsname
    integer(4), intent(out) :: ierror
    integer(4) :: jutsname_
    if (.not. (jutsname >= -huge(0_4) - 1 .and. jutsname <= huge(0_4))) then
      ierror = 127  ! ENOHANDLE: no handle has this value
      return
    end if
    jutsname_ = int(jutsname, 4)
    call pxfuname(jutsname_, ierror)
  end subroutine pxfuname_h8

  subroutine pxftimes_h8(jtms, itime, ierror)
    implicit none
    integer(8), intent(in) :: jtms
    integer(4), intent(out) :: itime
    integer(4), intent(out) :: ierror
    integer(4) :: jtms_
    if (.not. (jtms >= -huge(0_4) - 1 .and. jtms <= huge(0_4))) then
      ierror = 127  ! ENOHANDLE: no handle has this value
      return
    end if
    jtms_ = int(jtms, 4)
    call pxftimes(jtms_, itime, ierror)
  end subroutine pxftimes_h8

  subroutine pxftcgetattr_h8(ifildes, jtermios, ierror)
    implicit none
    integer(4), intent(in) :: ifildes
    integer(8), intent(in) :: jtermios
    integer(4), intent(out) :: ierror
    integer(4) :: jtermios_
    if (.not. (jtermios >= -huge(0_4) - 1 .and. jtermios <= huge(0_4))) then
      ierror = 127  ! ENOHANDLE: no handle has this value
      return
    end if
    jtermios_ = int(jtermios, 4)
    call pxftcgetattr(ifildes, jtermios_, ierror)
  end subroutine pxftcgetattr_h8

  subroutine pxftcsetattr_h8(ifildes, ioptacts, jtermios, ierror)
    implicit none
    integer(4), intent(in) :: ifildes
    integer(4), intent(in) :: ioptacts
    integer(8), intent(in) :: jtermios
    integer(4), intent(out) :: ierror
    integer(4) :: jtermios_
    if (.not. (jtermios >= -huge(0_4) - 1 .and. jtermios <= huge(0_4))) then
      ierror = 127  ! ENOHANDLE: no handle has this value
      return
    end if
    jtermios_ = int(jtermios, 4)
    call pxftcsetattr(ifildes, ioptacts, jtermios_, ierror)
  end subroutine pxftcsetattr_h8

  subroutine pxfcfgetospeed_h8(jtermios, iospeed, ierror)
    implicit none
    integer(8), intent(in) :: jtermios
    integer(4), intent(out) :: iospeed
    integer(4), intent(out) :: ierror
    integer(4) :: jtermios_
    if (.not. (jtermios >= -huge(0_4) - 1 .and. jtermios <= huge(0_4))) then
      ierror = 127  ! ENOHANDLE: no handle has this value
      return
    end if
    jtermios_ = int(jtermios, 4)
    call pxfcfgetospeed(jtermios_, iospeed, ierror)
  end subroutine pxfcfgetospeed_h8

  subroutine pxfcfgetispeed_h8(jtermios, iispeed, ierror)
    implicit none
    integer(8), intent(in) :: jtermios
    integer(4), intent(out) :: iispeed
    integer(4), intent(out) :: ierror
    integer(4) :: jtermios_
    if (.not. (jtermios >= -huge(0_4) - 1 .and. jtermios <= huge(0_4))) then
      ierror = 127  ! ENOHANDLE: no handle has this value
      return
    end if
    jtermios_ = int(jtermios, 4)
    call pxfcfgetispeed(jtermios_, iispeed, ierror)
  end subroutine pxfcfgetispeed_h8

  subroutine pxfcfsetospeed_h8(jtermios, ispeed, ierror)
    implicit none
    integer(8), intent(in) :: jtermios
    integer(4), intent(in) :: ispeed
    integer(4), intent(out) :: ierror
    integer(4) :: jtermios_
    if (.not. (jtermios >= -huge(0_4) - 1 .and. jtermios <= huge(0_4))) then
      ierror = 127  ! ENOHANDLE: no handle has this value
      return
    end if
    jtermios_ = int(jtermios, 4)
    call pxfcfsetospeed(jtermios_, ispeed, ierror)
  end subroutine pxfcfsetospeed_h8

  subroutine pxfcfsetispeed_h8(jtermios, ispeed, ierror)
    implicit none
    integer(8), intent(in) :: jtermios
    integer(4), intent(in) :: ispeed
    integer(4), intent(out) :: ierror
    integer(4) :: jtermios_
    if (.not. (jtermios >= -huge(0_4) - 1 .and. jtermios <= huge(0_4))) then
      ierror = 127  ! ENOHANDLE: no handle has this value
      return
    end if
    jtermios_ = int(jtermios, 4)
    call pxfcfsetispeed(jtermios_, ispeed, ierror)
  end subroutine pxfcfsetispeed_h8
end module kavmor_posix
