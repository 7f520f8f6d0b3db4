// SPDX-License-Identifier: MIT
// The PXF path convention shared by every PXF routine that takes a name.
#include "posix/pxfpath.h"

#include <ctype.h>
#include <errno.h>
#include <stdint.h>
#include <string.h>

#include "common/cstr.h"

namespace kavmor {

// Turns a blank-padded CHARACTER argument into a NUL-terminated heap string. The hidden length is
// first reduced to a count, one of three take rules then picks how many leading characters belong
// to the name, and adopt replaces the held copy with them. A refused ILEN is reported before adopt
// runs, so a name taken earlier survives it.
fchar_len pxf_hidden_count(fchar_len hidden_len) {
  const int32_t n = static_cast<int32_t>(static_cast<uint32_t>(hidden_len));
  return n > 0 ? n : 0;
}

fchar_len pxf_name_length(const char *chars, fint4 ilen, fchar_len hidden_len) {
  const fchar_len hidden = pxf_hidden_count(hidden_len);
  if (ilen < 0 || ilen > hidden) return -1;
  // An explicit length keeps trailing blanks: with 10 characters, ILEN 4 takes exactly 4, while 12
  // was refused above.
  if (ilen != 0) return ilen;
  fchar_len n = hidden;
  while (n > 0 && isspace(static_cast<unsigned char>(chars[n - 1]))) --n;
  // A name of only white space keeps its first character, so the system,
  // not the library, rejects it.
  return n == 0 && hidden > 0 ? 1 : n;
}

char *pxf_copy_name(const char *chars, fchar_len n) {
  // The extra byte holds the NUL, so n of 0 yields an empty string, not null.
  char *s = static_cast<char *>(malloc(static_cast<size_t>(n) + 1));
  if (s == nullptr) return nullptr;
  const size_t m = n > 0 ? strnlen(chars, static_cast<size_t>(n)) : 0;
  if (m > 0) memcpy(s, chars, m);
  s[m] = '\0';
  return s;
}

int pxf_alloc_error() { return errno != 0 ? errno : ENOMEM; }

int pxf_einval() {
  errno = EINVAL;
  return EINVAL;
}

int PxfName::adopt(const char *chars, fchar_len n) {
  // The old copy goes first, so chars must not point into it. A failed allocation leaves null for
  // the destructor to free harmlessly.
  free(p_);
  p_ = pxf_copy_name(chars, n);
  return p_ != nullptr ? 0 : pxf_alloc_error();
}

int PxfName::take(const char *chars, fint4 ilen, fchar_len hidden_len) {
  const fchar_len n = pxf_name_length(chars, ilen, hidden_len);
  if (n < 0) return pxf_einval();
  return adopt(chars, n);
}

int PxfName::take_trimmed(const char *chars, fchar_len hidden_len) {
  return adopt(chars, trimmed_length(chars, pxf_hidden_count(hidden_len)));
}

int PxfName::take_first_word(const char *chars, fchar_len hidden_len) {
  const size_t whole = static_cast<size_t>(pxf_hidden_count(hidden_len));
  // "ab cd" gives 2 characters; a leading blank gives an empty name.
  const void *blank = memchr(chars, ' ', whole);
  return adopt(chars, blank != nullptr ? static_cast<const char *>(blank) - chars
                                       : static_cast<fchar_len>(whole));
}

}  // namespace kavmor
