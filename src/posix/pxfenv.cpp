// SPDX-License-Identifier: MIT
// PXF environment variables and command-line arguments.
#include <errno.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include "common/cstr.h"
#include "common/fortran.h"
#include "common/platform.h"
#include "posix/pxf_internal.h"
#include "posix/pxf_result_text.h"

namespace {

// White space as the C locale's isspace sees it, whatever the locale.
bool is_white(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The bounds of an environment name or value within its argument: a length
// of 0 trims the whole argument at both ends, any other length takes that
// many characters and trims only their end.  The caller keeps n within the
// argument; lengths are 64-bit throughout, as the hidden length is.
struct Span {
  fchar_len begin, end;
};

inline __attribute__((always_inline)) Span env_span(const char *chars, fchar_len hidden, fchar_len n) {
  fchar_len begin = 0;
  fchar_len end = n;
  if (n == 0) {
    end = hidden > 0 ? hidden : 0;
    while (begin < end && is_white(chars[begin])) ++begin;
  }
  // Trailing blanks go a word at a time; other white space byte by byte.
  for (;;) {
    end = begin + kavmor::trimmed_length(chars + begin, end - begin);
    if (end == begin || !is_white(chars[end - 1])) break;
    while (end > begin && is_white(chars[end - 1])) --end;
  }
  return Span{begin, end};
}

// The text of a span in a heap buffer with a NUL after it; null if out of memory.
char *env_text(const char *chars, fchar_len hidden, fchar_len n) {
  const Span s = env_span(chars, hidden, n);
  const size_t len = static_cast<size_t>(s.end - s.begin);
  char *text = static_cast<char *>(malloc(len + 1));
  if (text == nullptr) return nullptr;
  if (len > 0) memcpy(text, chars + s.begin, len);
  text[len] = '\0';
  return text;
}

// A name for one lookup: short names are copied on the stack, so a lookup
// costs no allocation; longer ones go to the heap.
class EnvName {
 public:
  EnvName(const char *chars, fchar_len hidden, fchar_len n) {
    const Span s = env_span(chars, hidden, n);
    const size_t len = static_cast<size_t>(s.end - s.begin);
    text_ = len < sizeof small_ ? small_ : static_cast<char *>(malloc(len + 1));
    if (text_ == nullptr) return;
    if (len > 0) memcpy(text_, chars + s.begin, len);
    text_[len] = '\0';
  }
  ~EnvName() {
    if (text_ != small_) free(text_);
  }
  EnvName(const EnvName &) = delete;
  EnvName &operator=(const EnvName &) = delete;

  const char *get() const { return text_; }

 private:
  char small_[256];
  char *text_;
};

}  // namespace

// A name length that is negative or beyond the argument stands for the whole
// argument.  An argument whose own hidden length is negative has no whole to
// take, and is refused as a bad length.
KAVMOR_EXPORT void pxfgetenv_(const char *name, const fint4 *lenname, char *value, fint4 *lenval,
                              fint4 *ierror, fchar_len name_len, fchar_len value_len) {
  if (name_len < 0) {
    errno = EINVAL;
    *ierror = EINVAL;
    kavmor::blank_fill(value, value_len);
    return;
  }
  fchar_len n = *lenname;
  if (n < 0 || n > name_len) n = name_len;
  const char *found;
  {
    const EnvName key(name, name_len, n);
    if (key.get() == nullptr) {
      *ierror = errno;
      kavmor::blank_fill(value, value_len);
      return;
    }
    found = getenv(key.get());
  }
  if (found == nullptr) {
    errno = EINVAL;
    *ierror = EINVAL;
    kavmor::blank_fill(value, value_len);
    return;
  }
  if (kavmor::store_result_text(value, value_len, lenval, found)) {
    errno = 0;
    *ierror = 0;
  } else {
    errno = kavmor::pxf::ETRUNC;
    *ierror = kavmor::pxf::ETRUNC;
  }
}

KAVMOR_EXPORT void pxfsetenv_(const char *name, const fint4 *lenname, const char *value,
                              const fint4 *lenval, const fint4 *ioverwrite, fint4 *ierror,
                              fchar_len name_len, fchar_len value_len) {
  if (*lenname < 0 || *lenname > name_len || *lenval < 0 || *lenval > value_len) {
    errno = EINVAL;
    *ierror = EINVAL;
    return;
  }
  char *key = env_text(name, name_len, *lenname);
  if (key == nullptr) {
    *ierror = errno;
    return;
  }
  char *text = env_text(value, value_len, *lenval);
  if (text == nullptr) {
    *ierror = errno;
    free(key);
    return;
  }
  *ierror = setenv(key, text, *ioverwrite) == 0 ? 0 : errno;
  free(text);
  free(key);
}

// Removes every variable.  An entry that unsetenv cannot match (one without
// '=') would stay first for ever, so the loop stops there with EINVAL.
KAVMOR_EXPORT void pxfclearenv_(fint4 *ierror) {
  size_t room = 100;
  char *buf = static_cast<char *>(malloc(room + 1));
  if (buf == nullptr) {
    *ierror = errno;
    return;
  }
  while (environ != nullptr && environ[0] != nullptr) {
    const char *entry = environ[0];
    const char *eq = strchr(entry, '=');
    const size_t len = eq != nullptr ? static_cast<size_t>(eq - entry) : strlen(entry);
    if (len > room) {
      free(buf);
      buf = static_cast<char *>(malloc(len + 1));
      if (buf == nullptr) {
        *ierror = errno;
        return;
      }
      room = len;
    }
    memcpy(buf, entry, len);
    buf[len] = '\0';
    if (unsetenv(buf) != 0) {
      *ierror = errno;
      free(buf);
      return;
    }
    if (environ != nullptr && environ[0] == entry) {
      errno = EINVAL;
      *ierror = EINVAL;
      free(buf);
      return;
    }
  }
  *ierror = 0;
  free(buf);
}

KAVMOR_EXPORT void pxfgetarg_(const fint4 *m, char *value, fint4 *ilen, fint4 *ierror,
                              fchar_len value_len) {
  fint4 len = -1;
  for_getarg(m, value, &len, value_len);
  if (len == -1) {
    *ilen = 0;
    errno = EINVAL;
    *ierror = EINVAL;
    return;
  }
  *ilen = len;
  *ierror = len > value_len ? kavmor::pxf::ETRUNC : 0;
}

KAVMOR_EXPORT fint4 ipxfargc_(void) { return for_nargs() - 1; }
