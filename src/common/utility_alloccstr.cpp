// SPDX-License-Identifier: MIT
// allocCstr / deallocCstr: CHARACTER input to a temporary NUL-terminated string.
#include <stdlib.h>
#include <string.h>

#include "common/cstr.h"
#include "common/errors.h"

// The buffer carries 22 spare bytes beyond the text and its terminator, which
// callers have always been able to rely on.
static constexpr size_t kSpare = 22;

KAVMOR_EXPORT char *allocCstr(const char *chars, fchar_len length) {
  if (chars == nullptr) {
    kavmor::fail_errno(EINVAL);
    return nullptr;
  }
  const fchar_len n = kavmor::trimmed_length(chars, length);
  char *s = static_cast<char *>(malloc(static_cast<size_t>(n) + 1 + kSpare));
  if (s == nullptr) {
    kavmor::fail_errno(ENOMEM);
    return nullptr;
  }
  if (n > 0) memcpy(s, chars, static_cast<size_t>(n));
  s[n] = '\0';
  return s;
}

KAVMOR_EXPORT void deallocCstr(char *string) { free(string); }
