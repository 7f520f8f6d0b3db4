// SPDX-License-Identifier: MIT
// The PXF path convention (ILEN against the hidden length, which counts in
// 32 bits; 0 meaning the argument less trailing white space) through the
// shared helper and an exported routine, and the first-word rule through
// pxfstructcreate_.
#include <ctype.h>

#include "fuzz_support.h"
#include "posix/pxfpath.h"

namespace {

const char *const kTypes[] = {"sigset",  "sigaction", "utsname", "tms",   "dirent", "stat",
                              "utimbuf", "flock",     "termios", "group", "passwd"};

std::string up_to_nul(const std::string &s) { return s.substr(0, strnlen(s.c_str(), s.size())); }

// The name the convention gives, or EINVAL as the IERROR of a bad ILEN.
int convention(const std::string &text, fint4 ilen, fchar_len hidden, std::string &name) {
  int32_t count = static_cast<int32_t>(static_cast<uint32_t>(hidden));
  if (count < 0) count = 0;
  if (ilen < 0 || ilen > count) return EINVAL;
  size_t n = static_cast<size_t>(ilen);
  if (ilen == 0) {
    n = static_cast<size_t>(count);
    while (n > 0 && isspace(static_cast<unsigned char>(text[n - 1]))) --n;
    if (n == 0 && count > 0) n = 1;
  }
  name = up_to_nul(text.substr(0, n));
  return 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  kvfuzz::enter_sandbox();
  static const bool made = [] {
    for (const char *n : {"f", "a b", " "}) {
      FILE *f = fopen(n, "w");
      if (f == nullptr || fclose(f) != 0) return false;
    }
    return true;
  }();
  if (!made) abort();

  FuzzedDataProvider in(data, size);
  // The hidden length: its low half a count within the argument (or a
  // negative one), its high half anything.
  const uint32_t high = in.ConsumeBool() ? in.ConsumeIntegral<uint32_t>() : 0;
  const bool negative = in.ConsumeIntegralInRange<int>(0, 15) == 0;
  const int ilen_kind = in.ConsumeIntegralInRange<int>(0, 3);
  const fint4 ilen_raw = in.ConsumeIntegral<fint4>();
  const std::string text = in.ConsumeRandomLengthString(64);
  const uint32_t low = negative ? 0x80000000u | static_cast<uint32_t>(text.size())
                                : static_cast<uint32_t>(text.size());
  const fchar_len hidden = static_cast<fchar_len>((static_cast<uint64_t>(high) << 32) | low);
  const int32_t count = negative ? 0 : static_cast<int32_t>(text.size());
  const fint4 ilen = ilen_kind == 0 ? ilen_raw : ilen_kind == 1 ? 0 : count - (ilen_raw & 3) + 1;
  kvfuzz::Chars chars(text);

  std::string want;
  const int want_err = convention(text, ilen, hidden, want);
  {
    kavmor::PxfName name;
    errno = 0;
    const int err = name.take(chars.data(), ilen, hidden);
    KV_RULE(err == want_err, "%s ilen %d hidden %#llx: IERROR %d, want %d",
            kvfuzz::shown(text).c_str(), ilen, static_cast<unsigned long long>(hidden), err,
            want_err);
    if (err == 0) {
      KV_RULE(want == name.get(), "%s ilen %d hidden %#llx: name %s, want %s",
              kvfuzz::shown(text).c_str(), ilen, static_cast<unsigned long long>(hidden),
              kvfuzz::shown(name.get()).c_str(), kvfuzz::shown(want).c_str());
    } else {
      KV_RULE(errno == EINVAL, "a bad ILEN leaves errno %d", errno);
    }
    // The forms without ILEN count the hidden length the same way.
    std::string visible = text.substr(0, static_cast<size_t>(count));
    std::string trimmed = visible;
    while (!trimmed.empty() && trimmed.back() == ' ') trimmed.pop_back();
    KV_RULE(name.take_trimmed(chars.data(), hidden) == 0 && up_to_nul(trimmed) == name.get(),
            "trimmed form of %s", kvfuzz::shown(text).c_str());
    const std::string first = visible.substr(0, visible.find(' '));
    KV_RULE(name.take_first_word(chars.data(), hidden) == 0 && up_to_nul(first) == name.get(),
            "first-word form of %s", kvfuzz::shown(text).c_str());
  }

  // An exported routine: pxfaccess_ asks the system about that name.
  const fint4 f_ok = 0;
  fint4 ierror = -7;
  kvfuzz::clear_error_state();
  pxfaccess_(chars.data(), &ilen, &f_ok, &ierror, hidden);
  int want_ierror = want_err;
  if (want_err == 0) want_ierror = access(want.c_str(), F_OK) == 0 ? 0 : errno;
  KV_RULE(ierror == want_ierror, "pxfaccess_ of %s ilen %d: %d, want %d",
          kvfuzz::shown(text).c_str(), ilen, ierror, want_ierror);
  KV_RULE(kvfuzz::take_recorded() == 0 && portlib_local_errno == 0, "pxfaccess_ recorded an error");

  // The first-word rule: the characters before the first blank (a NUL
  // ends them too), case ignored, a whole structure type name.
  if (!negative) {
    std::string word = up_to_nul(text.substr(0, text.find(' ')));
    for (char &c : word) c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
    bool known = false;
    for (const char *t : kTypes) known |= word == t;
    fint4 handle = -7;
    ierror = -7;
    errno = 0;
    pxfstructcreate_(chars.data(), &handle, &ierror, chars.len());
    KV_RULE(ierror == (known ? 0 : 126), "pxfstructcreate_ of %s: %d", kvfuzz::shown(text).c_str(),
            ierror);
    KV_RULE(known ? handle > 0 : (handle == -7 && errno == 0),
            "pxfstructcreate_ of %s: handle %d errno %d", kvfuzz::shown(text).c_str(), handle,
            errno);
    if (known) {
      pxfstructfree_(&handle, &ierror);
      KV_RULE(ierror == 0 && handle == 0, "pxfstructfree_");
    }
  }
  return 0;
}
