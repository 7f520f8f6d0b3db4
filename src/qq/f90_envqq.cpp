// SPDX-License-Identifier: MIT
// getenvqq_, setenvqq_: environment variables, QQ style.
#include <stdlib.h>
#include <string.h>

#include "common/cstr.h"
#include "common/errors.h"

// Result: the number of characters placed in value; a cut value reports EINVAL.
// A name that fits is trimmed into a buffer on the stack, so a lookup costs no
// allocation; others (and a null name, which allocCstr refuses) take the
// allocCstr route with its failure reports.
KAVMOR_EXPORT fint4 getenvqq_(const char *name, char *value, fchar_len name_len,
                              fchar_len value_len) {
  const char *text;
  char small[256];
  const fchar_len n = name != nullptr ? kavmor::trimmed_length(name, name_len) : -1;
  if (n >= 0 && n < static_cast<fchar_len>(sizeof small)) {
    memcpy(small, name, static_cast<size_t>(n));
    small[n] = '\0';
    text = getenv(small);
  } else {
    kavmor::CStr c(name, name_len);
    if (!c) return 0;
    text = getenv(c.get());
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
