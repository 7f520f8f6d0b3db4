// SPDX-License-Identifier: MIT
// CHARACTER conversion helpers on top of allocCstr / deallocCstr / CstrToFstr.
#pragma once

#include <stdint.h>
#include <string.h>

#include "common/fortran.h"

namespace kavmor {

// Owns one converted CHARACTER input for the length of a call.
class CStr {
 public:
  CStr(const char *chars, fchar_len length) : p_(allocCstr(chars, length)) {}
  ~CStr() { deallocCstr(p_); }
  CStr(const CStr &) = delete;
  CStr &operator=(const CStr &) = delete;

  const char *get() const { return p_; }
  char *data() { return p_; }
  explicit operator bool() const { return p_ != nullptr; }

 private:
  char *p_;
};

// Length of a CHARACTER value without its trailing blanks (code 32 only).
// Eight characters at a time from the end; the last word that is not all
// blanks gives the position of its last non-blank byte directly.
inline fchar_len trimmed_length(const char *chars, fchar_len length) {
  constexpr uint64_t kBlanks = 0x2020202020202020ull;
  size_t n = length > 0 ? static_cast<size_t>(length) : 0;
  while (n >= 8) {
    uint64_t word;
    memcpy(&word, chars + n - 8, sizeof word);
    const uint64_t other = word ^ kBlanks;  // non-zero bytes are not blanks
    if (other != 0)  // little-endian: the highest such byte is the last one
      return static_cast<fchar_len>(n - 8 + static_cast<size_t>(63 - __builtin_clzll(other)) / 8 + 1);
    n -= 8;
  }
  while (n > 0 && chars[n - 1] == ' ') --n;
  return static_cast<fchar_len>(n);
}

// Blank-fills a CHARACTER variable.
inline void blank_fill(char *dest, fchar_len length) {
  if (dest && length > 0) memset(dest, ' ', static_cast<size_t>(length));
}

// Copies n characters of text into a CHARACTER variable and blank-pads it;
// text beyond the variable is cut without any error.  Returns the number
// of characters copied.
inline fchar_len store_text(char *dest, fchar_len dest_length, const char *text, fchar_len n) {
  if (dest_length <= 0) return 0;
  fchar_len m = n < dest_length ? (n > 0 ? n : 0) : dest_length;
  if (m > 0) memcpy(dest, text, static_cast<size_t>(m));
  if (m < dest_length) memset(dest + m, ' ', static_cast<size_t>(dest_length - m));
  return m;
}

inline fchar_len store_text(char *dest, fchar_len dest_length, const char *text) {
  return store_text(dest, dest_length, text, static_cast<fchar_len>(strlen(text)));
}

}  // namespace kavmor
