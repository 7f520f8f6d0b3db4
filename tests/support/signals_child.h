// SPDX-License-Identifier: MIT
// Forked children for the signal, trap and alarm tests.  What the child
// observes (procedure calls, results) goes back to the parent through a
// pipe, so the parent can check it after the child has ended in any way.
#pragma once

#include <errno.h>
#include <stdint.h>
#include <stdio.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <ostream>
#include <vector>

#include "kavmor_test.h"

namespace kvsig {

// One observation: a procedure call (its arguments) or a tagged value.
struct Note {
  int64_t a, b;
  bool operator==(const Note &o) const { return a == o.a && b == o.b; }
};

inline int &note_fd() {
  static int fd = -1;
  return fd;
}

// Async-signal-safe: usable from a handler or from the alarm thread.
inline void note(int64_t a, int64_t b) {
  const Note n{a, b};
  ssize_t r = write(note_fd(), &n, sizeof n);
  (void)r;
}

struct Outcome {
  int status = 0;
  std::vector<Note> notes;
  bool exited(int code) const { return WIFEXITED(status) && WEXITSTATUS(status) == code; }
  bool killed_by(int sig) const { return WIFSIGNALED(status) && WTERMSIG(status) == sig; }
};

// Runs body in a forked child, without core dumps; the child exits 0 when
// body returns.  The notes are read once the child has ended.
inline Outcome run(const std::function<void()> &body) {
  int fds[2];
  if (pipe(fds) != 0) abort();
  Outcome out;
  out.status = kvtest::run_in_child([&] {
    close(fds[0]);
    note_fd() = fds[1];
    const struct rlimit no_core = {0, 0};
    setrlimit(RLIMIT_CORE, &no_core);
    body();
    return 0;
  });
  close(fds[1]);
  Note n;
  ssize_t got;
  while ((got = read(fds[0], &n, sizeof n)) == static_cast<ssize_t>(sizeof n) ||
         (got < 0 && errno == EINTR))
    if (got > 0) out.notes.push_back(n);
  close(fds[0]);
  return out;
}

inline std::ostream &operator<<(std::ostream &os, const Note &n) {
  return os << '(' << n.a << ", " << n.b << ')';
}

}  // namespace kvsig
