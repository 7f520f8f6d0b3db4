// SPDX-License-Identifier: MIT
// hostnam_, hostnm_: the host name into a CHARACTER variable.
#include <errno.h>
#include <string.h>
#include <unistd.h>

#include "common/cstr.h"
#include "common/errors.h"

// Result 0, -1 when the name was cut to fit (nothing recorded), or the
// error number of a failed lookup.
static fint4 hostnam(char *name, fchar_len name_len) {
  char buf[256];
  if (gethostname(buf, sizeof buf) != 0) {
    const int e = errno;
    kavmor::blank_fill(name, name_len);
    kavmor::record_status(e);
    errno = e;
    return e;
  }
  buf[sizeof buf - 1] = '\0';
  const fchar_len n = static_cast<fchar_len>(strlen(buf));
  kavmor::store_text(name, name_len, buf, n);
  return n > name_len ? -1 : 0;
}

KAVMOR_EXPORT fint4 hostnam_(char *name, fchar_len name_len) { return hostnam(name, name_len); }

KAVMOR_EXPORT fint4 hostnm_(char *name, fchar_len name_len) { return hostnam(name, name_len); }
