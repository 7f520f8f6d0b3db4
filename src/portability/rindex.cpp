// SPDX-License-Identifier: MIT
// rindex_: the last occurrence of a substring; trailing blanks count in both.
#include <stdlib.h>
#include <string.h>

#include "common/errors.h"

// Both texts are searched in zero-filled copies, so an empty substring (its
// first character the terminator) is found just past the string's end.
KAVMOR_EXPORT int64_t rindex_(const char *string, const char *substring, fchar_len string_len,
                              fchar_len substring_len) {
  const int64_t n = string_len > 0 ? string_len : 0;
  const int64_t m = substring_len > 0 ? substring_len : 0;
  if (m > n) return 0;
  char *s = static_cast<char *>(calloc(static_cast<size_t>(n) + 2, 1));
  char *t = static_cast<char *>(calloc(static_cast<size_t>(m) + 2, 1));
  if (s == nullptr || t == nullptr) {
    kavmor::record_status(errno);
    free(s);
    free(t);
    return 0;
  }
  if (n > 0) memcpy(s, string, static_cast<size_t>(n));
  if (m > 0) memcpy(t, substring, static_cast<size_t>(m));
  int64_t found = 0;
  for (int64_t p = n - m; p >= 0; --p) {
    if (s[p] == t[0] && memcmp(s + p, t, static_cast<size_t>(m)) == 0) {
      found = p + 1;
      break;
    }
  }
  free(s);
  free(t);
  return found;
}
