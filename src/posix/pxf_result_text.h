// SPDX-License-Identifier: MIT
// String results of the environment, login and terminal-name routines.
#pragma once

#include <string.h>

#include "common/cstr.h"
#include "common/fortran.h"

namespace kavmor {

// Copies text into a CHARACTER result, blank-padded, and stores its full
// length.  Returns false when the text was cut to the result's length.
inline bool store_result_text(char *dest, fchar_len dest_len, fint4 *length, const char *text) {
  const size_t n = strlen(text);
  *length = static_cast<fint4>(n);
  store_text(dest, dest_len, text, static_cast<fchar_len>(n));
  return static_cast<fchar_len>(n) <= (dest_len > 0 ? dest_len : 0);
}

}  // namespace kavmor
