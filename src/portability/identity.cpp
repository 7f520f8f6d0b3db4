// SPDX-License-Identifier: MIT
// getlog_, getpid_, getuid_, getgid_: who and which process is running.
#include <errno.h>
#include <pwd.h>
#include <stdlib.h>
#include <unistd.h>

#include "common/cstr.h"

// The login name of the real user; blanks when the user database has none.
// getpwuid_r into a buffer of the call's own, grown while the entry does not
// fit: getpwuid's static record is shared by every thread.
KAVMOR_EXPORT void getlog_(char *name, fchar_len name_len) {
  struct passwd entry;
  struct passwd *pw = nullptr;
  char small[1024];
  char *buf = small;
  size_t size = sizeof small;
  int err;
  while ((err = getpwuid_r(getuid(), &entry, buf, size, &pw)) == ERANGE && size < (1u << 20)) {
    if (buf != small) free(buf);
    size *= 4;
    buf = static_cast<char *>(malloc(size));
    if (buf == nullptr) break;
  }
  if (err == 0 && buf != nullptr && pw != nullptr && pw->pw_name != nullptr) {
    kavmor::store_text(name, name_len, pw->pw_name);
  } else {
    kavmor::blank_fill(name, name_len);
  }
  if (buf != small) free(buf);
}

KAVMOR_EXPORT fint4 getpid_(void) { return static_cast<fint4>(getpid()); }
KAVMOR_EXPORT fint4 getuid_(void) { return static_cast<fint4>(getuid()); }
KAVMOR_EXPORT fint4 getgid_(void) { return static_cast<fint4>(getgid()); }
