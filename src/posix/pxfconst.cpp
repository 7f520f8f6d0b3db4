// SPDX-License-Identifier: MIT
// Named constants: the values of the system's symbolic constants on Linux
// (x86-64's, and 64-bit Arm's where they differ) and the binding's own codes,
// looked up by name.
#include <stdint.h>
#include <string.h>

#include "posix/pxf_internal.h"

namespace {

// Maps a symbolic name to a fixed 32-bit number through a hash index that is computed at compile
// time over a constant table. The three exported routines all go through constant_value, which
// cuts the caller's text to its first word, upper-cases it, hashes it and probes the index until
// it meets the row or an empty bucket. They differ only in how they report the outcome: value plus
// error code, bare value, or a truth value. The table and index are constants, so lookups share no
// changing state and may come in any order.
struct Row {
  // Must be in upper case, because the lookup upper-cases the caller's text and then compares
  // exactly.
  const char *name;
  // Signed, so a mask with only the top bit set, 0x80000000, is handed out as -2147483648.
  int32_t value;
};

// Fixed values, not taken from the headers at build time: a program must see
// the same numbers whatever system the library was built on.
constexpr Row kRows[] = {
    {"SIGHUP", 1},
    {"SIGQUIT", 3},
    {"SIGTRAP", 5},
    {"SIGIOT", 6},
    {"SIGBUS", 7},
    {"SIGKILL", 9},
    {"SIGUSR1", 10},
    {"SIGUSR2", 12},
    {"SIGPIPE", 13},
    {"SIGALRM", 14},
    {"SIGSTKFLT", 16},
    {"SIGCLD", 17},
    {"SIGCHLD", 17},
    {"SIGCONT", 18},
    {"SIGSTOP", 19},
    {"SIGTSTP", 20},
    {"SIGTTIN", 21},
    {"SIGTTOU", 22},
    {"SIGURG", 23},
    {"SIGXCPU", 24},
    {"SIGXFSZ", 25},
    {"SIGVTALRM", 26},
    {"SIGPROF", 27},
    {"SIGWINCH", 28},
    {"SIGPOLL", 29},
    {"SIGIO", 29},
    {"SIGPWR", 30},
    {"SIGSYS", 31},
    {"SIGUNUSED", 31},
    {"SA_NODEFER", 0x40000000},
    {"SA_NOMASK", 0x40000000},
    {"SA_NOCLDSTOP", 1},
    {"SA_ONESHOT", static_cast<int32_t>(0x80000000u)},
    {"SA_RESETHAND", static_cast<int32_t>(0x80000000u)},
    {"SA_RESTART", 0x10000000},
    {"SIG_UNBLOCK", 1},
    {"SIG_SETMASK", 2},
    {"SIG_BLOCK", 0},
    {"_NSIG", 65},
    {"SYS_NMLN", 65},
    {"_SC_ARG_MAX", 0},
    {"_SC_CHILD_MAX", 1},
    {"_SC_CLK_TCK", 2},
    {"_SC_STREAM_MAX", 5},
    {"_SC_TZNAME_MAX", 6},
    {"_SC_OPEN_MAX", 4},
    {"_SC_JOB_CONTROL", 7},
    {"_SC_SAVED_IDS", 8},
    {"_SC_VERSION", 29},
    {"_SC_BC_BASE_MAX", 36},
    {"_SC_BC_DIM_MAX", 37},
    {"_SC_BC_SCALE_MAX", 38},
    {"_SC_BC_STRING_MAX", 39},
    {"_SC_COLL_WEIGHTS_MAX", 40},
    {"_SC_EXPR_NEST_MAX", 42},
    {"_SC_LINE_MAX", 43},
    {"_SC_RE_DUP_MAX", 44},
    {"_SC_2_VERSION", 46},
    {"_SC_2_C_DEV", 48},
    {"_SC_2_FORT_DEV", 49},
    {"_SC_2_FORT_RUN", 50},
    {"_SC_2_LOCALEDEF", 52},
    {"_SC_2_SW_DEV", 51},
    {"_SC_PAGESIZE", 30},
    {"_SC_PAGE_SIZE", 30},
    {"_SC_PHYS_PAGES", 85},
    {"_SC_AVPHYS_PAGES", 86},
    {"O_RDONLY", 0},
    {"O_WRONLY", 1},
    {"O_RDWR", 2},
    {"O_CREAT", 64},
    {"O_EXCL", 128},
    {"O_NOCTTY", 0x100},
    {"O_TRUNC", 0x200},
    {"O_APPEND", 0x400},
    {"O_NONBLOCK", 0x800},
    {"O_NDELAY", 0x800},
    {"O_SYNC", 0x101000},
// 64-bit Arm numbers these two open flags otherwise (there 0x10000 is
// O_DIRECT): each processor's own values, as its kernel takes them.
#if defined(__aarch64__)
    {"O_NOFOLLOW", 0x8000},
    {"O_DIRECTORY", 0x4000},
#else
    {"O_NOFOLLOW", 0x20000},
    {"O_DIRECTORY", 0x10000},
#endif
    {"O_LARGEFILE", 0},
    {"S_IRWXU", 0x1C0},
    {"S_IREAD", 0x100},
    {"S_IRUSR", 0x100},
    {"S_IWUSR", 128},
    {"S_IWRITE", 128},
    {"S_IXUSR", 64},
    {"S_IEXEC", 64},
    {"S_IRWXG", 56},
    {"S_IRGRP", 32},
    {"S_IWGRP", 16},
    {"S_IXGRP", 8},
    {"S_IRWXO", 7},
    {"S_IROTH", 4},
    {"S_IWOTH", 2},
    {"S_IXOTH", 1},
    {"S_IFMT", 0xF000},
    {"S_IFSOCK", 0xC000},
    {"S_IFLNK", 0xA000},
    {"S_IFREG", 0x8000},
    {"S_IFBLK", 0x6000},
    {"S_IFDIR", 0x4000},
    {"S_IFCHR", 0x2000},
    {"S_IFIFO", 0x1000},
    {"S_ISUID", 0x800},
    {"S_ISGID", 0x400},
    {"S_ISVTX", 0x200},
    {"R_OK", 4},
    {"W_OK", 2},
    {"X_OK", 1},
    {"F_OK", 0},
    {"_PC_LINK_MAX", 0},
    {"_PC_MAX_CANON", 1},
    {"_PC_MAX_INPUT", 2},
    {"_PC_NAME_MAX", 3},
    {"_PC_PATH_MAX", 4},
    {"_PC_PIPE_BUF", 5},
    {"_PC_CHOWN_RESTRICTED", 6},
    {"_PC_NO_TRUNC", 7},
    {"_PC_VDISABLE", 8},
    {"F_DUPFD", 0},
    {"F_GETFD", 1},
    {"F_SETFD", 2},
    {"F_GETFL", 3},
    {"F_SETFL", 4},
    {"F_GETLK", 5},
    {"F_SETLK", 6},
    {"F_SETLKW", 7},
    {"F_GETOWN", 9},
    {"F_SETOWN", 8},
    {"F_GETSIG", 11},
    {"F_SETSIG", 10},
    {"NCCS", 32},
    {"IGNBRK", 1},
    {"BRKINT", 2},
    {"IGNPAR", 4},
    {"PARMRK", 8},
    {"INPCK", 16},
    {"ISTRIP", 32},
    {"INLCR", 64},
    {"IGNCR", 128},
    {"ICRNL", 0x100},
    {"IUCLC", 0x200},
    {"IXON", 0x400},
    {"IXANY", 0x800},
    {"IXOFF", 0x1000},
    {"IMAXBEL", 0x2000},
    {"OPOST", 1},
    {"OLCUC", 2},
    {"ONLCR", 4},
    {"OCRNL", 8},
    {"ONOCR", 16},
    {"ONLRET", 32},
    {"OFILL", 64},
    {"OFDEL", 128},
    {"NLDLY", 0x100},
    {"CRDLY", 0x600},
    {"TABDLY", 0x1800},
    {"TAB0", 0},
    {"TAB1", 0x800},
    {"TAB2", 0x1000},
    {"TAB3", 0x1800},
    {"XTABS", 0x1800},
    {"BSDLY", 0x2000},
    {"BS0", 0},
    {"BS1", 0x2000},
    {"VTDLY", 0x4000},
    {"VT0", 0},
    {"VT1", 0x4000},
    {"FFDLY", 0x8000},
    {"FF0", 0},
    {"FF1", 0x8000},
    {"CSIZE", 48},
    {"CS5", 0},
    {"CS6", 16},
    {"CS7", 32},
    {"CS8", 48},
    {"CSTOPB", 64},
    {"CREAD", 128},
    {"PARENB", 0x100},
    {"PARODD", 0x200},
    {"HUPCL", 0x400},
    {"CLOCAL", 0x800},
    {"CIBAUD", 269418496},
    {"CRTSCTS", static_cast<int32_t>(0x80000000u)},
    {"ISIG", 1},
    {"ICANON", 2},
    {"XCASE", 4},
    {"ECHO", 8},
    {"ECHOE", 16},
    {"ECHOK", 32},
    {"ECHONL", 64},
    {"ECHOCTL", 0x200},
    {"ECHOPRT", 0x400},
    {"ECHOKE", 0x800},
    {"FLUSHO", 0x1000},
    {"NOFLSH", 128},
    {"TOSTOP", 0x100},
    {"PENDIN", 0x4000},
    {"IEXTEN", 0x8000},
    {"B0", 0},
    {"B50", 1},
    {"B75", 2},
    {"B110", 3},
    {"B134", 4},
    {"B150", 5},
    {"B200", 6},
    {"B300", 7},
    {"B600", 8},
    {"B1200", 9},
    {"B1800", 10},
    {"B2400", 11},
    {"B4800", 12},
    {"B9600", 13},
    {"B19200", 14},
    {"B38400", 15},
    {"B57600", 0x1001},
    {"B115200", 0x1002},
    {"B230400", 0x1003},
    {"WNOHANG", 1},
    {"WUNTRACED", 2},
    {"SIGINT", 2},
    {"SIGILL", 4},
    {"SIGFPE", 8},
    {"SIGSEGV", 11},
    {"SIGTERM", 15},
    {"SIGABRT", 6},
    {"SIG_DFL", 0},
    {"SIG_IGN", 1},
    {"SIG_ERR", -1},
    {"SEEK_SET", 0},
    {"SEEK_CUR", 1},
    {"SEEK_END", 2},
    {"STDIN_UNIT", 5},
    {"STDOUT_UNIT", 6},
    {"STDERR_UNIT", 0},
    {"STDIN_FILENO", 0},
    {"STDOUT_FILENO", 1},
    {"STDERR_FILENO", 2},
    {"ENONAME", 126},
    {"ENOHANDLE", 127},
    {"ETRUNC", 129},
    {"EARRAYLEN", 125},
    {"EEND", -1},
    {"EIO", 5},
    {"ENXIO", 6},
    {"E2BIG", 7},
    {"ENOEXEC", 8},
    {"EBADF", 9},
    {"ECHILD", 10},
    {"EPERM", 1},
    {"EAGAIN", 11},
    {"ENOMEM", 12},
    {"EACCES", 13},
    {"EFAULT", 14},
    {"EBUSY", 16},
    {"EEXIST", 17},
    {"EXDEV", 18},
    {"ENODEV", 19},
    {"ENOTDIR", 20},
    {"EISDIR", 21},
    {"EINVAL", 22},
    {"EMFILE", 24},
    {"ENFILE", 23},
    {"ENOTTY", 25},
    {"ENOENT", 2},
    {"EFBIG", 27},
    {"ENOSPC", 28},
    {"ESPIPE", 29},
    {"EROFS", 30},
    {"EMLINK", 31},
    {"EPIPE", 32},
    {"EDOM", 33},
    {"ERANGE", 34},
    {"EDEADLOCK", 35},
    {"EDEADLK", 35},
    {"ENAMETOOLONG", 36},
    {"ENOLCK", 37},
    {"ESRCH", 3},
    {"EINTR", 4},
    {"ENOSYS", 38},
    {"ENOTEMPTY", 39},
    {"EILSEQ", 84},
};
constexpr int kCount = sizeof kRows / sizeof kRows[0];
// Adding or removing a row stops the build until this number is changed too.
static_assert(kCount == 283, "the constant table has 283 rows");

// Sizes the lookup's buffer and rejects longer words before hashing. A longer name added to the
// table could never be found unless this is raised with it.
constexpr size_t kLongest = 20;  // _SC_COLL_WEIGHTS_MAX
// Must stay a power of two, since bucket numbers are made by masking with kBuckets - 1, and must
// exceed the row count, since probing stops only at an empty bucket. With 283 rows, 741 buckets
// stay empty.
constexpr size_t kBuckets = 1024;

// Stands in for strlen, which standard C++ does not let a constant expression call.
constexpr size_t length_of(const char *s) {
  size_t n = 0;
  while (s[n] != '\0') ++n;
  return n;
}

// FNV-1a over n bytes. The length is passed in because the lookup hashes a buffer that has no
// terminator; the index builder uses the same function, so both reach the same starting bucket.
constexpr uint32_t hash_of(const char *s, size_t n) {
  uint32_t h = 2166136261u;
  for (size_t i = 0; i < n; ++i) {
    // The cast keeps a byte above 127 from being sign-extended and flipping the upper 24 bits
    // where char is signed.
    h ^= static_cast<unsigned char>(s[i]);
    // Unsigned arithmetic wraps modulo 2^32, so overflow here is well defined.
    h *= 16777619u;
  }
  return h;
}

// Open-addressed index of the rows by the hash of their (upper-case) names,
// built by the compiler; the lookup gives what a scan in table order gives,
// since no name occurs twice.
struct Index {
  // A position in kRows, 0 to 282, or -1 for an empty bucket.
  int16_t row[kBuckets];
};

constexpr Index build_index() {
  Index ix{};
  // Zero is a real row, SIGHUP, so the zeroed buckets have to be marked empty before any row is
  // placed.
  for (size_t b = 0; b < kBuckets; ++b) ix.row[b] = -1;
  for (int i = 0; i < kCount; ++i) {
    // The mask keeps the low 10 bits of the hash. If that bucket is taken, the row goes into the
    // next free one, wrapping from 1023 to 0.
    size_t b = hash_of(kRows[i].name, length_of(kRows[i].name)) & (kBuckets - 1);
    while (ix.row[b] >= 0) b = (b + 1) & (kBuckets - 1);
    ix.row[b] = static_cast<int16_t>(i);
  }
  return ix;
}

constexpr Index kIndex = build_index();

}  // namespace

namespace kavmor {
namespace pxf {

// Returns false for an empty, overlong or unknown word and then leaves *value untouched, so
// callers supply their own fallback.
bool constant_value(const char *chars, fchar_len length, fint4 *value) {
  const size_t n = first_word_length(chars, length);
  // This bound also keeps the copy below inside up.
  if (n == 0 || n > kLongest) return false;
  // Holds n characters without a terminator, so later steps must carry n along.
  char up[kLongest];
  for (size_t i = 0; i < n; ++i) {
    const char c = chars[i];
    // Only a to z are changed, whatever the locale: "sigint" becomes "SIGINT" and yields 2.
    up[i] = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
  }
  // Follows the same bucket sequence as build_index, including the wrap.
  for (size_t b = hash_of(up, n) & (kBuckets - 1);; b = (b + 1) & (kBuckets - 1)) {
    const int r = kIndex.row[b];
    // Insertion would have used this empty bucket had the name been in the table, so the search
    // can end here.
    if (r < 0) return false;
    // Equal first n characters are not enough: "ECHO" also matches the start of "ECHOE". The
    // terminator check accepts only a row whose name ends there too.
    if (strncmp(kRows[r].name, up, n) == 0 && kRows[r].name[n] == '\0') {
      *value = kRows[r].value;
      return true;
    }
  }
}

}  // namespace pxf
}  // namespace kavmor

using kavmor::pxf::constant_value;

// The value of a named constant; IVAL -1 and ENONAME for an unknown name.
KAVMOR_EXPORT void pxfconst_(const char *constname, fint4 *ival, fint4 *ierror,
                             fchar_len constname_len) {
  *ierror = 0;
  // A failed lookup does not write ival, hence the explicit -1. IERROR is what separates that from
  // EEND and SIG_ERR, whose real value is -1.
  if (!constant_value(constname, constname_len, ival)) {
    *ival = -1;
    *ierror = kavmor::pxf::ENONAME;
  }
}

// The value as a result; -1 also for an unknown name.
KAVMOR_EXPORT fint4 ipxfconst_(const char *constname, fchar_len constname_len) {
  fint4 v = 0;
  // A result of -1 is ambiguous, as EEND and SIG_ERR have that value; pxfisconst_ tells the cases
  // apart.
  return constant_value(constname, constname_len, &v) ? v : -1;
}

// -1 (true) when the name is a known constant.
KAVMOR_EXPORT flogical pxfisconst_(const char *constname, fchar_len constname_len) {
  // Needed only as a place for the lookup to write; the answer depends on whether a row was found,
  // so names with value 0, such as O_RDONLY, still count as known.
  fint4 v = 0;
  return constant_value(constname, constname_len, &v) ? -1 : 0;
}
