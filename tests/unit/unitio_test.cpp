// SPDX-License-Identifier: MIT
// getc_ and putc_ always use the standard units; fgetc_ and fputc_ on a unit
// nobody connected.  Positioning on opened units is covered by the Fortran
// client program tests/fortran/unitio.f90.
#include <errno.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

#include "kavmor_test.h"

using kvtest::FChar;

namespace {

// In a child only: makes the file at path its descriptor target (0 or 1).
bool redirect(const std::string &path, int target) {
  const int fd = target == 0 ? open(path.c_str(), O_RDONLY)
                             : open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  return fd >= 0 && dup2(fd, target) == target;
}

}  // namespace

TEST(Getc, ReadsStandardInputUntilEndOfFile) {
  kvtest::TempDir dir;
  kvtest::write_file(dir.file("in"), "ab");
  kvtest::expect_in_child([&] {
    ASSERT_TRUE(redirect(dir.file("in"), 0));
    kvtest::clear_error_state();
    portlib_local_errno = 77;
    FChar c(3, '#');
    EXPECT_EQ(getc_(c.data(), c.len()), 0);
    EXPECT_EQ(c.str(), "a##");
    EXPECT_EQ(getc_(c.data(), c.len()), 0);
    EXPECT_EQ(c.str(), "b##");
    EXPECT_EQ(getc_(c.data(), c.len()), -1);
    EXPECT_EQ(c.str(), "b##");
    const fint4 five = 5;
    EXPECT_EQ(fgetc_(&five, c.data(), c.len()), -1);  // end of file is not an error
    EXPECT_EQ(c.str(), "b##");
    EXPECT_EQ(portlib_local_errno, 77);
    EXPECT_EQ(errno, 0);
    EXPECT_EQ(kvtest::take_recorded(), 0);
  });
}

// A pipe has no position: the run-time's failed position queries on the way
// must not show through as an error, nor in errno, at its end.
TEST(Getc, PipeOnStandardInputEndsWithEndOfFileAndErrnoKept) {
  kvtest::expect_in_child([&] {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    ASSERT_EQ(write(fds[1], "p", 1), 1);
    close(fds[1]);
    ASSERT_EQ(dup2(fds[0], 0), 0);
    kvtest::clear_error_state();
    errno = EINTR;
    const fint4 five = 5;
    FChar c(1, '#');
    EXPECT_EQ(fgetc_(&five, c.data(), c.len()), 0);
    EXPECT_EQ(c.str(), "p");
    EXPECT_EQ(errno, EINTR);
    EXPECT_EQ(fgetc_(&five, c.data(), c.len()), -1);
    EXPECT_EQ(errno, EINTR);
    EXPECT_EQ(portlib_local_errno, 0);
    EXPECT_EQ(kvtest::take_recorded(), 0);
  });
}

TEST(Putc, WritesTheFirstCharacterToStandardOutput) {
  kvtest::TempDir dir;
  kvtest::expect_in_child([&] {
    ASSERT_TRUE(redirect(dir.file("out"), 1));
    FChar c("xyz");
    EXPECT_EQ(putc_(c.data(), c.len()), 0);
    const char high = static_cast<char>(0xe9);  // sign-extended on the way, one byte out
    EXPECT_EQ(putc_(&high, 1), 0);
    const fint4 six = 6;
    flush_(&six);
    std::ifstream in(dir.file("out"), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    EXPECT_EQ(s.str(), "x\xe9");
  });
}

TEST(UnitIo, UnconnectedUnitFailsWithEinval) {
  const fint4 unit = 93;
  FChar c(2, '#');
  kvtest::clear_error_state();
  EXPECT_EQ(fgetc_(&unit, c.data(), c.len()), EINVAL);
  EXPECT_EQ(c.str(), "##");
  EXPECT_EQ(errno, EINVAL);
  EXPECT_EQ(portlib_local_errno, EINVAL);
  EXPECT_EQ(kvtest::take_recorded(), EINVAL);
  kvtest::clear_error_state();
  EXPECT_EQ(fputc_(&unit, c.data(), c.len()), EINVAL);
  EXPECT_EQ(errno, EINVAL);
  EXPECT_EQ(portlib_local_errno, EINVAL);
  EXPECT_EQ(kvtest::take_recorded(), EINVAL);
}

TEST(UnitIo, ZeroLengthCharacterIsRefusedWithoutTouchingTheUnit) {
  kvtest::TempDir dir;
  kvtest::write_file(dir.file("in"), "a");
  kvtest::expect_in_child([&] {
    ASSERT_TRUE(redirect(dir.file("in"), 0));
    const fint4 five = 5;
    char none = '#';
    kvtest::clear_error_state();
    EXPECT_EQ(fgetc_(&five, &none, 0), EINVAL);
    EXPECT_EQ(portlib_local_errno, EINVAL);
    EXPECT_EQ(getc_(&none, 0), -1);
    EXPECT_EQ(putc_(&none, 0), EINVAL);
    FChar c(1);
    EXPECT_EQ(getc_(c.data(), c.len()), 0);  // the byte is still there
    EXPECT_EQ(c.str(), "a");
  });
}
