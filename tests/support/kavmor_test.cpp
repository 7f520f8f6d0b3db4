// SPDX-License-Identifier: MIT
#include "kavmor_test.h"

#include <errno.h>
#include <fcntl.h>
#include <ftw.h>
#include <grp.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kvtest {

std::string FChar::trimmed() const {
  size_t n = buf_.size();
  while (n > 0 && buf_[n - 1] == ' ') --n;
  return buf_.substr(0, n);
}

int32_t take_recorded() {
  int32_t sys_err = 0;
  errsns_(nullptr, &sys_err, nullptr, nullptr, nullptr);
  return sys_err;
}

void clear_error_state() {
  errno = 0;
  portlib_local_errno = 0;
  errsns_(nullptr, nullptr, nullptr, nullptr, nullptr);
}

TempDir::TempDir() {
  const char *base = getenv("TMPDIR");
  std::string templ = std::string(base && *base ? base : "/tmp") + "/kavmor-test-XXXXXX";
  char *made = mkdtemp(&templ[0]);
  if (made == nullptr) abort();
  path_ = made;
}

static int remove_entry(const char *path, const struct stat *, int, struct FTW *) {
  return remove(path);
}

// FTW_DEPTH visits contents before their directory, so remove finds it empty; FTW_PHYS removes
// symbolic links without following them.
TempDir::~TempDir() { nftw(path_.c_str(), remove_entry, 16, FTW_DEPTH | FTW_PHYS); }

void write_file(const std::string &path, const std::string &text) {
  FILE *f = fopen(path.c_str(), "w");
  if (f == nullptr) abort();
  fwrite(text.data(), 1, text.size(), f);
  fclose(f);
}

int run_in_child(const std::function<int()> &body) {
  // Flushed before the fork, or the child would inherit pending output and could print it twice.
  fflush(nullptr);
  const pid_t pid = fork();
  if (pid == 0) _exit(body());
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return status;
}

int child_exit_code(const std::function<int()> &body) {
  const int status = run_in_child(body);
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  // SIGKILL, signal 9, gives 137.
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return -1;
}

bool drop_to_nobody() {
  if (geteuid() != 0) return true;  // already unprivileged
  // The uid goes last, since the earlier calls need root.
  return setgroups(0, nullptr) == 0 && setgid(65534) == 0 && setuid(65534) == 0;
}

}  // namespace kvtest
