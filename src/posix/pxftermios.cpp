// SPDX-License-Identifier: MIT
// PXF terminal control: attributes through "termios" records, line speeds,
// line control and the terminal's foreground process group.
#include <errno.h>
#include <string.h>
#include <termios.h>
#include <unistd.h>

#include "common/fortran.h"
#include "posix/pxf_internal.h"

using namespace kavmor::pxf;

// Both conversions below run over kTermiosCc elements of the system's c_cc array; a smaller NCCS
// would send them past its end, and a larger one would drop characters.
static_assert(NCCS == kTermiosCc, "one record element per control character");

namespace {

// The record keeps no line discipline and no separate speeds: those stay zero,
// and the speeds are read from the flag words as the C library encodes them.
void to_system(const TermiosRecord *rec, struct termios *t) {
  // The caller's structure is uninitialised, so without this the members that have no record
  // counterpart would reach the C library with stray values.
  memset(t, 0, sizeof *t);
  t->c_iflag = static_cast<tcflag_t>(rec->c_iflag);
  t->c_oflag = static_cast<tcflag_t>(rec->c_oflag);
  t->c_cflag = static_cast<tcflag_t>(rec->c_cflag);
  t->c_lflag = static_cast<tcflag_t>(rec->c_lflag);
  // Keeps the low eight bits of each element, so -1 becomes 255.
  for (int i = 0; i < kTermiosCc; ++i) t->c_cc[i] = static_cast<cc_t>(rec->c_cc[i] & 0xFF);
}

void to_record(const struct termios *t, TermiosRecord *rec) {
  rec->c_iflag = static_cast<int32_t>(t->c_iflag);
  rec->c_oflag = static_cast<int32_t>(t->c_oflag);
  rec->c_cflag = static_cast<int32_t>(t->c_cflag);
  rec->c_lflag = static_cast<int32_t>(t->c_lflag);
  for (int i = 0; i < kTermiosCc; ++i) rec->c_cc[i] = t->c_cc[i];
}

// The C library getter is a template argument, so both speed queries share one path. It works on a
// temporary built from the record and touches no terminal.
template <speed_t (*get)(const struct termios *)>
void get_speed(const fint4 *jtermios, fint4 *speed, fint4 *ierror) {
  TermiosRecord *rec = nullptr;
  if ((*ierror = resolve(*jtermios, &rec)) != 0) return;
  struct termios t;
  to_system(rec, &t);
  *speed = static_cast<fint4>(get(&t));
}

// The structure goes back into the record whether or not the setter took the code.
template <int (*set)(struct termios *, speed_t)>
void set_speed(const fint4 *jtermios, const fint4 *speed, fint4 *ierror) {
  TermiosRecord *rec = nullptr;
  if ((*ierror = resolve(*jtermios, &rec)) != 0) return;
  struct termios t;
  to_system(rec, &t);
  *ierror = set(&t, static_cast<speed_t>(*speed)) == 0 ? 0 : errno;
  // Only the record changes here; a terminal takes the new speed when the record is passed to
  // pxftcsetattr_.
  to_record(&t, rec);
}

// Must receive the call's result directly, so that errno is read before anything else can change
// it. On success errno may be stale and is ignored.
fint4 status_of(int r) { return r == 0 ? 0 : errno; }

}  // namespace

KAVMOR_EXPORT void pxftcgetattr_(const fint4 *ifildes, const fint4 *jtermios, fint4 *ierror) {
  TermiosRecord *rec = nullptr;
  if ((*ierror = resolve(*jtermios, &rec)) != 0) return;
  struct termios t;
  // Reading into a local first leaves the record as it was when the call fails.
  if (tcgetattr(*ifildes, &t) != 0) {
    *ierror = errno;
    return;
  }
  to_record(&t, rec);
}

KAVMOR_EXPORT void pxftcsetattr_(const fint4 *ifildes, const fint4 *ioptacts, const fint4 *jtermios,
                                 fint4 *ierror) {
  TermiosRecord *rec = nullptr;
  if ((*ierror = resolve(*jtermios, &rec)) != 0) return;
  struct termios t;
  // Every flag word and control character is replaced, so a record is normally filled by
  // pxftcgetattr_ and then edited; a newly created one would clear all flags. tcsetattr reports
  // success if any requested change was made, so a caller that needs them all must read the
  // attributes back.
  to_system(rec, &t);
  *ierror = status_of(tcsetattr(*ifildes, *ioptacts, &t));
}

KAVMOR_EXPORT void pxfcfgetospeed_(const fint4 *jtermios, fint4 *iospeed, fint4 *ierror) {
  get_speed<cfgetospeed>(jtermios, iospeed, ierror);
}

KAVMOR_EXPORT void pxfcfgetispeed_(const fint4 *jtermios, fint4 *iispeed, fint4 *ierror) {
  get_speed<cfgetispeed>(jtermios, iispeed, ierror);
}

KAVMOR_EXPORT void pxfcfsetospeed_(const fint4 *jtermios, const fint4 *ispeed, fint4 *ierror) {
  set_speed<cfsetospeed>(jtermios, ispeed, ierror);
}

// POSIX gives an input speed of 0 a special meaning: the input rate follows the output rate once
// the attributes are set.
KAVMOR_EXPORT void pxfcfsetispeed_(const fint4 *jtermios, const fint4 *ispeed, fint4 *ierror) {
  set_speed<cfsetispeed>(jtermios, ispeed, ierror);
}

// A duration of 0 sends a break of a quarter to half a second; the meaning of other values depends
// on the system.
KAVMOR_EXPORT void pxftcsendbreak_(const fint4 *ifildes, const fint4 *iduration, fint4 *ierror) {
  *ierror = status_of(tcsendbreak(*ifildes, *iduration));
}

// Blocks until the written output has been transmitted; a signal handler can end the wait with
// EINTR.
KAVMOR_EXPORT void pxftcdrain_(const fint4 *ifildes, fint4 *ierror) {
  *ierror = status_of(tcdrain(*ifildes));
}

KAVMOR_EXPORT void pxftcflush_(const fint4 *ifildes, const fint4 *iqueue, fint4 *ierror) {
  *ierror = status_of(tcflush(*ifildes, *iqueue));
}

KAVMOR_EXPORT void pxftcflow_(const fint4 *ifildes, const fint4 *iaction, fint4 *ierror) {
  *ierror = status_of(tcflow(*ifildes, *iaction));
}

KAVMOR_EXPORT void pxftcgetpgrp_(const fint4 *ifildes, fint4 *ipgid, fint4 *ierror) {
  // On failure IPGID receives -1 as well. A terminal without a foreground group is no error: the
  // result is then a number above 1 that matches no existing group.
  const pid_t g = tcgetpgrp(*ifildes);
  *ipgid = static_cast<fint4>(g);
  *ierror = g == -1 ? errno : 0;
}

// A caller in a background process group gets SIGTTOU from this call unless it blocks or ignores
// that signal.
KAVMOR_EXPORT void pxftcsetpgrp_(const fint4 *ifildes, const fint4 *ipgid, fint4 *ierror) {
  *ierror = status_of(tcsetpgrp(*ifildes, *ipgid));
}
