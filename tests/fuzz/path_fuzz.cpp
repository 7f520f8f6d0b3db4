// SPDX-License-Identifier: MIT
// Path resolution (__kavmor_resolve_unix_path), fullpathqq_ and
// splitpathqq_ on names built from the parts of a small tree (existing and
// missing names, files used as directories, ".", "..", repeated slashes,
// links) or from raw bytes.  The rules checked:
// - the result is an absolute name of at most 4096 characters without "."
//   or ".." components;
// - a name the system resolves is the system's resolution (plus the "/" the
//   name ended in);
// - without links on the way, the result is the name made absolute with
//   its dot components worked out, the way the text reads;
// - fullpathqq_ returns that name, cut (EINVAL) when fullname is short, and
//   splitpathqq_ splits it into parts that put together give it again.
#include <limits.h>
#include <sys/stat.h>

#include <vector>

#include "fuzz_support.h"

namespace {

void make_tree() {
  if (mkdir("a", 0755) != 0 || mkdir("a/b", 0755) != 0) abort();
  for (const char *n : {"f", "a/g"}) {
    FILE *f = fopen(n, "w");
    if (f == nullptr || fclose(f) != 0) abort();
  }
  if (symlink("a/b", "l") != 0 || symlink("loop", "loop") != 0) abort();
}

std::string resolve(const std::string &path) {
  char out[4097 + 64];
  memset(out, '#', sizeof out);
  __kavmor_resolve_unix_path(path.c_str(), out);
  KV_RULE(memchr(out, '\0', 4097) != nullptr, "%s: result not ended within 4097 bytes",
          kvfuzz::shown(path).c_str());
  return out;
}

bool has_dot_component(const std::string &s) {
  for (size_t i = s.find("/."); i != std::string::npos; i = s.find("/.", i + 1)) {
    const size_t after = i + 2;
    if (after == s.size() || s[after] == '/') return true;
    if (s[after] == '.' && (after + 1 == s.size() || s[after + 1] == '/')) return true;
  }
  return false;
}

// The name as text: absolute, one "/" between components, "." dropped and
// ".." taking the component before it (none at the root), no final "/".
std::string lexical(const std::string &absolute) {
  std::vector<std::string> parts;
  size_t i = 0;
  while (i <= absolute.size()) {
    size_t j = absolute.find('/', i);
    if (j == std::string::npos) j = absolute.size();
    const std::string c = absolute.substr(i, j - i);
    if (c == "..") {
      if (!parts.empty()) parts.pop_back();
    } else if (!c.empty() && c != ".") {
      parts.push_back(c);
    }
    i = j + 1;
  }
  std::string out;
  for (const std::string &c : parts) out += "/" + c;
  return out.empty() ? "/" : out;
}

// Repeated slashes as one and no final "/", for comparing with lexical().
std::string plain(const std::string &s) {
  std::string out;
  for (char c : s)
    if (c != '/' || out.empty() || out.back() != '/') out += c;
  if (out.size() > 1 && out.back() == '/') out.pop_back();
  return out;
}

// A name from the tree's parts; links set when one is on its way.
std::string build_name(FuzzedDataProvider &in, const std::string &root, bool &links) {
  static const char *const kParts[] = {"a", "b", "f", "g", "nosuch", ".", "..", "x.y"};
  const int start = in.ConsumeIntegralInRange<int>(0, 3);
  std::string s = start == 0 ? "" : start == 1 ? root + "/" : start == 2 ? "/" : "./";
  while (in.remaining_bytes() > 0 && s.size() < 300) {
    const uint8_t t = in.ConsumeIntegral<uint8_t>();
    if (t & 0x40) {
      s += (t & 0x80) ? "l" : "loop";
      links = true;
    } else {
      s += kParts[t & 7];
    }
    if (t & 0x08) s += "/";
    if (t & 0x10) s += "/";
  }
  return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const std::string &root = kvfuzz::enter_sandbox();
  static const bool made = (make_tree(), true);
  (void)made;

  FuzzedDataProvider in(data, size);
  const bool raw = in.ConsumeIntegralInRange<int>(0, 3) == 0;
  const fchar_len short_len = in.ConsumeIntegralInRange<fchar_len>(0, 60);
  bool links = false;
  std::string path = raw ? in.ConsumeRemainingBytesAsString() : build_name(in, root, links);
  // The name the CHARACTER routines see: no trailing blanks, up to a NUL.
  while (!path.empty() && path.back() == ' ') path.pop_back();
  path.resize(strnlen(path.c_str(), path.size()));
  if (raw) links = true;  // raw names may reach anything: only the general rules

  const std::string out = resolve(path);
  KV_RULE(!out.empty() && out[0] == '/' && out.size() <= 4096, "%s resolved to %s",
          kvfuzz::shown(path).c_str(), kvfuzz::shown(out).c_str());
  KV_RULE(!has_dot_component(out), "%s resolved to %s, with a dot component",
          kvfuzz::shown(path).c_str(), kvfuzz::shown(out).c_str());
  char real[PATH_MAX];
  if (realpath(path.c_str(), real) != nullptr) {
    std::string want = real;
    if (!path.empty() && path.back() == '/' && want.size() >= 2) want += "/";
    KV_RULE(out == want, "%s resolved to %s, the system says %s", kvfuzz::shown(path).c_str(),
            out.c_str(), want.c_str());
  }
  if (!links) {
    const std::string want = lexical(path[0] == '/' ? path : root + "/" + path);
    KV_RULE(plain(out) == want, "%s resolved to %s, want %s", kvfuzz::shown(path).c_str(),
            out.c_str(), want.c_str());
  }

  // fullpathqq_: the same name, cut when fullname is short.
  // (A NUL after the name keeps a final blank of it from being trimmed.)
  kvfuzz::Chars name(path + std::string(1, '\0') + "  ");
  for (const fchar_len len : {fchar_len{4200}, short_len}) {
    kvfuzz::Chars full(std::string(static_cast<size_t>(len), '#'));
    kvfuzz::clear_error_state();
    const fint4 n = fullpathqq_(name.data(), full.data(), name.len(), full.len());
    const bool cut = static_cast<fchar_len>(out.size()) > len;
    const std::string want = cut ? out.substr(0, static_cast<size_t>(len))
                                 : out + std::string(static_cast<size_t>(len) - out.size(), ' ');
    KV_RULE(n == static_cast<fint4>(cut ? len : static_cast<fchar_len>(out.size())) &&
                full.str() == want,
            "fullpathqq_ of %s into %lld: %d %s", kvfuzz::shown(path).c_str(),
            static_cast<long long>(len), n, kvfuzz::shown(full.str()).c_str());
    KV_RULE(kvfuzz::take_recorded() == (cut ? EINVAL : 0), "fullpathqq_ recorded wrongly");
  }

  // splitpathqq_: the parts give the name again.
  kvfuzz::Chars drive(std::string(3, '#')), dir(std::string(4200, '#')),
      base(std::string(4200, '#')), ext(std::string(4200, '#'));
  const fint4 r = splitpathqq_(name.data(), drive.data(), dir.data(), base.data(), ext.data(),
                               name.len(), drive.len(), dir.len(), base.len(), ext.len());
  // Each output is its part, blank-padded.
  auto holds = [](const kvfuzz::Chars &c, const std::string &part) {
    return c.str() == part + std::string(static_cast<size_t>(c.len()) - part.size(), ' ');
  };
  KV_RULE(drive.str() == "   ", "drive not blank");
  std::string want_dir, want_base, want_ext;
  fint4 want_r = 0;
  if (out == "/" && !path.empty()) {
    want_dir = "/";
    want_r = 1;
  } else if (!path.empty()) {
    const size_t slash = out.rfind('/');
    want_dir = out.substr(0, slash + 1);
    want_base = out.substr(slash + 1);
    const size_t dot = want_base.rfind('.');
    if (dot != std::string::npos && dot != 0 && dot + 1 < want_base.size()) {
      want_ext = want_base.substr(dot);
      want_base.resize(dot);
    }
    want_r = static_cast<fint4>(want_dir.size());
  }
  KV_RULE(r == want_r && holds(dir, want_dir) && holds(base, want_base) && holds(ext, want_ext),
          "splitpathqq_ of %s (%s): %d, want %d [%s] [%s] [%s]", kvfuzz::shown(path).c_str(),
          out.c_str(), r, want_r, want_dir.c_str(), want_base.c_str(), want_ext.c_str());
  return 0;
}
