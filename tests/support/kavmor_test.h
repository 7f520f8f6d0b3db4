// SPDX-License-Identifier: MIT
// Test helpers: blank-padded CHARACTER buffers, the recorded error status,
// per-test temporary directories and forked children.
#pragma once

#include <gtest/gtest.h>
#include <kavmor.h>
#include <sys/types.h>

#include <functional>
#include <string>

extern "C" void errsns_(int32_t *io_err, int32_t *sys_err, int32_t *stat, int32_t *unit,
                        int32_t *cond);

namespace kvtest {

// A Fortran CHARACTER variable: fixed length, blank-padded.
class FChar {
 public:
  explicit FChar(size_t length, char fill = ' ') : buf_(length, fill) {}
  // A CHARACTER(length) holding text, blank-padded (length defaults to the text's).
  FChar(const std::string &text, size_t length) : buf_(text) { buf_.resize(length, ' '); }
  explicit FChar(const std::string &text) : buf_(text) {}

  char *data() { return buf_.empty() ? empty_ : &buf_[0]; }
  fchar_len len() const { return static_cast<fchar_len>(buf_.size()); }
  const std::string &str() const { return buf_; }
  // The value without trailing blanks.
  std::string trimmed() const;

 private:
  std::string buf_;
  char empty_[1] = {'\0'};
};

// The error number last recorded in the run-time library (0 if none);
// reading it clears the record.
int32_t take_recorded();

// Clears errno, portlib_local_errno and the recorded status.
void clear_error_state();

// A fresh directory under the system's temporary directory, removed with its
// contents when the object goes.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir &) = delete;
  TempDir &operator=(const TempDir &) = delete;
  const std::string &path() const { return path_; }
  std::string file(const std::string &name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

// Writes text to a file, replacing it.
void write_file(const std::string &path, const std::string &text);

// Runs body in a forked child and returns its raw wait status; the child
// ends with body's result as exit status.  Use the WIFEXITED family on it.
int run_in_child(const std::function<int()> &body);

// Exit status of a child that ended normally, or -1 (or 128 + signal).
int child_exit_code(const std::function<int()> &body);

// Runs checks in a forked child (which may change its environment, identity
// or signal state freely) and expects it to end with no failed expectation.
inline void expect_in_child(const std::function<void()> &checks) {
  const int code = child_exit_code([&] {
    checks();
    return ::testing::Test::HasFailure() ? 1 : 0;
  });
  EXPECT_EQ(code, 0) << "the child's checks failed (see its output above)";
}

// In a child only: gives up root for the unprivileged uid/gid 65534.
// Returns false when that is not possible.
bool drop_to_nobody();

}  // namespace kvtest
