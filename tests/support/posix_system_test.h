// SPDX-License-Identifier: MIT
// Helpers for the signal, environment, identity, system and terminal tests.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "kavmor_test.h"

namespace kvtest {

// A pseudo-terminal pair the test owns; the slave side is a terminal.  Opened
// without O_NOCTTY (slave_flags 0) in a new session, it becomes the session's
// controlling terminal.
struct Pty {
  int master = -1;
  int slave = -1;
  std::string name;
  explicit Pty(int slave_flags = O_NOCTTY) {
    master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) return;
    name = ptsname(master);
    slave = open(name.c_str(), O_RDWR | slave_flags);
  }
  ~Pty() {
    if (slave >= 0) close(slave);
    if (master >= 0) close(master);
  }
  Pty(const Pty &) = delete;
  Pty &operator=(const Pty &) = delete;
};

// A pipe: a descriptor that is no terminal.
struct Pipe {
  int fd[2] = {-1, -1};
  Pipe() { EXPECT_EQ(pipe(fd), 0); }
  ~Pipe() {
    close(fd[0]);
    close(fd[1]);
  }
  Pipe(const Pipe &) = delete;
  Pipe &operator=(const Pipe &) = delete;
};

// A new structure record of a type, expected to be created.
inline fint4 create(const char *type) {
  fint4 handle = 0, ierror = -99;
  pxfstructcreate_(type, &handle, &ierror, static_cast<fchar_len>(strlen(type)));
  EXPECT_EQ(ierror, 0) << type;
  return handle;
}

// An INTEGER(4) component of a record, expected to be readable.
inline fint4 int_field(fint4 handle, const char *name) {
  fint4 value = -99, ierror = -99;
  pxfintget_(&handle, name, &value, &ierror, static_cast<fchar_len>(strlen(name)));
  EXPECT_EQ(ierror, 0) << name;
  return value;
}

inline void set_int_field(fint4 handle, const char *name, fint4 value) {
  fint4 ierror = -99;
  pxfintset_(&handle, name, &value, &ierror, static_cast<fchar_len>(strlen(name)));
  EXPECT_EQ(ierror, 0) << name;
}

}  // namespace kvtest
