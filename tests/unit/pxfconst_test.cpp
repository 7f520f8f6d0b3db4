// SPDX-License-Identifier: MIT
// Named constants: the table against the system headers, and the lookup rules.
#include <errno.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdint.h>
#include <sys/stat.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "kavmor_test.h"
#include "pxfconst_names.h"

using kvtest::FChar;

namespace {

// Checks how names of system constants turn into 32-bit numbers through three Fortran-callable
// routines: pxfconst_, which returns a value and an error code, ipxfconst_, which returns just the
// value, and pxfisconst_, which tells whether a name is known. The expected values come from the
// system headers where a macro exists and from literal numbers in the last test. lookup() wraps
// pxfconst_ for the first and last tests, and the middle test goes straight to pxfisconst_. The
// tests share only constant tables, so they can run in any order.
struct Named {
  // The macro's own spelling: # turns its operand into text before expansion, so the row for
  // SIGINT holds "SIGINT" and not its number.
  const char *name;
  // The expanded value. The cast through intptr_t lets pointer constants share the column with
  // integers: SIG_ERR becomes -1. A flag in bit 31, such as CRTSCTS, becomes INT32_MIN.
  int32_t value;
};

// Every name of the table the system headers define here, with the headers' value.
#define KV(n) {#n, (int32_t)(intptr_t)(n)},
// A macro the headers lack drops its row instead of breaking the build, so the length depends on
// the platform. KV supplies the comma after each row, which lets any row vanish. Aliases such as
// SIGIOT and SIGABRT have rows of their own, because the lookup is by name and equal values are no
// conflict.
const Named kFromHeaders[] = {
#ifdef SIGHUP
    KV(SIGHUP)
#endif
#ifdef SIGQUIT
    KV(SIGQUIT)
#endif
#ifdef SIGTRAP
    KV(SIGTRAP)
#endif
#ifdef SIGIOT
    KV(SIGIOT)
#endif
#ifdef SIGBUS
    KV(SIGBUS)
#endif
#ifdef SIGKILL
    KV(SIGKILL)
#endif
#ifdef SIGUSR1
    KV(SIGUSR1)
#endif
#ifdef SIGUSR2
    KV(SIGUSR2)
#endif
#ifdef SIGPIPE
    KV(SIGPIPE)
#endif
#ifdef SIGALRM
    KV(SIGALRM)
#endif
#ifdef SIGSTKFLT
    KV(SIGSTKFLT)
#endif
#ifdef SIGCLD
    KV(SIGCLD)
#endif
#ifdef SIGCHLD
    KV(SIGCHLD)
#endif
#ifdef SIGCONT
    KV(SIGCONT)
#endif
#ifdef SIGSTOP
    KV(SIGSTOP)
#endif
#ifdef SIGTSTP
    KV(SIGTSTP)
#endif
#ifdef SIGTTIN
    KV(SIGTTIN)
#endif
#ifdef SIGTTOU
    KV(SIGTTOU)
#endif
#ifdef SIGURG
    KV(SIGURG)
#endif
#ifdef SIGXCPU
    KV(SIGXCPU)
#endif
#ifdef SIGXFSZ
    KV(SIGXFSZ)
#endif
#ifdef SIGVTALRM
    KV(SIGVTALRM)
#endif
#ifdef SIGPROF
    KV(SIGPROF)
#endif
#ifdef SIGWINCH
    KV(SIGWINCH)
#endif
#ifdef SIGPOLL
    KV(SIGPOLL)
#endif
#ifdef SIGIO
    KV(SIGIO)
#endif
#ifdef SIGPWR
    KV(SIGPWR)
#endif
#ifdef SIGSYS
    KV(SIGSYS)
#endif
#ifdef SIGUNUSED
    KV(SIGUNUSED)
#endif
#ifdef SA_NODEFER
    KV(SA_NODEFER)
#endif
#ifdef SA_NOMASK
    KV(SA_NOMASK)
#endif
#ifdef SA_NOCLDSTOP
    KV(SA_NOCLDSTOP)
#endif
#ifdef SA_ONESHOT
    KV(SA_ONESHOT)
#endif
#ifdef SA_RESETHAND
    KV(SA_RESETHAND)
#endif
#ifdef SA_RESTART
    KV(SA_RESTART)
#endif
#ifdef SIG_UNBLOCK
    KV(SIG_UNBLOCK)
#endif
#ifdef SIG_SETMASK
    KV(SIG_SETMASK)
#endif
#ifdef SIG_BLOCK
    KV(SIG_BLOCK)
#endif
#ifdef _NSIG
    KV(_NSIG)
#endif
#ifdef SYS_NMLN
    KV(SYS_NMLN)
#endif
#ifdef _SC_ARG_MAX
    KV(_SC_ARG_MAX)
#endif
#ifdef _SC_CHILD_MAX
    KV(_SC_CHILD_MAX)
#endif
#ifdef _SC_CLK_TCK
    KV(_SC_CLK_TCK)
#endif
#ifdef _SC_STREAM_MAX
    KV(_SC_STREAM_MAX)
#endif
#ifdef _SC_TZNAME_MAX
    KV(_SC_TZNAME_MAX)
#endif
#ifdef _SC_OPEN_MAX
    KV(_SC_OPEN_MAX)
#endif
#ifdef _SC_JOB_CONTROL
    KV(_SC_JOB_CONTROL)
#endif
#ifdef _SC_SAVED_IDS
    KV(_SC_SAVED_IDS)
#endif
#ifdef _SC_VERSION
    KV(_SC_VERSION)
#endif
#ifdef _SC_BC_BASE_MAX
    KV(_SC_BC_BASE_MAX)
#endif
#ifdef _SC_BC_DIM_MAX
    KV(_SC_BC_DIM_MAX)
#endif
#ifdef _SC_BC_SCALE_MAX
    KV(_SC_BC_SCALE_MAX)
#endif
#ifdef _SC_BC_STRING_MAX
    KV(_SC_BC_STRING_MAX)
#endif
#ifdef _SC_COLL_WEIGHTS_MAX
    KV(_SC_COLL_WEIGHTS_MAX)
#endif
#ifdef _SC_EXPR_NEST_MAX
    KV(_SC_EXPR_NEST_MAX)
#endif
#ifdef _SC_LINE_MAX
    KV(_SC_LINE_MAX)
#endif
#ifdef _SC_RE_DUP_MAX
    KV(_SC_RE_DUP_MAX)
#endif
#ifdef _SC_2_VERSION
    KV(_SC_2_VERSION)
#endif
#ifdef _SC_2_C_DEV
    KV(_SC_2_C_DEV)
#endif
#ifdef _SC_2_FORT_DEV
    KV(_SC_2_FORT_DEV)
#endif
#ifdef _SC_2_FORT_RUN
    KV(_SC_2_FORT_RUN)
#endif
#ifdef _SC_2_LOCALEDEF
    KV(_SC_2_LOCALEDEF)
#endif
#ifdef _SC_2_SW_DEV
    KV(_SC_2_SW_DEV)
#endif
#ifdef _SC_PAGESIZE
    KV(_SC_PAGESIZE)
#endif
#ifdef _SC_PAGE_SIZE
    KV(_SC_PAGE_SIZE)
#endif
#ifdef _SC_PHYS_PAGES
    KV(_SC_PHYS_PAGES)
#endif
#ifdef _SC_AVPHYS_PAGES
    KV(_SC_AVPHYS_PAGES)
#endif
#ifdef O_RDONLY
    KV(O_RDONLY)
#endif
#ifdef O_WRONLY
    KV(O_WRONLY)
#endif
#ifdef O_RDWR
    KV(O_RDWR)
#endif
#ifdef O_CREAT
    KV(O_CREAT)
#endif
#ifdef O_EXCL
    KV(O_EXCL)
#endif
#ifdef O_NOCTTY
    KV(O_NOCTTY)
#endif
#ifdef O_TRUNC
    KV(O_TRUNC)
#endif
#ifdef O_APPEND
    KV(O_APPEND)
#endif
#ifdef O_NONBLOCK
    KV(O_NONBLOCK)
#endif
#ifdef O_NDELAY
    KV(O_NDELAY)
#endif
#ifdef O_SYNC
    KV(O_SYNC)
#endif
#ifdef O_NOFOLLOW
    KV(O_NOFOLLOW)
#endif
#ifdef O_DIRECTORY
    KV(O_DIRECTORY)
#endif
#ifdef O_LARGEFILE
    KV(O_LARGEFILE)
#endif
#ifdef S_IRWXU
    KV(S_IRWXU)
#endif
#ifdef S_IREAD
    KV(S_IREAD)
#endif
#ifdef S_IRUSR
    KV(S_IRUSR)
#endif
#ifdef S_IWUSR
    KV(S_IWUSR)
#endif
#ifdef S_IWRITE
    KV(S_IWRITE)
#endif
#ifdef S_IXUSR
    KV(S_IXUSR)
#endif
#ifdef S_IEXEC
    KV(S_IEXEC)
#endif
#ifdef S_IRWXG
    KV(S_IRWXG)
#endif
#ifdef S_IRGRP
    KV(S_IRGRP)
#endif
#ifdef S_IWGRP
    KV(S_IWGRP)
#endif
#ifdef S_IXGRP
    KV(S_IXGRP)
#endif
#ifdef S_IRWXO
    KV(S_IRWXO)
#endif
#ifdef S_IROTH
    KV(S_IROTH)
#endif
#ifdef S_IWOTH
    KV(S_IWOTH)
#endif
#ifdef S_IXOTH
    KV(S_IXOTH)
#endif
#ifdef S_IFMT
    KV(S_IFMT)
#endif
#ifdef S_IFSOCK
    KV(S_IFSOCK)
#endif
#ifdef S_IFLNK
    KV(S_IFLNK)
#endif
#ifdef S_IFREG
    KV(S_IFREG)
#endif
#ifdef S_IFBLK
    KV(S_IFBLK)
#endif
#ifdef S_IFDIR
    KV(S_IFDIR)
#endif
#ifdef S_IFCHR
    KV(S_IFCHR)
#endif
#ifdef S_IFIFO
    KV(S_IFIFO)
#endif
#ifdef S_ISUID
    KV(S_ISUID)
#endif
#ifdef S_ISGID
    KV(S_ISGID)
#endif
#ifdef S_ISVTX
    KV(S_ISVTX)
#endif
#ifdef R_OK
    KV(R_OK)
#endif
#ifdef W_OK
    KV(W_OK)
#endif
#ifdef X_OK
    KV(X_OK)
#endif
#ifdef F_OK
    KV(F_OK)
#endif
#ifdef _PC_LINK_MAX
    KV(_PC_LINK_MAX)
#endif
#ifdef _PC_MAX_CANON
    KV(_PC_MAX_CANON)
#endif
#ifdef _PC_MAX_INPUT
    KV(_PC_MAX_INPUT)
#endif
#ifdef _PC_NAME_MAX
    KV(_PC_NAME_MAX)
#endif
#ifdef _PC_PATH_MAX
    KV(_PC_PATH_MAX)
#endif
#ifdef _PC_PIPE_BUF
    KV(_PC_PIPE_BUF)
#endif
#ifdef _PC_CHOWN_RESTRICTED
    KV(_PC_CHOWN_RESTRICTED)
#endif
#ifdef _PC_NO_TRUNC
    KV(_PC_NO_TRUNC)
#endif
#ifdef _PC_VDISABLE
    KV(_PC_VDISABLE)
#endif
#ifdef F_DUPFD
    KV(F_DUPFD)
#endif
#ifdef F_GETFD
    KV(F_GETFD)
#endif
#ifdef F_SETFD
    KV(F_SETFD)
#endif
#ifdef F_GETFL
    KV(F_GETFL)
#endif
#ifdef F_SETFL
    KV(F_SETFL)
#endif
#ifdef F_GETLK
    KV(F_GETLK)
#endif
#ifdef F_SETLK
    KV(F_SETLK)
#endif
#ifdef F_SETLKW
    KV(F_SETLKW)
#endif
#ifdef F_GETOWN
    KV(F_GETOWN)
#endif
#ifdef F_SETOWN
    KV(F_SETOWN)
#endif
#ifdef F_GETSIG
    KV(F_GETSIG)
#endif
#ifdef F_SETSIG
    KV(F_SETSIG)
#endif
#ifdef NCCS
    KV(NCCS)
#endif
#ifdef IGNBRK
    KV(IGNBRK)
#endif
#ifdef BRKINT
    KV(BRKINT)
#endif
#ifdef IGNPAR
    KV(IGNPAR)
#endif
#ifdef PARMRK
    KV(PARMRK)
#endif
#ifdef INPCK
    KV(INPCK)
#endif
#ifdef ISTRIP
    KV(ISTRIP)
#endif
#ifdef INLCR
    KV(INLCR)
#endif
#ifdef IGNCR
    KV(IGNCR)
#endif
#ifdef ICRNL
    KV(ICRNL)
#endif
#ifdef IUCLC
    KV(IUCLC)
#endif
#ifdef IXON
    KV(IXON)
#endif
#ifdef IXANY
    KV(IXANY)
#endif
#ifdef IXOFF
    KV(IXOFF)
#endif
#ifdef IMAXBEL
    KV(IMAXBEL)
#endif
#ifdef OPOST
    KV(OPOST)
#endif
#ifdef OLCUC
    KV(OLCUC)
#endif
#ifdef ONLCR
    KV(ONLCR)
#endif
#ifdef OCRNL
    KV(OCRNL)
#endif
#ifdef ONOCR
    KV(ONOCR)
#endif
#ifdef ONLRET
    KV(ONLRET)
#endif
#ifdef OFILL
    KV(OFILL)
#endif
#ifdef OFDEL
    KV(OFDEL)
#endif
#ifdef NLDLY
    KV(NLDLY)
#endif
#ifdef CRDLY
    KV(CRDLY)
#endif
#ifdef TABDLY
    KV(TABDLY)
#endif
#ifdef TAB0
    KV(TAB0)
#endif
#ifdef TAB1
    KV(TAB1)
#endif
#ifdef TAB2
    KV(TAB2)
#endif
#ifdef TAB3
    KV(TAB3)
#endif
#ifdef XTABS
    KV(XTABS)
#endif
#ifdef BSDLY
    KV(BSDLY)
#endif
#ifdef BS0
    KV(BS0)
#endif
#ifdef BS1
    KV(BS1)
#endif
#ifdef VTDLY
    KV(VTDLY)
#endif
#ifdef VT0
    KV(VT0)
#endif
#ifdef VT1
    KV(VT1)
#endif
#ifdef FFDLY
    KV(FFDLY)
#endif
#ifdef FF0
    KV(FF0)
#endif
#ifdef FF1
    KV(FF1)
#endif
#ifdef CSIZE
    KV(CSIZE)
#endif
#ifdef CS5
    KV(CS5)
#endif
#ifdef CS6
    KV(CS6)
#endif
#ifdef CS7
    KV(CS7)
#endif
#ifdef CS8
    KV(CS8)
#endif
#ifdef CSTOPB
    KV(CSTOPB)
#endif
#ifdef CREAD
    KV(CREAD)
#endif
#ifdef PARENB
    KV(PARENB)
#endif
#ifdef PARODD
    KV(PARODD)
#endif
#ifdef HUPCL
    KV(HUPCL)
#endif
#ifdef CLOCAL
    KV(CLOCAL)
#endif
#ifdef CIBAUD
    KV(CIBAUD)
#endif
#ifdef CRTSCTS
    KV(CRTSCTS)
#endif
#ifdef ISIG
    KV(ISIG)
#endif
#ifdef ICANON
    KV(ICANON)
#endif
#ifdef XCASE
    KV(XCASE)
#endif
#ifdef ECHO
    KV(ECHO)
#endif
#ifdef ECHOE
    KV(ECHOE)
#endif
#ifdef ECHOK
    KV(ECHOK)
#endif
#ifdef ECHONL
    KV(ECHONL)
#endif
#ifdef ECHOCTL
    KV(ECHOCTL)
#endif
#ifdef ECHOPRT
    KV(ECHOPRT)
#endif
#ifdef ECHOKE
    KV(ECHOKE)
#endif
#ifdef FLUSHO
    KV(FLUSHO)
#endif
#ifdef NOFLSH
    KV(NOFLSH)
#endif
#ifdef TOSTOP
    KV(TOSTOP)
#endif
#ifdef PENDIN
    KV(PENDIN)
#endif
#ifdef IEXTEN
    KV(IEXTEN)
#endif
#ifdef B0
    KV(B0)
#endif
#ifdef B50
    KV(B50)
#endif
#ifdef B75
    KV(B75)
#endif
#ifdef B110
    KV(B110)
#endif
#ifdef B134
    KV(B134)
#endif
#ifdef B150
    KV(B150)
#endif
#ifdef B200
    KV(B200)
#endif
#ifdef B300
    KV(B300)
#endif
#ifdef B600
    KV(B600)
#endif
#ifdef B1200
    KV(B1200)
#endif
#ifdef B1800
    KV(B1800)
#endif
#ifdef B2400
    KV(B2400)
#endif
#ifdef B4800
    KV(B4800)
#endif
#ifdef B9600
    KV(B9600)
#endif
#ifdef B19200
    KV(B19200)
#endif
#ifdef B38400
    KV(B38400)
#endif
#ifdef B57600
    KV(B57600)
#endif
#ifdef B115200
    KV(B115200)
#endif
#ifdef B230400
    KV(B230400)
#endif
#ifdef WNOHANG
    KV(WNOHANG)
#endif
#ifdef WUNTRACED
    KV(WUNTRACED)
#endif
#ifdef SIGINT
    KV(SIGINT)
#endif
#ifdef SIGILL
    KV(SIGILL)
#endif
#ifdef SIGFPE
    KV(SIGFPE)
#endif
#ifdef SIGSEGV
    KV(SIGSEGV)
#endif
#ifdef SIGTERM
    KV(SIGTERM)
#endif
#ifdef SIGABRT
    KV(SIGABRT)
#endif
#ifdef SIG_DFL
    KV(SIG_DFL)
#endif
#ifdef SIG_IGN
    KV(SIG_IGN)
#endif
#ifdef SIG_ERR
    KV(SIG_ERR)
#endif
#ifdef SEEK_SET
    KV(SEEK_SET)
#endif
#ifdef SEEK_CUR
    KV(SEEK_CUR)
#endif
#ifdef SEEK_END
    KV(SEEK_END)
#endif
#ifdef STDIN_UNIT
    KV(STDIN_UNIT)
#endif
#ifdef STDOUT_UNIT
    KV(STDOUT_UNIT)
#endif
#ifdef STDERR_UNIT
    KV(STDERR_UNIT)
#endif
#ifdef STDIN_FILENO
    KV(STDIN_FILENO)
#endif
#ifdef STDOUT_FILENO
    KV(STDOUT_FILENO)
#endif
#ifdef STDERR_FILENO
    KV(STDERR_FILENO)
#endif
#ifdef ENONAME
    KV(ENONAME)
#endif
#ifdef ENOHANDLE
    KV(ENOHANDLE)
#endif
#ifdef ETRUNC
    KV(ETRUNC)
#endif
#ifdef EARRAYLEN
    KV(EARRAYLEN)
#endif
#ifdef EEND
    KV(EEND)
#endif
#ifdef EIO
    KV(EIO)
#endif
#ifdef ENXIO
    KV(ENXIO)
#endif
#ifdef E2BIG
    KV(E2BIG)
#endif
#ifdef ENOEXEC
    KV(ENOEXEC)
#endif
#ifdef EBADF
    KV(EBADF)
#endif
#ifdef ECHILD
    KV(ECHILD)
#endif
#ifdef EPERM
    KV(EPERM)
#endif
#ifdef EAGAIN
    KV(EAGAIN)
#endif
#ifdef ENOMEM
    KV(ENOMEM)
#endif
#ifdef EACCES
    KV(EACCES)
#endif
#ifdef EFAULT
    KV(EFAULT)
#endif
#ifdef EBUSY
    KV(EBUSY)
#endif
#ifdef EEXIST
    KV(EEXIST)
#endif
#ifdef EXDEV
    KV(EXDEV)
#endif
#ifdef ENODEV
    KV(ENODEV)
#endif
#ifdef ENOTDIR
    KV(ENOTDIR)
#endif
#ifdef EISDIR
    KV(EISDIR)
#endif
#ifdef EINVAL
    KV(EINVAL)
#endif
#ifdef EMFILE
    KV(EMFILE)
#endif
#ifdef ENFILE
    KV(ENFILE)
#endif
#ifdef ENOTTY
    KV(ENOTTY)
#endif
#ifdef ENOENT
    KV(ENOENT)
#endif
#ifdef EFBIG
    KV(EFBIG)
#endif
#ifdef ENOSPC
    KV(ENOSPC)
#endif
#ifdef ESPIPE
    KV(ESPIPE)
#endif
#ifdef EROFS
    KV(EROFS)
#endif
#ifdef EMLINK
    KV(EMLINK)
#endif
#ifdef EPIPE
    KV(EPIPE)
#endif
#ifdef EDOM
    KV(EDOM)
#endif
#ifdef ERANGE
    KV(ERANGE)
#endif
#ifdef EDEADLOCK
    KV(EDEADLOCK)
#endif
#ifdef EDEADLK
    KV(EDEADLK)
#endif
#ifdef ENAMETOOLONG
    KV(ENAMETOOLONG)
#endif
#ifdef ENOLCK
    KV(ENOLCK)
#endif
#ifdef ESRCH
    KV(ESRCH)
#endif
#ifdef EINTR
    KV(EINTR)
#endif
#ifdef ENOSYS
    KV(ENOSYS)
#endif
#ifdef ENOTEMPTY
    KV(ENOTEMPTY)
#endif
#ifdef EILSEQ
    KV(EILSEQ)
#endif
};
#undef KV

using kvtest::kPxfConstNames;

// Returns the error code and leaves the value in *ival, which must not be null. Both outputs first
// get numbers that the tests do not expect, so a routine that forgets to write one is caught:
// O_LARGEFILE expects 0, and an untouched *ival would read -99.
fint4 lookup(const std::string &name, fint4 *ival) {
  FChar n(name);
  // A return of -7 means that pxfconst_ never stored an error code; starting from 0 would look
  // like success.
  fint4 e = -7;
  *ival = -99;
  // Fortran calling convention: the value and the error code are passed by address, while the text
  // length comes last and by value.
  pxfconst_(n.data(), ival, &e, n.len());
  return e;
}

// The minimum row count matters because of the #ifdef guards: if the headers hid most macros, the
// loop would have little to compare and would still pass.
TEST(Constants, AgreeWithTheSystemHeaders) {
  // glibc's own headers on x86-64 give every name but the binding's rows and SIGUNUSED.
  EXPECT_GE(sizeof kFromHeaders / sizeof kFromHeaders[0], 270u);
  // The checks inside are EXPECT, not ASSERT, so one wrong constant does not hide the others, and
  // the name is printed with each failure.
  for (const Named &c : kFromHeaders) {
    fint4 v = 0;
    // This call has to come first, since it fills v for the next check.
    EXPECT_EQ(lookup(c.name, &v), 0) << c.name;
    // The value alone would not prove a match: an unknown name yields -1, which is also the true
    // value of SIG_ERR. That is why the error code is checked as well.
    EXPECT_EQ(v, c.value) << c.name;
  }
}

TEST(Constants, EveryNameIsKnownInAnyCase) {
  // Pins the size of the name list, so adding or removing a name means changing this number too.
  EXPECT_EQ(sizeof kPxfConstNames / sizeof kPxfConstNames[0], 283u);
  for (const char *name : kPxfConstNames) {
    // A copy, because the list holds constant text that cannot be lowered in place.
    std::string lower(name);
    // tolower is defined for unsigned char values and EOF, so a plain char that might be negative
    // is converted first.
    for (char &ch : lower) ch = static_cast<char>(tolower(static_cast<unsigned char>(ch)));
    // The name ends at the first blank, whatever follows it. For EEND the text is "eend  tail", 10
    // characters, in an argument 14 long; a routine that matched the whole argument would not find
    // it.
    FChar n(lower + "  tail", lower.size() + 10);
    // -1 is the true result and 0 the false one, so the comparison is exact and another nonzero
    // number would fail.
    EXPECT_EQ(pxfisconst_(n.data(), n.len()), -1) << name;
  }
}

// Case does not matter and text after a blank is ignored, but leading blanks are not skipped and a
// name must match in full: SIGINT gives 2, while SIGIN and SIGINTX give -1 with error 126. The
// literal values also cover names the headers may not define, such as EEND and SIGUNUSED.
TEST(Constants, ValuesAndLookupRules) {
  struct Case {
    // A std::string and not a char pointer, so that the last row keeps its 8 characters. A pointer
    // would lose the NUL and the X after SIGINT, and the row would no longer test that a NUL ends
    // the name.
    std::string name;
    // For an unknown name this is -1, the value the routines give when nothing matches.
    fint4 value;
    // 0 for a known name, otherwise 126, the same number that the table gives for ENONAME.
    fint4 ierror;
  } cases[] = {
      {"sigint", 2, 0},          {"SigChld", 17, 0},         {"O_CREAT   other words", 64, 0},
      {"CRTSCTS", INT32_MIN, 0}, {"SA_ONESHOT", INT32_MIN, 0}, {"EEND", -1, 0},
      {"STDERR_UNIT", 0, 0},     {"STDIN_UNIT", 5, 0},       {"STDOUT_UNIT", 6, 0},
      {"ENONAME", 126, 0},       {"ENOHANDLE", 127, 0},      {"ETRUNC", 129, 0},
      {"EARRAYLEN", 125, 0},     {"SIGUNUSED", 31, 0},       {"_NSIG", 65, 0},
      {"SYS_NMLN", 65, 0},       {"CIBAUD", 0x100F0000, 0},  {"O_SYNC", 0x101000, 0},
      {"O_LARGEFILE", 0, 0},     {"F_GETLK", 5, 0},          {"SIG_ERR", -1, 0},
      {"NO_SUCH_NAME", -1, 126}, {"", -1, 126},              {"  SIGINT", -1, 126},
      {"SIGIN", -1, 126},        {"SIGINTX", -1, 126},       {"_SC_COLL_WEIGHTS_MAXX", -1, 126},
      {std::string("SIGINT\0X", 8), 2, 0},
  };
  // Each row goes through all three routines, which must agree with one another.
  for (const Case &c : cases) {
    fint4 v = 0;
    // Cleared before the call, so that the errno check below cannot fail on a value left by
    // earlier work.
    errno = 0;
    EXPECT_EQ(lookup(c.name, &v), c.ierror) << c.name;
    EXPECT_EQ(v, c.value) << c.name;
    // Holds for the failing rows too: an unknown name is reported through the error argument and
    // not through errno.
    EXPECT_EQ(errno, 0) << c.name;
    // The argument built inside lookup() is gone by now, so the two function forms need their own.
    FChar n(c.name);
    // This form has no error argument, so EEND and NO_SUCH_NAME both give -1 here.
    EXPECT_EQ(ipxfconst_(n.data(), n.len()), c.value) << c.name;
    // Tells those two apart: EEND has error 0 and expects -1, NO_SUCH_NAME has error 126 and
    // expects 0.
    EXPECT_EQ(pxfisconst_(n.data(), n.len()), c.ierror == 0 ? -1 : 0) << c.name;
  }
  // The hidden length bounds the name.
  fint4 v = 0, e = -7;
  // The literal has 12 characters but the length passed is 6, so the name is SIGINT. Reading on to
  // the terminating NUL would look up SIGINTERRUPT and give -1 with error 126.
  pxfconst_("SIGINTERRUPT", &v, &e, 6);
  EXPECT_EQ(e, 0);
  EXPECT_EQ(v, 2);
}

}  // namespace
