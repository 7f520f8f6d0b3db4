! Explicit interfaces of the POSIX binding of kavmor, and its named constants.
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

  interface
    ! ---- POSIX binding: handles, records, component accessors, constants, users and groups
    function get_handle_from_alloc_address(address) bind(C, name="get_handle_from_alloc_address")
      import
      implicit none
      integer(c_int32_t) :: get_handle_from_alloc_address
      type(c_ptr), value :: address
    end function get_handle_from_alloc_address
    function get_handle_from_static_address(address) bind(C, name="get_handle_from_static_address")
      import
      implicit none
      integer(c_int32_t) :: get_handle_from_static_address
      type(c_ptr), value :: address
    end function get_handle_from_static_address
    function get_address_from_handle(handle, first_block) bind(C, name="get_address_from_handle")
      import
      implicit none
      type(c_ptr) :: get_address_from_handle
      integer(c_int32_t), value :: handle
      type(c_ptr), value :: first_block
    end function get_address_from_handle
    function free_alloc_handle(handle) bind(C, name="free_alloc_handle")
      import
      implicit none
      integer(c_int32_t) :: free_alloc_handle
      integer(c_int32_t), value :: handle
    end function free_alloc_handle
    subroutine pxfstructcreate(structname, jhandle, ierror)
      implicit none
      character(len=*), intent(in) :: structname
      integer(4), intent(out) :: jhandle
      integer(4), intent(out) :: ierror
    end subroutine pxfstructcreate
    subroutine pxfstructcopy(structname, jhandle1, jhandle2, ierror)
      implicit none
      character(len=*), intent(in) :: structname
      integer(4), intent(in) :: jhandle1
      integer(4), intent(in) :: jhandle2
      integer(4), intent(out) :: ierror
    end subroutine pxfstructcopy
    subroutine pxfstructfree(jhandle, ierror)
      implicit none
      integer(4), intent(inout) :: jhandle
      integer(4), intent(out) :: ierror
    end subroutine pxfstructfree
    subroutine pxfgetsubhandle(sub, jhandle, ierror)
      procedure() :: sub
      integer(4), intent(out) :: jhandle
      integer(4), intent(out) :: ierror
    end subroutine pxfgetsubhandle
    subroutine pxfcallsubhandle(jhandle, ival, ierror)
      implicit none
      integer(4), intent(in) :: jhandle
      integer(4), intent(inout) :: ival
      integer(4), intent(out) :: ierror
    end subroutine pxfcallsubhandle
    subroutine pxfstrget(jhandle, compnam, value, ilen, ierror)
      implicit none
      integer(4), intent(in) :: jhandle
      character(len=*), intent(in) :: compnam
      character(len=*), intent(out) :: value
      integer(4), intent(out) :: ilen
      integer(4), intent(out) :: ierror
    end subroutine pxfstrget
    subroutine pxfstrset(jhandle, compnam, value, ilen, ierror)
      implicit none
      integer(4), intent(in) :: jhandle
      character(len=*), intent(in) :: compnam
      character(len=*), intent(in) :: value
      integer(4), intent(in) :: ilen
      integer(4), intent(out) :: ierror
    end subroutine pxfstrset
    subroutine pxfestrget(jhandle, compnam, index, value, ilen, ierror)
      implicit none
      integer(4), intent(in) :: jhandle
      character(len=*), intent(in) :: compnam
      integer(4), intent(in) :: index
      character(len=*), intent(out) :: value
      integer(4), intent(out) :: ilen
      integer(4), intent(out) :: ierror
    end subroutine pxfestrget
    subroutine pxfrealget(jhandle, compnam, value, ierror)
      implicit none
      integer(4), intent(in) :: jhandle
      character(len=*), intent(in) :: compnam
      real(4), intent(out) :: value
      integer(4), intent(out) :: ierror
    end subroutine pxfrealget
    subroutine pxfrealset(jhandle, compnam, value, ierror)
      implicit none
      integer(4), intent(in) :: jhandle
      character(len=*), intent(in) :: compnam
      real(4), intent(in) :: value
      integer(4), intent(out) :: ierror
    end subroutine pxfrealset
    subroutine pxfdblget(jhandle, compnam, value, ierror)
      implicit none
      integer(4), intent(in) :: jhandle
      character(len=*), intent(in) :: compnam
      real(8), intent(out) :: value
      integer(4), intent(out) :: ierror
    end subroutine pxfdblget
    subroutine pxfdblset(jhandle, compnam, value, ierror)
      implicit none
      integer(4), intent(in) :: jhandle
      character(len=*), intent(in) :: compnam
      real(8), intent(in) :: value
      integer(4), intent(out) :: ierror
    end subroutine pxfdblset
    subroutine pxflgclget(jhandle, compnam, value, ierror)
      implicit none
      integer(4), intent(in) :: jhandle
      character(len=*), intent(in) :: compnam
      logical(4), intent(out) :: value
      integer(4), intent(out) :: ierror
    end subroutine pxflgclget
    subroutine pxflgclset(jhandle, compnam, value, ierror)
      implicit none
      integer(4), intent(in) :: jhandle
      character(len=*), intent(in) :: compnam
      logical(4), intent(in) :: value
      integer(4), intent(out) :: ierror
    end subroutine pxflgclset
    subroutine pxfcharget(jhandle, compnam, value, ierror)
      implicit none
      integer(4), intent(in) :: jhandle
      character(len=*), intent(in) :: compnam
      character(len=*), intent(out) :: value
      integer(4), intent(out) :: ierror
    end subroutine pxfcharget
    subroutine pxfcharset(jhandle, compnam, value, ierror)
      implicit none
      integer(4), intent(in) :: jhandle
      character(len=*), intent(in) :: compnam
      character(len=*), intent(in) :: value
      integer(4), intent(out) :: ierror
    end subroutine pxfcharset
    subroutine pxfarealget(jhandle, compnam, value, ialen, ierror)
      implicit none
      integer(4), intent(in) :: jhandle
      character(len=*), intent(in) :: compnam
      real(4), intent(out), dimension(*) :: value
      integer(4), intent(inout) :: ialen
      integer(4), intent(out) :: ierror
    end subroutine pxfarealget
    subroutine pxfarealset(jhandle, compnam, value, ialen, ierror)
      implicit none
      integer(4), intent(in) :: jhandle
      character(len=*), intent(in) :: compnam
      real(4), intent(in), dimension(*) :: value
      integer(4), intent(in) :: ialen
      integer(4), intent(out) :: ierror
    end subroutine pxfarealset
    subroutine pxferealget(jhandle, compnam, index, value, ierror)
      implicit none
      integer(4), intent(in) :: jhandle
      character(len=*), intent(in) :: compnam
      integer(4), intent(in) :: index
      real(4), intent(out) :: value
      integer(4), intent(out) :: ierror
    end subroutine pxferealget
    subroutine pxferealset(jhandle, compnam, index, value, ierror)
      implicit none
      integer(4), intent(in) :: jhandle
      character(len=*), intent(in) :: compnam
      integer(4), intent(in) :: index
      real(4), intent(in) :: value
      integer(4), intent(out) :: ierror
    end subroutine pxferealset
    subroutine pxfadblget(jhandle, compnam, value, ialen, ierror)
      implicit none
      integer(4), intent(in) :: jhandle
      character(len=*), intent(in) :: compnam
      real(8), intent(out), dimension(*) :: value
      integer(4), intent(inout) :: ialen
      integer(4), intent(out) :: ierror
    end subroutine pxfadblget
    subroutine pxfadblset(jhandle, compnam, value, ialen, ierror)
      implicit none
      integer(4), intent(in) :: jhandle
      character(len=*), intent(in) :: compnam
      real(8), intent(in), dimension(*) :: value
      integer(4), intent(in) :: ialen
      integer(4), intent(out) :: ierror
    end subroutine pxfadblset
    subroutine pxfedblget(jhandle, compnam, index, value, ierror)
      implicit none
      integer(4), intent(in) :: jhandle
      character(len=*), intent(in) :: compnam
      integer(4), intent(in) :: index
      real(8), intent(out) :: value
      integer(4), intent(out) :: ierror
    end subroutine pxfedblget
    subroutine pxfedblset(jhandle, compnam, index, value, ierror)
      implicit none
      integer(4), intent(in) :: jhandle
      character(len=*), intent(in) :: compnam
      integer(4), intent(in) :: index
      real(8), intent(in) :: value
      integer(4), intent(out) :: ierror
    end subroutine pxfedblset
    subroutine pxfalgclget(jhandle, compnam, value, ialen, ierror)
      implicit none
      integer(4), intent(in) :: jhandle
      character(len=*), intent(in) :: compnam
      logical(4), intent(out), dimension(*) :: value
      integer(4), intent(inout) :: ialen
      integer(4), intent(out) :: ierror
    end subroutine pxfalgclget
    subroutine pxfalgclset(jhandle, compnam, value, ialen, ierror)
      implicit none
      integer(4), intent(in) :: jhandle
      character(len=*), intent(in) :: compnam
      logical(4), intent(in), dimension(*) :: value
      integer(4), intent(in) :: ialen
      integer(4), intent(out) :: ierror
    end subroutine pxfalgclset
    subroutine pxfelgclget(jhandle, compnam, index, value, ierror)
      implicit none
      integer(4), intent(in) :: jhandle
      character(len=*), intent(in) :: compnam
      integer(4), intent(in) :: index
      logical(4), intent(out) :: value
      integer(4), intent(out) :: ierror
    end subroutine pxfelgclget
    subroutine pxfelgclset(jhandle, compnam, index, value, ierror)
      implicit none
      integer(4), intent(in) :: jhandle
      character(len=*), intent(in) :: compnam
      integer(4), intent(in) :: index
      logical(4), intent(in) :: value
      integer(4), intent(out) :: ierror
    end subroutine pxfelgclset
    subroutine pxfacharget(jhandle, compnam, value, ialen, ierror)
      implicit none
      integer(4), intent(in) :: jhandle
      character(len=*), intent(in) :: compnam
      character(len=*), intent(out), dimension(*) :: value
      integer(4), intent(inout) :: ialen
      integer(4), intent(out) :: ierror
    end subroutine pxfacharget
    subroutine pxfacharset(jhandle, compnam, value, ialen, ierror)
      implicit none
      integer(4), intent(in) :: jhandle
      character(len=*), intent(in) :: compnam
      character(len=*), intent(in), dimension(*) :: value
      integer(4), intent(in) :: ialen
      integer(4), intent(out) :: ierror
    end subroutine pxfacharset
    subroutine pxfecharget(jhandle, compnam, index, value, ierror)
      implicit none
      integer(4), intent(in) :: jhandle
      character(len=*), intent(in) :: compnam
      integer(4), intent(in) :: index
      character(len=*), intent(out) :: value
      integer(4), intent(out) :: ierror
    end subroutine pxfecharget
    subroutine pxfecharset(jhandle, compnam, index, value, ierror)
      implicit none
      integer(4), intent(in) :: jhandle
      character(len=*), intent(in) :: compnam
      integer(4), intent(in) :: index
      character(len=*), intent(in) :: value
      integer(4), intent(out) :: ierror
    end subroutine pxfecharset
    subroutine pxfastrget(jhandle, compnam, value, ilen, ialen, ierror)
      implicit none
      integer(4), intent(in) :: jhandle
      character(len=*), intent(in) :: compnam
      character(len=*), intent(out), dimension(*) :: value
      integer(4), intent(out), dimension(*) :: ilen
      integer(4), intent(inout) :: ialen
      integer(4), intent(out) :: ierror
    end subroutine pxfastrget
    subroutine pxfastrset(jhandle, compnam, value, ilen, ialen, ierror)
      implicit none
      integer(4), intent(in) :: jhandle
      character(len=*), intent(in) :: compnam
      character(len=*), intent(in), dimension(*) :: value
      integer(4), intent(in), dimension(*) :: ilen
      integer(4), intent(in) :: ialen
      integer(4), intent(out) :: ierror
    end subroutine pxfastrset
    subroutine pxfestrset(jhandle, compnam, index, value, ilen, ierror)
      implicit none
      integer(4), intent(in) :: jhandle
      character(len=*), intent(in) :: compnam
      integer(4), intent(in) :: index
      character(len=*), intent(in) :: value
      integer(4), intent(in) :: ilen
      integer(4), intent(out) :: ierror
    end subroutine pxfestrset
    subroutine pxfconst(constname, ival, ierror)
      implicit none
      character(len=*), intent(in) :: constname
      integer(4), intent(out) :: ival
      integer(4), intent(out) :: ierror
    end subroutine pxfconst
    function ipxfconst(constname)
      implicit none
      integer(4) :: ipxfconst
      character(len=*), intent(in) :: constname
    end function ipxfconst
    function pxfisconst(constname)
      implicit none
      logical(4) :: pxfisconst
      character(len=*), intent(in) :: constname
    end function pxfisconst
    subroutine pxfgetgrgid(gid, jgroup, ierror)
      implicit none
      integer(4), intent(in) :: gid
      integer(4), intent(in) :: jgroup
      integer(4), intent(out) :: ierror
    end subroutine pxfgetgrgid
    subroutine pxfgetgrnam(name, ilen, jgroup, ierror)
      implicit none
      character(len=*), intent(in) :: name
      integer(4), intent(in) :: ilen
      integer(4), intent(in) :: jgroup
      integer(4), intent(out) :: ierror
    end subroutine pxfgetgrnam
    subroutine pxfgetpwuid(uid, jpasswd, ierror)
      implicit none
      integer(4), intent(in) :: uid
      integer(4), intent(in) :: jpasswd
      integer(4), intent(out) :: ierror
    end subroutine pxfgetpwuid
    subroutine pxfgetpwnam(name, ilen, jpasswd, ierror)
      implicit none
      character(len=*), intent(in) :: name
      integer(4), intent(in) :: ilen
      integer(4), intent(in) :: jpasswd
      integer(4), intent(out) :: ierror
    end subroutine pxfgetpwnam
    ! ---- POSIX binding: files, directories, descriptors, units and processes
    subroutine pxfopen(path, ilen, oflag, mode, ifildes, ierror)
      implicit none
      character(len=*), intent(in) :: path
      integer(4), intent(in) :: ilen
      integer(4), intent(in) :: oflag
      integer(4), intent(in) :: mode
      integer(4), intent(out) :: ifildes
      integer(4), intent(out) :: ierror
    end subroutine pxfopen
    subroutine pxfcreat(path, ilen, mode, ifildes, ierror)
      implicit none
      character(len=*), intent(in) :: path
      integer(4), intent(in) :: ilen
      integer(4), intent(in) :: mode
      integer(4), intent(out) :: ifildes
      integer(4), intent(out) :: ierror
    end subroutine pxfcreat
    subroutine pxfumask(cmask, prevcmask, ierror)
      implicit none
      integer(4), intent(in) :: cmask
      integer(4), intent(out) :: prevcmask
      integer(4), intent(out) :: ierror
    end subroutine pxfumask
    subroutine pxfchdir(path, ilen, ierror)
      implicit none
      character(len=*), intent(in) :: path
      integer(4), intent(in) :: ilen
      integer(4), intent(out) :: ierror
    end subroutine pxfchdir
    subroutine pxfgetcwd(buf, ilen, ierror)
      implicit none
      character(len=*), intent(out) :: buf
      integer(4), intent(out) :: ilen
      integer(4), intent(out) :: ierror
    end subroutine pxfgetcwd
    subroutine pxfmkdir(path, ilen, mode, ierror)
      implicit none
      character(len=*), intent(in) :: path
      integer(4), intent(in) :: ilen
      integer(4), intent(in) :: mode
      integer(4), intent(out) :: ierror
    end subroutine pxfmkdir
    subroutine pxfrmdir(path, ilen, ierror)
      implicit none
      character(len=*), intent(in) :: path
      integer(4), intent(in) :: ilen
      integer(4), intent(out) :: ierror
    end subroutine pxfrmdir
    subroutine pxfunlink(path, ilen, ierror)
      implicit none
      character(len=*), intent(in) :: path
      integer(4), intent(in) :: ilen
      integer(4), intent(out) :: ierror
    end subroutine pxfunlink
    subroutine pxflink(existing, lenexist, newname, lennew, ierror)
      implicit none
      character(len=*), intent(in) :: existing
      integer(4), intent(in) :: lenexist
      character(len=*), intent(in) :: newname
      integer(4), intent(in) :: lennew
      integer(4), intent(out) :: ierror
    end subroutine pxflink
    subroutine pxfrename(oldname, lenold, newname, lennew, ierror)
      implicit none
      character(len=*), intent(in) :: oldname
      integer(4), intent(in) :: lenold
      character(len=*), intent(in) :: newname
      integer(4), intent(in) :: lennew
      integer(4), intent(out) :: ierror
    end subroutine pxfrename
    subroutine pxfmkfifo(path, ilen, mode, ierror)
      implicit none
      character(len=*), intent(in) :: path
      integer(4), intent(in) :: ilen
      integer(4), intent(in) :: mode
      integer(4), intent(out) :: ierror
    end subroutine pxfmkfifo
    subroutine pxfaccess(path, ilen, amode, ierror)
      implicit none
      character(len=*), intent(in) :: path
      integer(4), intent(in) :: ilen
      integer(4), intent(in) :: amode
      integer(4), intent(out) :: ierror
    end subroutine pxfaccess
    subroutine pxfchmod(path, ilen, mode, ierror)
      implicit none
      character(len=*), intent(in) :: path
      integer(4), intent(in) :: ilen
      integer(4), intent(in) :: mode
      integer(4), intent(out) :: ierror
    end subroutine pxfchmod
    subroutine pxfchown(path, ilen, owner, group, ierror)
      implicit none
      character(len=*), intent(in) :: path
      integer(4), intent(in) :: ilen
      integer(4), intent(in) :: owner
      integer(4), intent(in) :: group
      integer(4), intent(out) :: ierror
    end subroutine pxfchown
    subroutine pxfutime(path, ilen, jutimbuf, ierror)
      implicit none
      character(len=*), intent(in) :: path
      integer(4), intent(in), optional :: ilen
      integer(4), intent(in) :: jutimbuf
      integer(4), intent(out) :: ierror
    end subroutine pxfutime
    subroutine pxfstat(path, ilen, jstat, ierror)
      implicit none
      character(len=*), intent(in) :: path
      integer(4), intent(in), optional :: ilen
      integer(4), intent(in) :: jstat
      integer(4), intent(out) :: ierror
    end subroutine pxfstat
    subroutine pxffstat(ifildes, jstat, ierror)
      implicit none
      integer(4), intent(in) :: ifildes
      integer(4), intent(in) :: jstat
      integer(4), intent(out) :: ierror
    end subroutine pxffstat
    subroutine pxfpathconf(path, ilen, name, ival, ierror)
      implicit none
      character(len=*), intent(in) :: path
      integer(4), intent(in) :: ilen
      integer(4), intent(in) :: name
      integer(4), intent(out) :: ival
      integer(4), intent(out) :: ierror
    end subroutine pxfpathconf
    subroutine pxffpathconf(ifildes, name, ival, ierror)
      implicit none
      integer(4), intent(in) :: ifildes
      integer(4), intent(in) :: name
      integer(4), intent(out) :: ival
      integer(4), intent(out) :: ierror
    end subroutine pxffpathconf
    subroutine pxfopendir(dirname, ilen, jdir, ierror)
      implicit none
      character(len=*), intent(in) :: dirname
      integer(4), intent(in) :: ilen
      integer(4), intent(out) :: jdir
      integer(4), intent(out) :: ierror
    end subroutine pxfopendir
    subroutine pxfreaddir(jdir, jdirent, ierror)
      implicit none
      integer(4), intent(in) :: jdir
      integer(4), intent(in) :: jdirent
      integer(4), intent(out) :: ierror
    end subroutine pxfreaddir
    subroutine pxfrewinddir(jdir, ierror)
      implicit none
      integer(4), intent(in) :: jdir
      integer(4), intent(out) :: ierror
    end subroutine pxfrewinddir
    subroutine pxfclosedir(jdir, ierror)
      implicit none
      integer(4), intent(inout) :: jdir
      integer(4), intent(out) :: ierror
    end subroutine pxfclosedir
    function pxfisdir(m)
      implicit none
      integer(4) :: pxfisdir
      integer(4), intent(in) :: m
    end function pxfisdir
    function pxfischr(m)
      implicit none
      integer(4) :: pxfischr
      integer(4), intent(in) :: m
    end function pxfischr
    function pxfisblk(m)
      implicit none
      integer(4) :: pxfisblk
      integer(4), intent(in) :: m
    end function pxfisblk
    function pxfisreg(m)
      implicit none
      integer(4) :: pxfisreg
      integer(4), intent(in) :: m
    end function pxfisreg
    function pxfisfifo(m)
      implicit none
      integer(4) :: pxfisfifo
      integer(4), intent(in) :: m
    end function pxfisfifo
    subroutine pxfdup(ifildes, ifid, ierror)
      implicit none
      integer(4), intent(in) :: ifildes
      integer(4), intent(out) :: ifid
      integer(4), intent(out) :: ierror
    end subroutine pxfdup
    subroutine pxfdup2(ifildes, ifildes2, ierror)
      implicit none
      integer(4), intent(in) :: ifildes
      integer(4), intent(in) :: ifildes2
      integer(4), intent(out) :: ierror
    end subroutine pxfdup2
    subroutine pxfclose(ifildes, ierror)
      implicit none
      integer(4), intent(in) :: ifildes
      integer(4), intent(out) :: ierror
    end subroutine pxfclose
    subroutine pxfread(ifildes, buf, nbyte, nread, ierror)
      implicit none
      integer(4), intent(in), optional :: ifildes
      type(*), intent(inout), optional, dimension(*) :: buf
      integer(4), intent(in), optional :: nbyte
      integer(4), intent(out), optional :: nread
      integer(4), intent(out) :: ierror
    end subroutine pxfread
    subroutine pxfwrite(ifildes, buf, nbyte, nwritten, ierror)
      implicit none
      integer(4), intent(in) :: ifildes
      type(*), intent(in), dimension(*) :: buf
      integer(4), intent(in) :: nbyte
      integer(4), intent(out) :: nwritten
      integer(4), intent(out) :: ierror
    end subroutine pxfwrite
    subroutine pxflseek(ifildes, offset, whence, position, ierror)
      implicit none
      integer(4), intent(in) :: ifildes
      integer(4), intent(in) :: offset
      integer(4), intent(in) :: whence
      integer(4), intent(out) :: position
      integer(4), intent(out) :: ierror
    end subroutine pxflseek
    subroutine pxfpipe(ireadfd, iwritefd, ierror)
      implicit none
      integer(4), intent(out) :: ireadfd
      integer(4), intent(out) :: iwritefd
      integer(4), intent(out) :: ierror
    end subroutine pxfpipe
    subroutine pxffcntl(ifildes, icmd, iargin, iargout, ierror)
      implicit none
      integer(4), intent(in) :: ifildes
      integer(4), intent(in) :: icmd
      integer(4), intent(in) :: iargin
      integer(4), intent(out) :: iargout
      integer(4), intent(out) :: ierror
    end subroutine pxffcntl
    subroutine pxfposixio(iflag, ioldflag, ierror)
      implicit none
      integer(4), intent(inout) :: iflag
      integer(4), intent(out) :: ioldflag
      integer(4), intent(out) :: ierror
    end subroutine pxfposixio
    subroutine pxffileno(iunit, ifildes, ierror)
      implicit none
      integer(4), intent(in) :: iunit
      integer(4), intent(out) :: ifildes
      integer(4), intent(out) :: ierror
    end subroutine pxffileno
    subroutine pxffdopen(ifildes, iunit, access, ierror)
      implicit none
      integer(4), intent(in) :: ifildes
      integer(4), intent(in) :: iunit
      character(len=*), intent(in) :: access
      integer(4), intent(out) :: ierror
    end subroutine pxffdopen
    subroutine pxffflush(iunit, ierror)
      implicit none
      integer(4), intent(in) :: iunit
      integer(4), intent(out) :: ierror
    end subroutine pxffflush
    subroutine pxffseek(iunit, ioffset, iwhence, ierror)
      implicit none
      integer(4), intent(in) :: iunit
      integer(4), intent(in) :: ioffset
      integer(4), intent(in) :: iwhence
      integer(4), intent(out) :: ierror
    end subroutine pxffseek
    subroutine pxfftell(iunit, ioffset, ierror)
      implicit none
      integer(4), intent(in) :: iunit
      integer(4), intent(out) :: ioffset
      integer(4), intent(out) :: ierror
    end subroutine pxfftell
    subroutine pxfgetc(ch, ierror)
      implicit none
      character(len=*), intent(inout) :: ch
      integer(4), intent(out) :: ierror
    end subroutine pxfgetc
    subroutine pxffgetc(iunit, ch, ierror)
      implicit none
      integer(4), intent(in) :: iunit
      character(len=*), intent(inout) :: ch
      integer(4), intent(out) :: ierror
    end subroutine pxffgetc
    subroutine pxfputc(ch, ierror)
      implicit none
      character(len=*), intent(in) :: ch
      integer(4), intent(out) :: ierror
    end subroutine pxfputc
    subroutine pxffputc(iunit, ch, ierror)
      implicit none
      integer(4), intent(in) :: iunit
      character(len=*), intent(in) :: ch
      integer(4), intent(out) :: ierror
    end subroutine pxffputc
    subroutine pxffork(ipid, ierror)
      implicit none
      integer(4), intent(out) :: ipid
      integer(4), intent(out) :: ierror
    end subroutine pxffork
    subroutine pxfwait(istat, iretpid, ierror)
      implicit none
      integer(4), intent(out) :: istat
      integer(4), intent(out) :: iretpid
      integer(4), intent(out) :: ierror
    end subroutine pxfwait
    subroutine pxfwaitpid(ipid, istat, ioptions, iretpid, ierror)
      implicit none
      integer(4), intent(in) :: ipid
      integer(4), intent(out) :: istat
      integer(4), intent(in) :: ioptions
      integer(4), intent(out) :: iretpid
      integer(4), intent(out) :: ierror
    end subroutine pxfwaitpid
    subroutine pxfkill(ipid, isig, ierror)
      implicit none
      integer(4), intent(in) :: ipid
      integer(4), intent(in) :: isig
      integer(4), intent(out) :: ierror
    end subroutine pxfkill
    subroutine pxfalarm(iseconds, isecleft, ierror)
      implicit none
      integer(4), intent(in) :: iseconds
      integer(4), intent(out) :: isecleft
      integer(4), intent(out) :: ierror
    end subroutine pxfalarm
    subroutine pxfpause(ierror)
      implicit none
      integer(4), intent(out) :: ierror
    end subroutine pxfpause
    subroutine pxfsleep(iseconds, isecleft, ierror)
      implicit none
      integer(4), intent(in) :: iseconds
      integer(4), intent(out) :: isecleft
      integer(4), intent(out) :: ierror
    end subroutine pxfsleep
    subroutine pxfgetpid(ipid, ierror)
      implicit none
      integer(4), intent(out) :: ipid
      integer(4), intent(out) :: ierror
    end subroutine pxfgetpid
    subroutine pxfgetppid(ippid, ierror)
      implicit none
      integer(4), intent(out) :: ippid
      integer(4), intent(out) :: ierror
    end subroutine pxfgetppid
    subroutine pxfexit(istatus)
      implicit none
      integer(4), intent(in) :: istatus
    end subroutine pxfexit
    subroutine pxffastexit(istatus)
      implicit none
      integer(4), intent(in) :: istatus
    end subroutine pxffastexit
    subroutine pxfexecv(path, lenpath, argv, lenargv, iargc, ierror)
      implicit none
      character(len=*), intent(in) :: path
      integer(4), intent(in) :: lenpath
      character(len=*), intent(in), dimension(*) :: argv
      integer(4), intent(in), dimension(*) :: lenargv
      integer(4), intent(in) :: iargc
      integer(4), intent(out) :: ierror
    end subroutine pxfexecv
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
    subroutine pxfexecvp(file, lenfile, argv, lenargv, iargc, ierror)
      implicit none
      character(len=*), intent(in) :: file
      integer(4), intent(in) :: lenfile
      character(len=*), intent(in), dimension(*) :: argv
      integer(4), intent(in), dimension(*) :: lenargv
      integer(4), intent(in) :: iargc
      integer(4), intent(out) :: ierror
    end subroutine pxfexecvp
    function pxfwifexited(istat)
      implicit none
      logical(4) :: pxfwifexited
      integer(4), intent(in) :: istat
    end function pxfwifexited
    function ipxfwexitstatus(istat)
      implicit none
      integer(4) :: ipxfwexitstatus
      integer(4), intent(in) :: istat
    end function ipxfwexitstatus
    function pxfwifsignaled(istat)
      implicit none
      logical(4) :: pxfwifsignaled
      integer(4), intent(in) :: istat
    end function pxfwifsignaled
    function ipxfwtermsig(istat)
      implicit none
      integer(4) :: ipxfwtermsig
      integer(4), intent(in) :: istat
    end function ipxfwtermsig
    function pxfwifstopped(istat)
      implicit none
      logical(4) :: pxfwifstopped
      integer(4), intent(in) :: istat
    end function pxfwifstopped
    function ipxfwstopsig(istat)
      implicit none
      integer(4) :: ipxfwstopsig
      integer(4), intent(in) :: istat
    end function ipxfwstopsig
    ! ---- POSIX binding: signal sets and actions, environment, identity, terminals
    subroutine pxfsigemptyset(jsigset, ierror)
      implicit none
      integer(4), intent(in) :: jsigset
      integer(4), intent(out) :: ierror
    end subroutine pxfsigemptyset
    subroutine pxfsigfillset(jsigset, ierror)
      implicit none
      integer(4), intent(in) :: jsigset
      integer(4), intent(out) :: ierror
    end subroutine pxfsigfillset
    subroutine pxfsigaddset(jsigset, isigno, ierror)
      implicit none
      integer(4), intent(in) :: jsigset
      integer(4), intent(in) :: isigno
      integer(4), intent(out) :: ierror
    end subroutine pxfsigaddset
    subroutine pxfsigdelset(jsigset, isigno, ierror)
      implicit none
      integer(4), intent(in) :: jsigset
      integer(4), intent(in) :: isigno
      integer(4), intent(out) :: ierror
    end subroutine pxfsigdelset
    subroutine pxfsigismember(jsigset, isigno, ismember, ierror)
      implicit none
      integer(4), intent(in) :: jsigset
      integer(4), intent(in) :: isigno
      integer(4), intent(out) :: ismember
      integer(4), intent(out) :: ierror
    end subroutine pxfsigismember
    subroutine fortran_pxfsigprocmask(ihow, jsigset, josigset, ierror) bind(C, &
        name="fortran_pxfsigprocmask")
      import
      implicit none
      integer(c_int32_t), intent(in) :: ihow
      integer(c_int32_t), intent(in) :: jsigset
      integer(c_int32_t), intent(in) :: josigset
      integer(c_int32_t), intent(out) :: ierror
    end subroutine fortran_pxfsigprocmask
    subroutine pxfsigpending(jsigset, ierror)
      implicit none
      integer(4), intent(in) :: jsigset
      integer(4), intent(out) :: ierror
    end subroutine pxfsigpending
    subroutine pxfsigsuspend(jsigset, ierror)
      implicit none
      integer(4), intent(in) :: jsigset
      integer(4), intent(out) :: ierror
    end subroutine pxfsigsuspend
    subroutine pxfsigaction(isig, jsigact, josigact, ierror)
      implicit none
      integer(4), intent(in) :: isig
      integer(4), intent(in) :: jsigact
      integer(4), intent(in) :: josigact
      integer(4), intent(out) :: ierror
    end subroutine pxfsigaction
    subroutine pxfgetenv(name, lenname, value, lenval, ierror)
      implicit none
      character(len=*), intent(in) :: name
      integer(4), intent(in) :: lenname
      character(len=*), intent(out) :: value
      integer(4), intent(out) :: lenval
      integer(4), intent(out) :: ierror
    end subroutine pxfgetenv
    subroutine pxfsetenv(name, lenname, value, lenval, ioverwrite, ierror)
      implicit none
      character(len=*), intent(in) :: name
      integer(4), intent(in) :: lenname
      character(len=*), intent(in) :: value
      integer(4), intent(in) :: lenval
      integer(4), intent(in) :: ioverwrite
      integer(4), intent(out) :: ierror
    end subroutine pxfsetenv
    subroutine pxfclearenv(ierror)
      implicit none
      integer(4), intent(out) :: ierror
    end subroutine pxfclearenv
    subroutine pxfgetarg(m, value, ilen, ierror)
      implicit none
      integer(4), intent(in) :: m
      character(len=*), intent(out) :: value
      integer(4), intent(out) :: ilen
      integer(4), intent(out) :: ierror
    end subroutine pxfgetarg
    function ipxfargc()
      implicit none
      integer(4) :: ipxfargc
    end function ipxfargc
    subroutine pxfgetuid(iuid, ierror)
      implicit none
      integer(4), intent(out) :: iuid
      integer(4), intent(out) :: ierror
    end subroutine pxfgetuid
    subroutine pxfgeteuid(iuid, ierror)
      implicit none
      integer(4), intent(out) :: iuid
      integer(4), intent(out) :: ierror
    end subroutine pxfgeteuid
    subroutine pxfgetgid(igid, ierror)
      implicit none
      integer(4), intent(out) :: igid
      integer(4), intent(out) :: ierror
    end subroutine pxfgetgid
    subroutine pxfgetegid(igid, ierror)
      implicit none
      integer(4), intent(out) :: igid
      integer(4), intent(out) :: ierror
    end subroutine pxfgetegid
    subroutine pxfsetuid(iuid, ierror)
      implicit none
      integer(4), intent(in) :: iuid
      integer(4), intent(out) :: ierror
    end subroutine pxfsetuid
    subroutine pxfsetgid(igid, ierror)
      implicit none
      integer(4), intent(in) :: igid
      integer(4), intent(out) :: ierror
    end subroutine pxfsetgid
    subroutine pxfgetgroups(igidsetsize, igrouplist, ngroups, ierror)
      implicit none
      integer(4), intent(in) :: igidsetsize
      integer(4), intent(out), dimension(*) :: igrouplist
      integer(4), intent(out) :: ngroups
      integer(4), intent(out) :: ierror
    end subroutine pxfgetgroups
    subroutine pxfgetpgrp(ipgrp, ierror)
      implicit none
      integer(4), intent(out) :: ipgrp
      integer(4), intent(out) :: ierror
    end subroutine pxfgetpgrp
    subroutine pxfsetsid(isid, ierror)
      implicit none
      integer(4), intent(out) :: isid
      integer(4), intent(out) :: ierror
    end subroutine pxfsetsid
    subroutine pxfsetpgid(ipid, ipgid, ierror)
      implicit none
      integer(4), intent(in) :: ipid
      integer(4), intent(in) :: ipgid
      integer(4), intent(out) :: ierror
    end subroutine pxfsetpgid
    subroutine pxfgetlogin(name, ilen, ierror)
      implicit none
      character(len=*), intent(out) :: name
      integer(4), intent(out) :: ilen
      integer(4), intent(out) :: ierror
    end subroutine pxfgetlogin
    subroutine pxfctermid(name, ilen, ierror)
      implicit none
      character(len=*), intent(out) :: name
      integer(4), intent(out) :: ilen
      integer(4), intent(out) :: ierror
    end subroutine pxfctermid
    subroutine pxfttyname(ifildes, name, ilen, ierror)
      implicit none
      integer(4), intent(in) :: ifildes
      character(len=*), intent(out) :: name
      integer(4), intent(out) :: ilen
      integer(4), intent(out) :: ierror
    end subroutine pxfttyname
    subroutine pxfisatty(ifildes, isatty, ierror)
      implicit none
      integer(4), intent(in) :: ifildes
      integer(4), intent(out) :: isatty
      integer(4), intent(out) :: ierror
    end subroutine pxfisatty
    subroutine pxfuname(jutsname, ierror)
      implicit none
      integer(4), intent(in) :: jutsname
      integer(4), intent(out) :: ierror
    end subroutine pxfuname
    subroutine pxftime(itime, ierror)
      implicit none
      integer(4), intent(out), optional :: itime
      integer(4), intent(out) :: ierror
    end subroutine pxftime
    subroutine pxflocaltime(isecnds, iatime, ierror)
      implicit none
      integer(4), intent(in) :: isecnds
      integer(4), intent(out), dimension(9) :: iatime
      integer(4), intent(out) :: ierror
    end subroutine pxflocaltime
    subroutine pxftimes(jtms, itime, ierror)
      implicit none
      integer(4), intent(in) :: jtms
      integer(4), intent(out) :: itime
      integer(4), intent(out) :: ierror
    end subroutine pxftimes
    subroutine pxfsysconf(name, ival, ierror)
      implicit none
      integer(4), intent(in) :: name
      integer(4), intent(out) :: ival
      integer(4), intent(out) :: ierror
    end subroutine pxfsysconf
    function ipxflentrim(str)
      implicit none
      integer(4) :: ipxflentrim
      character(len=*), intent(in) :: str
    end function ipxflentrim
    subroutine pxfucompare(i1, i2, icmpr, idiff)
      implicit none
      integer(4), intent(in) :: i1
      integer(4), intent(in) :: i2
      integer(4), intent(out) :: icmpr
      integer(4), intent(out) :: idiff
    end subroutine pxfucompare
    subroutine pxftcgetattr(ifildes, jtermios, ierror)
      implicit none
      integer(4), intent(in) :: ifildes
      integer(4), intent(in) :: jtermios
      integer(4), intent(out) :: ierror
    end subroutine pxftcgetattr
    subroutine pxftcsetattr(ifildes, ioptacts, jtermios, ierror)
      implicit none
      integer(4), intent(in) :: ifildes
      integer(4), intent(in) :: ioptacts
      integer(4), intent(in) :: jtermios
      integer(4), intent(out) :: ierror
    end subroutine pxftcsetattr
    subroutine pxfcfgetospeed(jtermios, iospeed, ierror)
      implicit none
      integer(4), intent(in) :: jtermios
      integer(4), intent(out) :: iospeed
      integer(4), intent(out) :: ierror
    end subroutine pxfcfgetospeed
    subroutine pxfcfgetispeed(jtermios, iispeed, ierror)
      implicit none
      integer(4), intent(in) :: jtermios
      integer(4), intent(out) :: iispeed
      integer(4), intent(out) :: ierror
    end subroutine pxfcfgetispeed
    subroutine pxfcfsetospeed(jtermios, ispeed, ierror)
      implicit none
      integer(4), intent(in) :: jtermios
      integer(4), intent(in) :: ispeed
      integer(4), intent(out) :: ierror
    end subroutine pxfcfsetospeed
    subroutine pxfcfsetispeed(jtermios, ispeed, ierror)
      implicit none
      integer(4), intent(in) :: jtermios
      integer(4), intent(in) :: ispeed
      integer(4), intent(out) :: ierror
    end subroutine pxfcfsetispeed
    subroutine pxftcsendbreak(ifildes, iduration, ierror)
      implicit none
      integer(4), intent(in) :: ifildes
      integer(4), intent(in) :: iduration
      integer(4), intent(out) :: ierror
    end subroutine pxftcsendbreak
    subroutine pxftcdrain(ifildes, ierror)
      implicit none
      integer(4), intent(in) :: ifildes
      integer(4), intent(out) :: ierror
    end subroutine pxftcdrain
    subroutine pxftcflush(ifildes, iqueue, ierror)
      implicit none
      integer(4), intent(in) :: ifildes
      integer(4), intent(in) :: iqueue
      integer(4), intent(out) :: ierror
    end subroutine pxftcflush
    subroutine pxftcflow(ifildes, iaction, ierror)
      implicit none
      integer(4), intent(in) :: ifildes
      integer(4), intent(in) :: iaction
      integer(4), intent(out) :: ierror
    end subroutine pxftcflow
    subroutine pxftcgetpgrp(ifildes, ipgid, ierror)
      implicit none
      integer(4), intent(in) :: ifildes
      integer(4), intent(out) :: ipgid
      integer(4), intent(out) :: ierror
    end subroutine pxftcgetpgrp
    subroutine pxftcsetpgrp(ifildes, ipgid, ierror)
      implicit none
      integer(4), intent(in) :: ifildes
      integer(4), intent(in) :: ipgid
      integer(4), intent(out) :: ierror
    end subroutine pxftcsetpgrp
  end interface

  interface pxfintget
    subroutine pxfintget(jhandle, compnam, value, ierror)
      implicit none
      integer(4), intent(in) :: jhandle
      character(len=*), intent(in) :: compnam
      integer(4), intent(out) :: value
      integer(4), intent(out) :: ierror
    end subroutine pxfintget
    subroutine pxfint8get(jhandle, compnam, value, ierror)
      implicit none
      integer(4), intent(in) :: jhandle
      character(len=*), intent(in) :: compnam
      integer(8), intent(out) :: value
      integer(4), intent(out) :: ierror
    end subroutine pxfint8get
  end interface pxfintget

  interface pxfintset
    subroutine pxfintset(jhandle, compnam, value, ierror)
      implicit none
      integer(4), intent(in) :: jhandle
      character(len=*), intent(in) :: compnam
      integer(4), intent(in) :: value
      integer(4), intent(out) :: ierror
    end subroutine pxfintset
    subroutine pxfint8set(jhandle, compnam, value, ierror)
      implicit none
      integer(4), intent(in) :: jhandle
      character(len=*), intent(in) :: compnam
      integer(8), intent(in) :: value
      integer(4), intent(out) :: ierror
    end subroutine pxfint8set
  end interface pxfintset

  interface pxfaintget
    subroutine pxfaintget(jhandle, compnam, value, ialen, ierror)
      implicit none
      integer(4), intent(in) :: jhandle
      character(len=*), intent(in) :: compnam
      integer(4), intent(out), dimension(*) :: value
      integer(4), intent(inout) :: ialen
      integer(4), intent(out) :: ierror
    end subroutine pxfaintget
    subroutine pxfaint8get(jhandle, compnam, value, ialen, ierror)
      implicit none
      integer(4), intent(in) :: jhandle
      character(len=*), intent(in) :: compnam
      integer(8), intent(out), dimension(*) :: value
      integer(4), intent(inout) :: ialen
      integer(4), intent(out) :: ierror
    end subroutine pxfaint8get
  end interface pxfaintget

  interface pxfaintset
    subroutine pxfaintset(jhandle, compnam, value, ialen, ierror)
      implicit none
      integer(4), intent(in) :: jhandle
      character(len=*), intent(in) :: compnam
      integer(4), intent(in), dimension(*) :: value
      integer(4), intent(in) :: ialen
      integer(4), intent(out) :: ierror
    end subroutine pxfaintset
    subroutine pxfaint8set(jhandle, compnam, value, ialen, ierror)
      implicit none
      integer(4), intent(in) :: jhandle
      character(len=*), intent(in) :: compnam
      integer(8), intent(in), dimension(*) :: value
      integer(4), intent(in) :: ialen
      integer(4), intent(out) :: ierror
    end subroutine pxfaint8set
  end interface pxfaintset

  interface pxfeintget
    subroutine pxfeintget(jhandle, compnam, index, value, ierror)
      implicit none
      integer(4), intent(in) :: jhandle
      character(len=*), intent(in) :: compnam
      integer(4), intent(in) :: index
      integer(4), intent(out) :: value
      integer(4), intent(out) :: ierror
    end subroutine pxfeintget
    subroutine pxfeint8get(jhandle, compnam, index, value, ierror)
      implicit none
      integer(4), intent(in) :: jhandle
      character(len=*), intent(in) :: compnam
      integer(4), intent(in) :: index
      integer(8), intent(out) :: value
      integer(4), intent(out) :: ierror
    end subroutine pxfeint8get
  end interface pxfeintget

  interface pxfeintset
    subroutine pxfeintset(jhandle, compnam, index, value, ierror)
      implicit none
      integer(4), intent(in) :: jhandle
      character(len=*), intent(in) :: compnam
      integer(4), intent(in) :: index
      integer(4), intent(in) :: value
      integer(4), intent(out) :: ierror
    end subroutine pxfeintset
    subroutine pxfeint8set(jhandle, compnam, index, value, ierror)
      implicit none
      integer(4), intent(in) :: jhandle
      character(len=*), intent(in) :: compnam
      integer(4), intent(in) :: index
      integer(8), intent(in) :: value
      integer(4), intent(out) :: ierror
    end subroutine pxfeint8set
  end interface pxfeintset
end module kavmor_posix
