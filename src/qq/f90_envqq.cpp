// getenvqq_, setenvqq_: environment variables, QQ style.
#include <stdlib.h>
#include <string.h>

#include "common/cstr.h"
#include "common/errors.h"

// Result: the number of characters placed in value; a cut value reports EINVAL.
KAVMOR_EXPORT fint4 getenvqq_(const char *name, char *value, fchar_len name_len,
                              fchar_len value_len) {
  const char *text;
  {
    kavmor::CStr n(name, name_len);
    if (!n) return 0;
    text = getenv(n.get());
  }
  return static_cast<fint4>(CstrToFstr(value, text, value_len, value_len));
}

// name=value sets the variable, name= removes it.  The split is at the last
// '=', so a value holding '=' leaves one in the name and the system refuses it.
KAVMOR_EXPORT flogical setenvqq_(const char *assignment, fchar_len assignment_len) {
  kavmor::CStr text(assignment, static_cast<int32_t>(assignment_len));
  if (!text) return 0;
  char *eq = strrchr(text.data(), '=');
  if (eq == nullptr) {
    kavmor::fail_errno(EINVAL);
    return 0;
  }
  *eq = '\0';
  const char *value = eq + 1;
  const int r = *value == '\0' ? unsetenv(text.get()) : setenv(text.get(), value, 1);
  return r == 0 ? 1 : 0;
}
