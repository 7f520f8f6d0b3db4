// SPDX-License-Identifier: MIT
// allocCstr and CstrToFstr against their rules: what is trimmed, what is
// copied, when the text counts as cut, and which error each case records.
#include "fuzz_support.h"

namespace {

void check_alloc(FuzzedDataProvider &in) {
  const bool null = in.ConsumeIntegralInRange<int>(0, 15) == 0;
  const std::string text = in.ConsumeRandomLengthString(300);
  kvfuzz::Chars chars(text);
  // Any length up to the argument's own, negative ones included.
  const fchar_len length = in.ConsumeIntegralInRange<fchar_len>(-3, chars.len());
  kvfuzz::clear_error_state();
  char *s = allocCstr(null ? nullptr : chars.data(), length);
  if (null) {
    KV_RULE(s == nullptr && errno == EINVAL && kvfuzz::take_recorded() == EINVAL, "null address");
    return;
  }
  size_t n = length > 0 ? static_cast<size_t>(length) : 0;
  while (n > 0 && text[n - 1] == ' ') --n;
  KV_RULE(s != nullptr, "allocation of %zu characters failed", n);
  KV_RULE(memcmp(s, text.data(), n) == 0 && s[n] == '\0', "%s length %lld: wrong copy",
          kvfuzz::shown(text).c_str(), static_cast<long long>(length));
  // The buffer has 22 spare bytes after the terminator; AddressSanitizer
  // checks they are there.
  memset(s + n + 1, 'z', 22);
  KV_RULE(errno == 0 && kvfuzz::take_recorded() == 0 && portlib_local_errno == 0,
          "success reported an error");
  deallocCstr(s);
}

void check_store(FuzzedDataProvider &in) {
  const bool null_src = in.ConsumeIntegralInRange<int>(0, 15) == 0;
  const bool null_dest = in.ConsumeIntegralInRange<int>(0, 31) == 0;
  const fchar_len dest_length = in.ConsumeIntegralInRange<fchar_len>(-2, 40);
  const fchar_len src_length = in.ConsumeIntegralInRange<fchar_len>(-2, 48);
  // The source must be readable for src_length characters and one more.
  std::string src =
      in.ConsumeBytesAsString(static_cast<size_t>(src_length > 0 ? src_length : 0) + 1);
  src.resize(static_cast<size_t>(src_length > 0 ? src_length : 0) + 1, 'q');
  kvfuzz::Chars source(src);
  // Guard bytes around the destination show any write outside it.
  const size_t room = dest_length > 0 ? static_cast<size_t>(dest_length) : 0;
  std::string before(room + 8, '#');
  kvfuzz::Chars dest(before);
  char *d = dest.data() + 4;

  kvfuzz::clear_error_state();
  const fchar_len r = CstrToFstr(null_dest ? nullptr : d, null_src ? nullptr : source.data(),
                                 dest_length, src_length);
  const int err = errno;
  const int recorded = kvfuzz::take_recorded();
  const std::string after = dest.str();
  KV_RULE(after.compare(0, 4, "####") == 0 && after.compare(room + 4, 4, "####") == 0,
          "wrote outside the destination");

  // The rules, step by step.
  std::string want(room, ' ');
  fchar_len want_r = 0;
  bool cut = false;
  if (null_dest) {
    KV_RULE(r == 0 && err == EINVAL && recorded == EINVAL && after == before, "null destination");
    return;
  }
  if (src_length <= 0 || null_src) {
    // blanks, no error
  } else if (dest_length <= 0) {
    want = "";
    cut = dest_length == 0 && src[0] != '\0';
  } else {
    const size_t m = static_cast<size_t>(src_length < dest_length ? src_length : dest_length);
    const size_t k = strnlen(src.data(), m);
    want.replace(0, k, src, 0, k);
    want_r = static_cast<fchar_len>(k);
    if (k == m && m == room) cut = src[m] != '\0';
  }
  KV_RULE(r == want_r, "result %lld, want %lld (dest %lld, src %lld %s)", static_cast<long long>(r),
          static_cast<long long>(want_r), static_cast<long long>(dest_length),
          static_cast<long long>(src_length), kvfuzz::shown(src).c_str());
  KV_RULE(after.substr(4, room) == want, "destination %s, want %s",
          kvfuzz::shown(after.substr(4, room)).c_str(), kvfuzz::shown(want).c_str());
  KV_RULE(err == (cut ? EINVAL : 0) && recorded == (cut ? EINVAL : 0),
          "errno %d recorded %d, cut %d", err, recorded, cut);
  KV_RULE(portlib_local_errno == 0, "portlib_local_errno touched");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  FuzzedDataProvider in(data, size);
  if (in.ConsumeBool())
    check_alloc(in);
  else
    check_store(in);
  return 0;
}
