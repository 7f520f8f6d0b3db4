// SPDX-License-Identifier: MIT
// chmod_: change permission bits, by an octal number or one symbolic clause.
#include <errno.h>
#include <string.h>
#include <sys/stat.h>

#include "common/cstr.h"
#include "common/errors.h"

namespace {

enum class Op { kInvalid, kSet, kAdd, kRemove };

struct Change {
  Op op;
  mode_t bits;
};

// Octal text: every character a digit 0-7, value not 0 and within mode_t.
Change parse_octal(const char *text) {
  unsigned long value = 0;
  for (const char *p = text; *p; ++p) {
    if (*p < '0' || *p > '7') return {Op::kInvalid, 0};
    value = value * 8 + static_cast<unsigned long>(*p - '0');
    if (value > static_cast<mode_t>(-1)) return {Op::kInvalid, 0};
  }
  if (value == 0) return {Op::kInvalid, 0};
  return {Op::kSet, static_cast<mode_t>(value)};
}

// One clause [ugoa]*[=+-][rwxstX]*, nothing before or after it.
Change parse_symbolic(const char *p) {
  mode_t who = 0;
  for (;; ++p) {
    if (*p == 'u') who |= 0700;
    else if (*p == 'g') who |= 0070;
    else if (*p == 'o') who |= 0007;
    else if (*p == 'a') who |= 0777;
    else break;
  }
  Op op;
  switch (*p++) {
    case '=': op = Op::kSet; break;
    case '+': op = Op::kAdd; break;
    case '-': op = Op::kRemove; break;
    default: return {Op::kInvalid, 0};
  }
  mode_t perm = 0;
  bool setid = false;
  for (; *p; ++p) {
    switch (*p) {
      case 'r': perm |= 0444; break;
      case 'w': perm |= 0222; break;
      case 'x': perm |= 0111; break;
      case 's': perm |= 06000; setid = true; break;
      case 't': case 'X': break;
      default: return {Op::kInvalid, 0};
    }
  }
  // Without a who letter the set-ID bits stay outside the mask.
  mode_t mask = who ? who : 0777;
  if (setid && who) mask |= 06000;
  return {op, perm & mask};
}

}  // namespace

KAVMOR_EXPORT fint4 chmod_(const char *name, const char *mode, fchar_len name_len,
                           fchar_len mode_len) {
  // A failed conversion has already recorded its own number.
  kavmor::CStr path(name, name_len);
  if (!path) return kavmor::store_local(errno);
  kavmor::CStr text(mode, mode_len);
  if (!text) return kavmor::store_local(errno);

  const char *t = text.get();
  if (t[0] == '\0') return kavmor::fail_unix(EINVAL);
  const Change change = t[0] >= '0' && t[0] <= '9' ? parse_octal(t) : parse_symbolic(t);
  if (change.op == Op::kInvalid) return kavmor::fail_unix(EINVAL);

  mode_t new_mode = change.bits;
  if (change.op != Op::kSet) {
    struct stat st;
    if (stat(path.get(), &st) != 0) return kavmor::fail_unix(errno);
    const mode_t current = st.st_mode & 07777;
    new_mode = change.op == Op::kAdd ? (current | change.bits) : (current & ~change.bits);
  }
  if (chmod(path.get(), new_mode) != 0) return kavmor::fail_unix(errno);
  return 0;
}
