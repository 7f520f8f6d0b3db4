// SPDX-License-Identifier: MIT
// chmod_'s mode text, octal and symbolic, against the grammar: the file's
// mode afterwards (or the refusal, and its error state) must be what the
// rules give for the mode it had before.
#include <sys/stat.h>

#include "fuzz_support.h"

namespace {

struct Expect {
  bool valid;
  bool relative;  // add or remove: the file's current bits matter
  bool add;
  mode_t bits;
};

// The mode text after the conversion: trailing blanks dropped, and a NUL
// ends it as it ends the converted string.
Expect parse(const std::string &raw) {
  std::string t = raw;
  while (!t.empty() && t.back() == ' ') t.pop_back();
  t = t.substr(0, strnlen(t.c_str(), t.size()));
  if (t.empty()) return {false, false, false, 0};
  if (t[0] >= '0' && t[0] <= '9') {
    // The whole text one octal number, not 0; numbers beyond mode_t are refused.
    unsigned long long v = 0;
    for (char c : t) {
      if (c < '0' || c > '7') return {false, false, false, 0};
      v = v * 8 + static_cast<unsigned>(c - '0');
      if (v > 0xFFFFFFFFull) return {false, false, false, 0};
    }
    if (v == 0) return {false, false, false, 0};
    return {true, false, false, static_cast<mode_t>(v)};
  }
  size_t i = 0;
  mode_t who = 0;
  bool any_who = false;
  for (; i < t.size() && strchr("ugoa", t[i]) != nullptr && t[i] != '\0'; ++i) {
    any_who = true;
    who |= t[i] == 'u' ? 0700 : t[i] == 'g' ? 0070 : t[i] == 'o' ? 0007 : 0777;
  }
  if (i == t.size() || (t[i] != '=' && t[i] != '+' && t[i] != '-')) return {false, false, false, 0};
  const char op = t[i++];
  mode_t perm = 0, mask = any_who ? who : 0777;
  for (; i < t.size(); ++i) {
    switch (t[i]) {
      case 'r':
        perm |= 0444;
        break;
      case 'w':
        perm |= 0222;
        break;
      case 'x':
        perm |= 0111;
        break;
      case 's':
        perm |= 06000;
        if (any_who) mask |= 06000;
        break;
      case 't':
      case 'X':
        break;
      default:
        return {false, false, false, 0};
    }
  }
  return {true, op != '=', op == '+', perm & mask};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  kvfuzz::enter_sandbox();
  static const bool made = [] {
    FILE *f = fopen("f", "w");
    return f != nullptr && fclose(f) == 0;
  }();
  if (!made) abort();

  FuzzedDataProvider in(data, size);
  const mode_t before = in.ConsumeIntegral<uint16_t>() & 07777;
  const bool missing = in.ConsumeIntegralInRange<int>(0, 15) == 0;
  const std::string text = in.ConsumeRemainingBytesAsString();
  if (chmod("f", before) != 0) abort();

  kvfuzz::Chars name(missing ? "nosuch  " : "f   ");
  kvfuzz::Chars mode(text);
  kvfuzz::clear_error_state();
  const fint4 r = chmod_(name.data(), mode.data(), name.len(), mode.len());
  const int err = errno, recorded = kvfuzz::take_recorded();
  struct stat st;
  if (stat("f", &st) != 0) abort();
  const mode_t after = st.st_mode & 07777;

  const Expect e = parse(text);
  // The text is judged before the file is looked at.
  const int want_r = !e.valid ? EINVAL : missing ? ENOENT : 0;
  KV_RULE(r == want_r, "mode %s on %s gave %d, want %d", kvfuzz::shown(text).c_str(),
          missing ? "a missing file" : "the file", r, want_r);
  if (r != 0) {
    KV_RULE(err == r && portlib_local_errno == r && recorded == r,
            "failure %d: errno %d, portlib_local_errno %d, recorded %d", r, err,
            portlib_local_errno, recorded);
    KV_RULE(after == before, "a refused mode changed the file");
    return 0;
  }
  mode_t want = e.bits & 07777;
  if (e.relative) want = e.add ? (before | e.bits) : (before & ~e.bits & 07777);
  KV_RULE(after == want, "mode %s on %04o gave %04o, want %04o", kvfuzz::shown(text).c_str(),
          before, after, want);
  KV_RULE(recorded == 0 && portlib_local_errno == 0, "success recorded an error");
  return 0;
}
