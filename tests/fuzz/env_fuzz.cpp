// SPDX-License-Identifier: MIT
// setenvqq_, getenvqq_, getenv_ and scanenv_ over a sequence of calls on
// variables named KVF...: each call's result and outputs against the rules,
// scanenv_ against a model of its scan state.  Every run starts from the
// same state: no KVF variable, and a scan template that matches nothing.
#include <vector>

#include "fuzz_support.h"

extern char **environ;

namespace {

constexpr size_t kTemplateMax = 8192;

// The model of scanenv_'s static state.
struct Scan {
  char templ[kTemplateMax + 1];
  int32_t startpos;
} scan;

void reset_scan() {
  // A template of 8192 DEL characters fills the whole stored template.
  static std::string none(kTemplateMax, '\x7f');
  static char name[8], value[8];
  scanenv_(none.data(), name, value, static_cast<fchar_len>(none.size()), 8, 8);
  memcpy(scan.templ, none.data(), kTemplateMax);
  scan.templ[kTemplateMax] = '\0';
  scan.startpos = 0;
}

void unset_ours() {
  std::vector<std::string> names;
  for (char **e = environ; e && *e; ++e)
    if (strncmp(*e, "KVF", 3) == 0) names.emplace_back(*e, strcspn(*e, "="));
  for (const std::string &n : names) unsetenv(n.c_str());
}

// Bytes from a small alphabet, so names and values meet and stay few.
std::string small_text(FuzzedDataProvider &in, size_t max) {
  static const char kAlphabet[] = {'A', 'B', '=', ' ', '\0', 'x', '\t'};
  std::string s;
  const size_t n = in.ConsumeIntegralInRange<size_t>(0, max);
  for (size_t i = 0; i < n; ++i)
    s += kAlphabet[in.ConsumeIntegralInRange<size_t>(0, sizeof kAlphabet - 1)];
  return s;
}

std::string padded(const std::string &s, size_t len) {
  std::string out = s.substr(0, len);
  return out + std::string(len - out.size(), ' ');
}

// The C string allocCstr makes of a CHARACTER value of length n.
std::string converted(const std::string &s, fchar_len n) {
  std::string t = s.substr(0, static_cast<size_t>(n > 0 ? n : 0));
  while (!t.empty() && t.back() == ' ') t.pop_back();
  return t.substr(0, strnlen(t.c_str(), t.size()));
}

void check_setenv(FuzzedDataProvider &in) {
  const std::string arg =
      "KVF" + small_text(in, 8) + std::string(in.ConsumeIntegralInRange<size_t>(0, 2), ' ');
  kvfuzz::Chars chars(arg);
  // Only the low 32 bits of the hidden length count.
  const fchar_len hidden = chars.len() + (in.ConsumeBool() ? fchar_len{3} << 32 : 0);
  kvfuzz::clear_error_state();
  const flogical r = setenvqq_(chars.data(), hidden);
  const int err = errno, recorded = kvfuzz::take_recorded();
  const std::string text = converted(arg, chars.len());
  const size_t eq = text.rfind('=');
  if (eq == std::string::npos) {
    KV_RULE(r == 0 && err == EINVAL && recorded == EINVAL, "setenvqq_ %s without '='",
            kvfuzz::shown(arg).c_str());
    return;
  }
  const std::string name = text.substr(0, eq), value = text.substr(eq + 1);
  const bool valid = name.find('=') == std::string::npos;  // never empty: it starts KVF
  KV_RULE(r == (valid ? 1 : 0), "setenvqq_ %s gave %d", kvfuzz::shown(arg).c_str(), r);
  KV_RULE(recorded == 0, "setenvqq_ %s recorded %d", kvfuzz::shown(arg).c_str(), recorded);
  if (!valid) return;
  const char *now = getenv(name.c_str());
  if (value.empty())
    KV_RULE(now == nullptr, "setenvqq_ %s left the variable", kvfuzz::shown(arg).c_str());
  else
    KV_RULE(now != nullptr && value == now, "setenvqq_ %s set %s", kvfuzz::shown(arg).c_str(),
            now ? now : "nothing");
}

void check_getenv(FuzzedDataProvider &in) {
  const std::string arg = "KVF" + small_text(in, 5);
  const size_t value_len = in.ConsumeIntegralInRange<size_t>(0, 12);
  kvfuzz::Chars chars(arg), value(std::string(value_len, '#'));
  const std::string name = converted(arg, chars.len());
  const char *v = getenv(name.c_str());
  const std::string want = v ? v : "";
  kvfuzz::clear_error_state();
  const fint4 r = getenvqq_(chars.data(), value.data(), chars.len(), value.len());
  const int err = errno, recorded = kvfuzz::take_recorded();
  const bool cut = value_len > 0 && want.size() > value_len;
  const size_t placed = value_len == 0 ? 0 : want.size() < value_len ? want.size() : value_len;
  KV_RULE(r == static_cast<fint4>(placed) && value.str() == padded(want, value_len),
          "getenvqq_ %s into %zu: %d %s", kvfuzz::shown(arg).c_str(), value_len, r,
          kvfuzz::shown(value.str()).c_str());
  KV_RULE(recorded == (cut ? EINVAL : 0) && (!cut || err == EINVAL),
          "getenvqq_ %s: errno %d recorded %d", kvfuzz::shown(arg).c_str(), err, recorded);

  // getenv_: the name ends at its first blank, the value is cut silently.
  kvfuzz::Chars value2(std::string(value_len, '#'));
  std::string first = arg.substr(0, arg.find(' '));
  first.resize(strnlen(first.c_str(), first.size()));
  const char *v2 = getenv(first.c_str());
  getenv_(chars.data(), value2.data(), chars.len(), value2.len());
  KV_RULE(value2.str() == padded(v2 ? v2 : "", value_len), "getenv_ %s: %s",
          kvfuzz::shown(arg).c_str(), kvfuzz::shown(value2.str()).c_str());
}

// The entry holds at least len characters and they are the template's.
bool begins_with(const char *entry, const char *t, size_t len) {
  for (size_t i = 0; i < len; ++i)
    if (entry[i] == '\0' || entry[i] != t[i]) return false;
  return true;
}

// The same for the entry's name, its text before the first '='.
bool name_begins_with(const char *entry, const char *t, size_t len) {
  for (size_t i = 0; i < len; ++i)
    if (entry[i] == '\0' || entry[i] == '=' || entry[i] != t[i]) return false;
  return true;
}

void check_scan(FuzzedDataProvider &in) {
  std::string arg = in.ConsumeBool() ? "KVF" : "";
  arg = std::string(in.ConsumeIntegralInRange<size_t>(0, 2), ' ') + arg + small_text(in, 4);
  const size_t name_len = in.ConsumeIntegralInRange<size_t>(0, 10);
  const size_t value_len = in.ConsumeIntegralInRange<size_t>(0, 10);
  kvfuzz::Chars chars(arg), name(std::string(name_len, '#')), value(std::string(value_len, '#'));

  // The model: trim, compare with the stored template, carry on or start over.
  std::string want_name, want_value;
  size_t end = arg.size(), begin = 0;
  while (end > 0 && (arg[end - 1] == ' ' || arg[end - 1] == '\0')) --end;
  while (begin < end && arg[begin] == ' ') ++begin;
  if (begin < end) {
    const char *t = arg.data() + begin;
    const size_t len = end - begin < kTemplateMax ? end - begin : kTemplateMax;
    size_t from = 0;
    if (memcmp(scan.templ, t, len) != 0) {
      memcpy(scan.templ, t, len);
      scan.templ[len] = '\0';
      scan.startpos = 0;
    } else if (scan.startpos > 0) {
      size_t count = 0;
      while (environ[count]) ++count;
      const size_t s = static_cast<size_t>(scan.startpos);
      if (s - 1 < count && begins_with(environ[s - 1], t, len))
        from = s;
      else
        scan.startpos = 0;
    }
    for (size_t i = from; environ[i]; ++i) {
      if (!name_begins_with(environ[i], t, len)) continue;
      scan.startpos = static_cast<int32_t>(i + 1);
      const char *eq = strchr(environ[i], '=');
      want_name = eq ? std::string(environ[i], static_cast<size_t>(eq - environ[i])) : environ[i];
      want_value = eq ? eq + 1 : "";
      break;
    }
  }
  scanenv_(chars.data(), name.data(), value.data(), chars.len(), name.len(), value.len());
  KV_RULE(name.str() == padded(want_name, name_len) && value.str() == padded(want_value, value_len),
          "scanenv_ %s: [%s] [%s], want [%s] [%s]", kvfuzz::shown(arg).c_str(), name.str().c_str(),
          value.str().c_str(), want_name.c_str(), want_value.c_str());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  unset_ours();
  reset_scan();
  FuzzedDataProvider in(data, size);
  for (int step = 0; step < 16 && in.remaining_bytes() > 0; ++step) {
    switch (in.ConsumeIntegralInRange<int>(0, 2)) {
      case 0:
        check_setenv(in);
        break;
      case 1:
        check_getenv(in);
        break;
      default:
        check_scan(in);
        break;
    }
  }
  unset_ours();
  return 0;
}
