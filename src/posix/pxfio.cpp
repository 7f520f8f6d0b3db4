// SPDX-License-Identifier: MIT
// PXF descriptor routines (dup, close, read, write, seek, pipe, fcntl) and
// the unit routines bridging descriptors and characters to Fortran units.
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <unistd.h>

#include "common/fortran.h"
#include "common/platform.h"
#include "posix/pxf_internal.h"
#include "posix/pxfpath.h"

namespace pxf = kavmor::pxf;

// ---- descriptors ----

KAVMOR_EXPORT void pxfdup_(const fint4 *ifildes, fint4 *ifid, fint4 *ierror) {
  *ifid = dup(*ifildes);
  *ierror = kavmor::pxf_status(*ifid);
}

KAVMOR_EXPORT void pxfdup2_(const fint4 *ifildes, const fint4 *ifildes2, fint4 *ierror) {
  *ierror = kavmor::pxf_status(dup2(*ifildes, *ifildes2));
}

KAVMOR_EXPORT void pxfclose_(const fint4 *ifildes, fint4 *ierror) {
  *ierror = kavmor::pxf_status(close(*ifildes));
}

// A negative count would reach the system as a huge size and let it write
// past the caller's buffer: it is refused.
KAVMOR_EXPORT void pxfread_(const fint4 *ifildes, void *buf, const fint4 *nbyte, fint4 *nread,
                            fint4 *ierror) {
  if (ifildes == nullptr || buf == nullptr || nbyte == nullptr || nread == nullptr) {
    *ierror = -1;
    return;
  }
  if (*nbyte < 0) {
    *nread = -1;
    *ierror = kavmor::pxf_einval();
    return;
  }
  const ssize_t n = read(*ifildes, buf, static_cast<size_t>(*nbyte));
  *nread = static_cast<fint4>(n);
  *ierror = kavmor::pxf_status(n);
}

KAVMOR_EXPORT void pxfwrite_(const fint4 *ifildes, const void *buf, const fint4 *nbyte,
                             fint4 *nwritten, fint4 *ierror) {
  if (*nbyte < 0) {
    *nwritten = -1;
    *ierror = kavmor::pxf_einval();
    return;
  }
  const ssize_t n = write(*ifildes, buf, static_cast<size_t>(*nbyte));
  *nwritten = static_cast<fint4>(n);
  *ierror = kavmor::pxf_status(n);
}

// A position beyond INTEGER(4) is still cut, but reported as EOVERFLOW
// rather than passed off as a good one.
KAVMOR_EXPORT void pxflseek_(const fint4 *ifildes, const fint4 *offset, const fint4 *whence,
                             fint4 *position, fint4 *ierror) {
  const off_t pos = lseek(*ifildes, static_cast<off_t>(*offset), *whence);
  *position = static_cast<fint4>(pos);
  if (pos == -1) {
    *ierror = errno;
  } else if (pos > INT32_MAX) {
    errno = EOVERFLOW;
    *ierror = EOVERFLOW;
  } else {
    *ierror = 0;
  }
}

KAVMOR_EXPORT void pxfpipe_(fint4 *ireadfd, fint4 *iwritefd, fint4 *ierror) {
  *ierror = 0;
  int fds[2];
  if (pipe(fds) == -1) {
    *ierror = errno;
    return;
  }
  *ireadfd = fds[0];
  *iwritefd = fds[1];
}

static_assert(F_GETLK == 5 && F_SETLK == 6 && F_SETLKW == 7, "lock commands of the binding");

// Lock commands carry a "flock" record, copied to the system's structure and
// back again (also after a failure); other commands pass their argument as is.
// The commands whose third argument is an integer, or that take none.  Any
// other command reads or writes through its argument as an address, which
// an INTEGER(4) value must never become: those (F_OFD_GETLK, F_GETOWN_EX,
// the read/write hints ...) and unknown commands are refused with EINVAL,
// and the system is not called.
static bool takes_integer(fint4 cmd) {
  switch (cmd) {
    case F_DUPFD:
    case F_DUPFD_CLOEXEC:
    case F_GETFD:
    case F_SETFD:
    case F_GETFL:
    case F_SETFL:
    case F_GETOWN:
    case F_SETOWN:
    case F_GETSIG:
    case F_SETSIG:
    case F_GETLEASE:
    case F_SETLEASE:
    case F_NOTIFY:
    case F_GETPIPE_SZ:
    case F_SETPIPE_SZ:
    case F_GET_SEALS:
    case F_ADD_SEALS:
      return true;
    default:
      return false;
  }
}

KAVMOR_EXPORT void pxffcntl_(const fint4 *ifildes, const fint4 *icmd, const fint4 *iargin,
                             fint4 *iargout, fint4 *ierror) {
  const fint4 cmd = *icmd;
  if (cmd != F_GETLK && cmd != F_SETLK && cmd != F_SETLKW) {
    if (!takes_integer(cmd)) {
      *ierror = kavmor::pxf_einval();
      return;
    }
    *iargout = fcntl(*ifildes, cmd, static_cast<long>(*iargin));
    *ierror = kavmor::pxf_status(*iargout);
    return;
  }
  pxf::FlockRecord *rec = nullptr;
  if ((*ierror = pxf::resolve(*iargin, &rec)) != 0) return;
  struct flock lock = {};
  lock.l_type = static_cast<short>(rec->l_type);
  lock.l_whence = static_cast<short>(rec->l_whence);
  lock.l_start = static_cast<off_t>(rec->l_start);
  lock.l_len = static_cast<off_t>(rec->l_len);
  lock.l_pid = static_cast<pid_t>(rec->l_pid);
  *iargout = fcntl(*ifildes, cmd, &lock);
  *ierror = kavmor::pxf_status(*iargout);
  rec->l_type = lock.l_type;
  rec->l_whence = lock.l_whence;
  rec->l_start = lock.l_start;
  rec->l_len = lock.l_len;
  rec->l_pid = lock.l_pid;
}

// ---- units ----

KAVMOR_EXPORT void pxfposixio_(fint4 *iflag, fint4 *ioldflag, fint4 *ierror) {
  *ioldflag = __zeduraruz_set_posix_io_flag(iflag, ioldflag, ierror);
  *ierror = *iflag == 0 ? EINVAL : 0;
}

KAVMOR_EXPORT void pxffileno_(const fint4 *iunit, fint4 *ifildes, fint4 *ierror) {
  int64_t length = 0;
  *ifildes = __zeduraruz_d_gethandle(*iunit, nullptr, &length);
  *ierror = *ifildes < 0 ? EBADF : 0;
}

KAVMOR_EXPORT void pxffdopen_(const fint4 *ifildes, const fint4 *iunit, const char *access,
                              fint4 *ierror, fchar_len access_len) {
  *ierror = for_fdopen(*ifildes, *iunit, access, access_len);
}

KAVMOR_EXPORT void pxffflush_(const fint4 *iunit, fint4 *ierror) {
  *ierror = commitqq_(iunit) == 0 ? EBADF : 0;
}

KAVMOR_EXPORT void pxffseek_(const fint4 *iunit, const fint4 *ioffset, const fint4 *iwhence,
                             fint4 *ierror) {
  const int64_t rc = __zeduraruz_d_fseek(*iunit, *ioffset, *iwhence);
  *ierror = rc < 0 ? EINVAL : 0;
}

KAVMOR_EXPORT void pxfftell_(const fint4 *iunit, fint4 *ioffset, fint4 *ierror) {
  const int64_t pos = __zeduraruz_d_curpos(*iunit);
  if (pos < 0) {
    *ierror = EINVAL;
    return;
  }
  *ioffset = static_cast<fint4>(pos);
  *ierror = 0;
}

// One character from a unit into the first character of ch.  A CHARACTER
// of length 0 has no room for it: refused before anything is read.
static void get_char(int64_t unit, char *ch, fint4 *ierror, fchar_len ch_len) {
  if (ch_len < 1) {
    *ierror = EINVAL;
    return;
  }
  const int64_t c = __zeduraruz_d_readchar(unit);
  if (c >= 0) {
    ch[0] = static_cast<char>(c & 0xff);
    *ierror = 0;
  } else {
    *ierror = c == -2 ? -1 : static_cast<fint4>(c);
  }
}

static void put_char(int64_t unit, const char *ch, fint4 *ierror, fchar_len ch_len) {
  if (ch_len < 1) {
    *ierror = EINVAL;
    return;
  }
  const int64_t rc = __zeduraruz_d_writechar(unit, static_cast<signed char>(ch[0]));
  *ierror = rc < 0 ? static_cast<fint4>(rc) : 0;
}

KAVMOR_EXPORT void pxfgetc_(char *ch, fint4 *ierror, fchar_len ch_len) {
  get_char(5, ch, ierror, ch_len);
}

KAVMOR_EXPORT void pxffgetc_(const fint4 *iunit, char *ch, fint4 *ierror, fchar_len ch_len) {
  get_char(*iunit, ch, ierror, ch_len);
}

KAVMOR_EXPORT void pxfputc_(const char *ch, fint4 *ierror, fchar_len ch_len) {
  put_char(6, ch, ierror, ch_len);
}

KAVMOR_EXPORT void pxffputc_(const fint4 *iunit, const char *ch, fint4 *ierror, fchar_len ch_len) {
  put_char(*iunit, ch, ierror, ch_len);
}
