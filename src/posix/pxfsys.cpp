// SPDX-License-Identifier: MIT
// PXF terminal names, system identification, time of day, process times,
// configurable system values and two small integer and string utilities.
#include <errno.h>
#include <limits.h>
#include <stdio.h>
#include <sys/times.h>
#include <sys/utsname.h>
#include <time.h>
#include <unistd.h>

#include "common/cstr.h"
#include "common/fortran.h"
#include "common/zone_rules.h"
#include "posix/pxf_internal.h"
#include "posix/pxf_result_text.h"

using namespace kavmor::pxf;

namespace {
// ctermid and ttyname cut with ERANGE and leave errno alone when the name fits.
void store_terminal_name(char *name, fchar_len name_len, fint4 *ilen, fint4 *ierror,
                         const char *text) {
  // The stored text decides both codes: a name that is cut sets errno to ERANGE while IERROR gets
  // ETRUNC, so the two differ on purpose.
  if (kavmor::store_result_text(name, name_len, ilen, text)) {
    *ierror = 0;
  } else {
    errno = ERANGE;
    *ierror = ETRUNC;
  }
}
}  // namespace

// The name goes to a buffer of the call's own, never to the C library's
// static ones, which another thread may be filling.
KAVMOR_EXPORT void pxfctermid_(char *name, fint4 *ilen, fint4 *ierror, fchar_len name_len) {
  char text[L_ctermid];
  store_terminal_name(name, name_len, ilen, ierror, ctermid(text));
}

KAVMOR_EXPORT void pxfttyname_(const fint4 *ifildes, char *name, fint4 *ilen, fint4 *ierror,
                               fchar_len name_len) {
  char tty[PATH_MAX];
  const int err = ttyname_r(*ifildes, tty, sizeof tty);
  if (err != 0) {
    errno = err;
    *ierror = err;
    return;
  }
  store_terminal_name(name, name_len, ilen, ierror, tty);
}

// A descriptor that is not a terminal and one that is not open both give 0 here with IERROR 0;
// only errno tells them apart.
KAVMOR_EXPORT void pxfisatty_(const fint4 *ifildes, fint4 *isatty_out, fint4 *ierror) {
  *isatty_out = isatty(*ifildes);
  *ierror = 0;
}

KAVMOR_EXPORT void pxftime_(fint4 *itime, fint4 *ierror) {
  // A null ITIME is answered with -1, which is not an errno value, and errno is left alone.
  if (itime == nullptr) {
    *ierror = -1;
    return;
  }
  *itime = static_cast<fint4>(time(nullptr));
  *ierror = 0;
}

KAVMOR_EXPORT void pxflocaltime_(const fint4 *isecnds, fint4 *iatime, fint4 *ierror) {
  const time_t t = *isecnds;
  struct tm tm;
  kavmor::refresh_zone_rules();
  if (localtime_r(&t, &tm) == nullptr) {
    *ierror = errno;
    return;
  }
  iatime[0] = tm.tm_sec;
  iatime[1] = tm.tm_min;
  iatime[2] = tm.tm_hour;
  iatime[3] = tm.tm_mday;
  iatime[4] = tm.tm_mon + 1;
  iatime[5] = tm.tm_year + 1900;
  iatime[6] = tm.tm_wday;
  iatime[7] = tm.tm_yday + 1;
  iatime[8] = tm.tm_isdst;
  *ierror = 0;
}

// sysconf gives -1 both for "no limit" (errno untouched) and for an error,
// so errno is cleared first to tell them apart.
KAVMOR_EXPORT void pxfsysconf_(const fint4 *name, fint4 *ival, fint4 *ierror) {
  errno = 0;
  const long v = sysconf(*name);
  // A value without a limit passes this test and reaches the caller as IVAL -1 with IERROR 0.
  if (v == -1 && errno != 0) {
    *ierror = errno;
    return;
  }
  *ival = static_cast<fint4>(v);
  *ierror = 0;
}

KAVMOR_EXPORT fint4 ipxflentrim_(const char *str, fchar_len str_len) {
  return static_cast<fint4>(kavmor::trimmed_length(str, str_len));
}

KAVMOR_EXPORT void pxfucompare_(const fint4 *i1, const fint4 *i2, fint4 *icmpr, fint4 *idiff) {
  const uint32_t a = static_cast<uint32_t>(*i1);
  const uint32_t b = static_cast<uint32_t>(*i2);
  *icmpr = a < b ? -1 : (a > b ? 1 : 0);
  // Unsigned subtraction wraps: for 3 and 5 it gives 4294967294, whose top bit is set, so the
  // negation below yields 2. The order is carried by ICMPR alone.
  uint32_t d = a - b;
  if (static_cast<int32_t>(d) < 0) d = 0u - d;
  *idiff = static_cast<fint4>(d);
}

KAVMOR_EXPORT void pxfuname_(const fint4 *jutsname, fint4 *ierror) {
  UtsnameRecord *rec = nullptr;
  // The 0 that resolve stores here is also the IERROR of success, since nothing later writes it
  // except a failure.
  if ((*ierror = resolve(*jutsname, &rec)) != 0) return;
  struct utsname u;
  if (uname(&u) != 0) {
    *ierror = errno;
    return;
  }
  store_fixed(rec->sysname, kUtsField, u.sysname);
  store_fixed(rec->nodename, kUtsField, u.nodename);
  store_fixed(rec->release, kUtsField, u.release);
  store_fixed(rec->version, kUtsField, u.version);
  store_fixed(rec->machine, kUtsField, u.machine);
}

KAVMOR_EXPORT void pxftimes_(const fint4 *jtms, fint4 *itime, fint4 *ierror) {
  TmsRecord *rec = nullptr;
  if ((*ierror = resolve(*jtms, &rec)) != 0) return;
  struct tms t;
  const clock_t elapsed = times(&t);
  // A failure returns before the record or ITIME changes. The elapsed count starts at an arbitrary
  // point, so only differences between two calls mean anything; all values are in clock ticks.
  if (elapsed == static_cast<clock_t>(-1)) {
    *ierror = errno;
    return;
  }
  rec->tms_utime = t.tms_utime;
  rec->tms_stime = t.tms_stime;
  rec->tms_cutime = t.tms_cutime;
  rec->tms_cstime = t.tms_cstime;
  *itime = static_cast<fint4>(elapsed);
}
