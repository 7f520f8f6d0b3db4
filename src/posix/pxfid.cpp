// SPDX-License-Identifier: MIT
// PXF user, group and process-group identity, and the login name.
#include <errno.h>
#include <limits.h>
#include <sys/types.h>
#include <unistd.h>

#include "common/fortran.h"
#include "posix/pxf_internal.h"
#include "posix/pxf_result_text.h"

// Thin wrappers that pass identity requests to the system and report through pointer arguments.
// The four user and group id queries cannot fail, so they set IERROR to 0 without consulting
// errno; the calls that can fail copy errno straight away, before another call could change it.
// Only the login name needs text handling.
KAVMOR_EXPORT void pxfgetuid_(fint4 *iuid, fint4 *ierror) {
  *iuid = static_cast<fint4>(getuid());
  *ierror = 0;
}

KAVMOR_EXPORT void pxfgeteuid_(fint4 *iuid, fint4 *ierror) {
  *iuid = static_cast<fint4>(geteuid());
  *ierror = 0;
}

KAVMOR_EXPORT void pxfgetgid_(fint4 *igid, fint4 *ierror) {
  *igid = static_cast<fint4>(getgid());
  *ierror = 0;
}

KAVMOR_EXPORT void pxfgetegid_(fint4 *igid, fint4 *ierror) {
  *igid = static_cast<fint4>(getegid());
  *ierror = 0;
}

KAVMOR_EXPORT void pxfsetuid_(const fint4 *iuid, fint4 *ierror) {
  *ierror = setuid(static_cast<uid_t>(*iuid)) == 0 ? 0 : errno;
}

KAVMOR_EXPORT void pxfsetgid_(const fint4 *igid, fint4 *ierror) {
  *ierror = setgid(static_cast<gid_t>(*igid)) == 0 ? 0 : errno;
}

// gid_t and INTEGER(4) have the same width, so the list is handed on as is.
static_assert(sizeof(gid_t) == sizeof(fint4), "group list element width");

// With a size of 0 the system leaves the list untouched and returns the number of groups, so a
// caller can size its array first. A positive size below that number fails with EINVAL and NGROUPS
// is -1.
KAVMOR_EXPORT void pxfgetgroups_(const fint4 *igidsetsize, fint4 *igrouplist, fint4 *ngroups,
                                 fint4 *ierror) {
  const int n = getgroups(*igidsetsize, reinterpret_cast<gid_t *>(igrouplist));
  *ngroups = n;
  *ierror = n == -1 ? errno : 0;
}

KAVMOR_EXPORT void pxfgetpgrp_(fint4 *ipgrp, fint4 *ierror) {
  const pid_t g = getpgrp();
  *ipgrp = static_cast<fint4>(g);
  *ierror = g == -1 ? errno : 0;
}

// Fails with EPERM when the caller already leads a process group; ISID is then -1.
KAVMOR_EXPORT void pxfsetsid_(fint4 *isid, fint4 *ierror) {
  const pid_t s = setsid();
  *isid = static_cast<fint4>(s);
  *ierror = s == -1 ? errno : 0;
}

KAVMOR_EXPORT void pxfsetpgid_(const fint4 *ipid, const fint4 *ipgid, fint4 *ierror) {
  *ierror = setpgid(*ipid, *ipgid) == 0 ? 0 : errno;
}

// Into a buffer of the call's own: getlogin's static one is shared by threads.
KAVMOR_EXPORT void pxfgetlogin_(char *name, fint4 *ilen, fint4 *ierror, fchar_len name_len) {
  char login[LOGIN_NAME_MAX + 1];
  const int err = getlogin_r(login, sizeof login);
  if (err != 0) {
    errno = err;
    *ierror = err;
    kavmor::blank_fill(name, name_len);
    return;
  }
  if (kavmor::store_result_text(name, name_len, ilen, login)) {
    errno = 0;
    *ierror = 0;
  } else {
    errno = kavmor::pxf::ETRUNC;
    *ierror = kavmor::pxf::ETRUNC;
  }
}
