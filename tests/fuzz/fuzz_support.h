// SPDX-License-Identifier: MIT
// What the fuzz targets share: a failed rule ends the run with a message
// (libFuzzer keeps the input), the recorded status, and a private working
// directory for the targets that touch files.
#pragma once

#include <errno.h>
#include <ftw.h>
#include <fuzzer/FuzzedDataProvider.h>
#include <kavmor.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <string>

extern "C" void errsns_(int32_t *io_err, int32_t *sys_err, int32_t *stat, int32_t *unit,
                        int32_t *cond);

// A rule the routine broke: the message names it, abort() makes libFuzzer
// save the input as a crash.
#define KV_RULE(cond, ...)                                                        \
  do {                                                                            \
    if (!(cond)) {                                                                \
      fprintf(stderr, "rule broken at %s:%d: %s\n  ", __FILE__, __LINE__, #cond); \
      fprintf(stderr, __VA_ARGS__);                                               \
      fputc('\n', stderr);                                                        \
      abort();                                                                    \
    }                                                                             \
  } while (0)

namespace kvfuzz {

// The error number last recorded in the run-time library (0 if none); the
// record is cleared by reading it.
inline int32_t take_recorded() {
  int32_t sys = 0;
  errsns_(nullptr, &sys, nullptr, nullptr, nullptr);
  return sys;
}

inline void clear_error_state() {
  take_recorded();
  errno = 0;
  portlib_local_errno = 0;
}

// Printable form of a byte string for messages.
inline std::string shown(const std::string &s) {
  std::string out = "\"";
  for (unsigned char c : s) {
    if (c >= 32 && c < 127 && c != '"' && c != '\\') {
      out += static_cast<char>(c);
    } else {
      char b[8];
      snprintf(b, sizeof b, "\\x%02x", c);
      out += b;
    }
  }
  return out + "\"";
}

// A fresh directory under $TMPDIR (or /tmp) that becomes the process's
// working directory; it is removed with its contents when the process ends.
// A fuzz process is its own process, so its working directory is its own.
inline const std::string &enter_sandbox() {
  static std::string path;
  if (!path.empty()) return path;
  const char *tmp = getenv("TMPDIR");
  std::string templ = std::string(tmp && *tmp ? tmp : "/tmp") + "/kavmor-fuzz-XXXXXX";
  if (mkdtemp(&templ[0]) == nullptr) abort();
  char real[4096];
  if (realpath(templ.c_str(), real) == nullptr || chdir(real) != 0) abort();
  path = real;
  atexit([] {
    if (chdir("/") == 0)
      nftw(
          path.c_str(),
          [](const char *p, const struct stat *, int, struct FTW *) { return remove(p); }, 16,
          FTW_DEPTH | FTW_PHYS);
  });
  return path;
}

// A CHARACTER argument on the heap holding exactly its characters, so that
// AddressSanitizer sees any read past its hidden length.
class Chars {
 public:
  explicit Chars(const std::string &text)
      : n_(text.size()), p_(static_cast<char *>(malloc(n_ ? n_ : 1))) {
    if (n_) memcpy(p_, text.data(), n_);
  }
  ~Chars() { free(p_); }
  Chars(const Chars &) = delete;
  Chars &operator=(const Chars &) = delete;
  char *data() { return p_; }
  fchar_len len() const { return static_cast<fchar_len>(n_); }
  std::string str() const { return std::string(p_, n_); }

 private:
  size_t n_;
  char *p_;
};

}  // namespace kvfuzz
