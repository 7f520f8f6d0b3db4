// The first-word rule of structure, component and constant names: the
// characters before the first blank, compared without regard to case.
#include <string.h>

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

bool name_key(const char *chars, fchar_len length, NameKey *key) {
  // One pass over at most kNameMax characters, folding into two registers.
  const size_t available = chars == nullptr || length <= 0 ? 0 : static_cast<size_t>(length);
  const size_t limit = available < kNameMax ? available : kNameMax;
  uint64_t low = 0, high = 0;
  size_t n = 0;
  for (; n < limit; ++n) {
    unsigned char c = static_cast<unsigned char>(chars[n]);
    if (c == ' ' || c == '\0') break;
    if (c >= 'A' && c <= 'Z') c = static_cast<unsigned char>(c - 'A' + 'a');
    if (n < 8)
      low |= uint64_t(c) << (8 * n);
    else
      high |= uint64_t(c) << (8 * (n - 8));
  }
  key->word[0] = low;
  key->word[1] = high;
  key->length = n;
  // A word that runs on past kNameMax characters names nothing.
  if (n == kNameMax && available > kNameMax && chars[n] != ' ' && chars[n] != '\0') return false;
  return n > 0;
}

}  // namespace pxf
}  // namespace kavmor
