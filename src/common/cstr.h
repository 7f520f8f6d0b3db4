// CHARACTER conversion helpers on top of allocCstr / deallocCstr / CstrToFstr.
#pragma once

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
inline fchar_len trimmed_length(const char *chars, fchar_len length) {
  fchar_len n = length > 0 ? length : 0;
  while (n > 0 && chars[n - 1] == ' ') --n;
  return n;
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
