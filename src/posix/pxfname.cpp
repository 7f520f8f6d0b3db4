// SPDX-License-Identifier: MIT
// The first-word rule of structure, component and constant names: the
// characters before the first blank, compared without regard to case.
#include "posix/pxf_internal.h"
#include "posix/pxfname.h"

namespace kavmor {
namespace pxf {

static inline unsigned char fold(unsigned char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<unsigned char>(c - 'a' + 'A') : c;
}

size_t first_word_length(const char *chars, fchar_len length) {
  if (chars == nullptr || length <= 0) return 0;
  // A NUL ends the word as it would end the temporary string it used to be copied into.
  size_t n = 0;
  const size_t limit = static_cast<size_t>(length);
  while (n < limit && chars[n] != ' ' && chars[n] != '\0') ++n;
  return n;
}

bool first_word_is(const char *chars, fchar_len length, const char *name) {
  const size_t n = first_word_length(chars, length);
  size_t i = 0;
  for (; i < n; ++i) {
    if (name[i] == '\0' || fold(static_cast<unsigned char>(chars[i])) !=
                               fold(static_cast<unsigned char>(name[i])))
      return false;
  }
  return name[i] == '\0';
}

}  // namespace pxf
}  // namespace kavmor
