// SPDX-License-Identifier: MIT
// isatty_, ttynam_: the terminal behind a Fortran unit.
#include <errno.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include "kavmor_test.h"

// Checks the terminal query and terminal name routines on a unit that is not connected, on a plain
// file and on a pseudo-terminal. The declared runtime function attaches an open descriptor to a
// Fortran unit number, which the routines then look up.
extern "C" int32_t for_fdopen(int32_t fd, int32_t unit, const char *access, int64_t access_length);

using kvtest::FChar;

TEST(Terminal, UnitNotConnected) {
  kvtest::clear_error_state();
  // An arbitrary nonzero value that both calls must leave alone; they report through errno and the
  // recorded error only.
  portlib_local_errno = 3;
  const fint4 unit = 77;
  EXPECT_EQ(isatty_(&unit), 0);
  EXPECT_EQ(errno, EBADF);
  EXPECT_EQ(kvtest::take_recorded(), EBADF);
  FChar name(12, '#');
  // Zeroed again so that the EBADF checked below must come from ttynam_ and not from the call
  // before.
  errno = 0;
  ttynam_(name.data(), &unit, name.len());
  EXPECT_EQ(name.str(), std::string(12, ' '));
  EXPECT_EQ(errno, EBADF);
  EXPECT_EQ(kvtest::take_recorded(), EBADF);
  EXPECT_EQ(portlib_local_errno, 3);
}

TEST(Terminal, FileAndTerminalUnits) {
  kvtest::TempDir dir;
  const std::string path = dir.file("plain");
  kvtest::write_file(path, "text");
  // Units are attached in a child so that they do not stay connected in the test process. Codes 90
  // and 91 mean set-up failed.
  const int code = kvtest::child_exit_code([&] {
    const int fd = open(path.c_str(), O_RDONLY);
    const fint4 file_unit = 41;
    if (fd < 0 || for_fdopen(fd, file_unit, "r", 1) != 0) return 90;
    FChar name(20, '#');
    if (isatty_(&file_unit) != 0) return 1;
    ttynam_(name.data(), &file_unit, name.len());
    if (name.str() != std::string(20, ' ') || errno != ENOTTY) return 2;
    if (kvtest::take_recorded() != ENOTTY) return 3;

    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) return 0;  // no terminals here
    const int slave = open(ptsname(master), O_RDWR | O_NOCTTY);
    const fint4 tty_unit = 42;
    if (slave < 0 || for_fdopen(slave, tty_unit, "readwrite", 9) != 0) return 91;
    if (isatty_(&tty_unit) != 1) return 4;
    FChar tty(300, '#');
    ttynam_(tty.data(), &tty_unit, tty.len());
    // The buffer is far longer than a terminal name, so its last character must be padding.
    if (tty.trimmed().empty() || tty.str().back() != ' ') return 5;
    return 0;
  });
  EXPECT_EQ(code, 0);
}
