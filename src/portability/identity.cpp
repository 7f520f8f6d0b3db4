// getlog_, getpid_, getuid_, getgid_: who and which process is running.
#include <pwd.h>
#include <unistd.h>

#include "common/cstr.h"

// The login name of the real user; blanks when the user database has none.
KAVMOR_EXPORT void getlog_(char *name, fchar_len name_len) {
  const struct passwd *pw = getpwuid(getuid());
  if (pw != nullptr && pw->pw_name != nullptr) {
    kavmor::store_text(name, name_len, pw->pw_name);
  } else {
    kavmor::blank_fill(name, name_len);
  }
}

KAVMOR_EXPORT fint4 getpid_(void) { return static_cast<fint4>(getpid()); }
KAVMOR_EXPORT fint4 getuid_(void) { return static_cast<fint4>(getuid()); }
KAVMOR_EXPORT fint4 getgid_(void) { return static_cast<fint4>(getgid()); }
