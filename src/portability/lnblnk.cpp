// SPDX-License-Identifier: MIT
// lnblnk_: the position of the last character that is not a blank.
#include "common/cstr.h"

KAVMOR_EXPORT fint4 lnblnk_(const char *string, fchar_len string_len) {
  return static_cast<fint4>(kavmor::trimmed_length(string, string_len));
}
