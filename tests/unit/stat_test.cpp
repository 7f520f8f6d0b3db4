// SPDX-License-Identifier: MIT
// stat_, lstat_, fstat_ and their INTEGER(8) forms.
#include <errno.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "kavmor_test.h"

// Checks the Fortran-callable file status routines against the system's own stat and fstat
// results. Most tests make a file in the fixture's directory, call the 4-byte and 8-byte forms on
// it, and compare the filled arrays element by element. Failures are followed through the return
// value, errno, portlib_local_errno and the recorded code, so the fixture clears that state before
// each test body. The fstat_ forms take a unit number instead of a name, and for_fdopen connects a
// descriptor to such a unit.
extern "C" int32_t for_fdopen(int32_t fd, int32_t unit, const char *access, int64_t access_length);

using kvtest::FChar;

namespace {

constexpr fint4 kSentinel4 = 0x5a5a5a5a;
constexpr fint8 kSentinel8 = 0x5a5a5a5a5a5a5a5a;

class FileStatus : public ::testing::Test {
 protected:
  void SetUp() override { kvtest::clear_error_state(); }
  // GoogleTest builds a new fixture object for each test, so each gets its own TempDir object.
  kvtest::TempDir dir;
};

// A sparse file of the given size: no blocks behind it.
std::string sparse_file(const kvtest::TempDir &dir, const char *name, off_t size) {
  const std::string path = dir.file(name);
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT, 0644);
  // ASSERT_ macros need a function returning void, so a failed open is only reported here and the
  // code runs on with fd at -1.
  EXPECT_GE(fd, 0);
  EXPECT_EQ(ftruncate(fd, size), 0);
  close(fd);
  return path;
}

// The size is a separate argument because the 4-byte form may hold -1 where st_size does not fit.
// The other elements are compared after a cast to I, so a wide inode number must match in its low
// bits only.
template <class I>
void expect_matches(const I *info, const struct stat &st, int64_t size) {
  EXPECT_EQ(info[0], static_cast<I>(st.st_dev));
  EXPECT_EQ(info[1], static_cast<I>(st.st_ino));
  EXPECT_EQ(info[2], static_cast<I>(st.st_mode));
  EXPECT_EQ(info[3], static_cast<I>(st.st_nlink));
  EXPECT_EQ(info[4], static_cast<I>(st.st_uid));
  EXPECT_EQ(info[5], static_cast<I>(st.st_gid));
  EXPECT_EQ(info[6], static_cast<I>(st.st_rdev));
  EXPECT_EQ(info[7], size);
  EXPECT_EQ(info[8], static_cast<I>(st.st_atime));
  EXPECT_EQ(info[9], static_cast<I>(st.st_mtime));
  EXPECT_EQ(info[10], static_cast<I>(st.st_ctime));
  EXPECT_EQ(info[11], static_cast<I>(st.st_blksize));
}

}  // namespace

TEST_F(FileStatus, TwelveElementsAndTheThirteenthKept) {
  const std::string path = dir.file("f");
  kvtest::write_file(path, "hello");
  struct stat st;
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  // The length passed is six more than the path's, so the routine must still find the file when
  // the name does not fill its variable.
  FChar name(path, path.size() + 6);

  fint4 info4[13];
  std::fill(info4, info4 + 13, kSentinel4);
  EXPECT_EQ(stat_(name.data(), info4, name.len()), 0);
  expect_matches(info4, st, 5);
  EXPECT_EQ(info4[12], kSentinel4);

  fint8 info8[13];
  std::fill(info8, info8 + 13, kSentinel8);
  EXPECT_EQ(stati8_(name.data(), info8, name.len()), 0);
  expect_matches(info8, st, 5);
  EXPECT_EQ(info8[12], kSentinel8);
  EXPECT_EQ(kvtest::take_recorded(), 0);
}

TEST_F(FileStatus, SizesFromTwoToTheThirtyOneAreOutOfRangeForInteger4) {
  // 3 * 2^30 is 3221225472, above the 4-byte maximum of 2147483647. The off_t operand keeps the
  // shift itself from overflowing int.
  const off_t three_gb = off_t{3} << 30;
  const std::string path = sparse_file(dir, "big", three_gb);
  struct stat st;
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  FChar name(path);

  fint4 info4[12];
  EXPECT_EQ(stat_(name.data(), info4, name.len()), ERANGE);
  // ERANGE is not a total failure: the other eleven elements must still be filled, with only the
  // size replaced by -1.
  expect_matches(info4, st, -1);
  EXPECT_EQ(errno, ERANGE);
  EXPECT_EQ(portlib_local_errno, ERANGE);
  EXPECT_EQ(kvtest::take_recorded(), ERANGE);

  kvtest::clear_error_state();
  fint8 info8[12];
  EXPECT_EQ(stati8_(name.data(), info8, name.len()), 0);
  EXPECT_EQ(info8[7], three_gb);
  EXPECT_EQ(kvtest::take_recorded(), 0);

  // Just below the limit still fits.
  const std::string edge = sparse_file(dir, "edge", (off_t{1} << 31) - 1);
  FChar edge_name(edge);
  EXPECT_EQ(stat_(edge_name.data(), info4, edge_name.len()), 0);
  EXPECT_EQ(info4[7], 0x7fffffff);
}

TEST_F(FileStatus, LinksFollowedOrNot) {
  const std::string target = dir.file("target");
  kvtest::write_file(target, "abc");
  const std::string link = dir.file("link");
  ASSERT_EQ(symlink(target.c_str(), link.c_str()), 0);
  FChar name(link, link.size() + 1);
  fint4 info4[12];
  fint8 info8[12];
  EXPECT_EQ(lstat_(name.data(), info4, name.len()), 0);
  EXPECT_TRUE(S_ISLNK(static_cast<mode_t>(info4[2])));
  EXPECT_EQ(lstati8_(name.data(), info8, name.len()), 0);
  EXPECT_TRUE(S_ISLNK(static_cast<mode_t>(info8[2])));
  EXPECT_EQ(stat_(name.data(), info4, name.len()), 0);
  EXPECT_TRUE(S_ISREG(static_cast<mode_t>(info4[2])));
  // Three is the length of "abc", so the size comes from the target and not from the link.
  EXPECT_EQ(info4[7], 3);
}

TEST_F(FileStatus, FailuresLeaveTheArrayAlone) {
  fint4 info4[12];
  fint8 info8[12];
  std::fill(info4, info4 + 12, kSentinel4);
  std::fill(info8, info8 + 12, kSentinel8);
  FChar missing(dir.file("missing"));
  EXPECT_EQ(stat_(missing.data(), info4, missing.len()), ENOENT);
  EXPECT_EQ(lstati8_(missing.data(), info8, missing.len()), ENOENT);
  EXPECT_EQ(portlib_local_errno, ENOENT);
  EXPECT_EQ(kvtest::take_recorded(), ENOENT);

  EXPECT_EQ(stat_(nullptr, info4, 4), ENOMEM);
  EXPECT_EQ(errno, ENOMEM);
  EXPECT_EQ(portlib_local_errno, ENOMEM);
  EXPECT_EQ(kvtest::take_recorded(), ENOMEM);

  const fint4 closed = 77;
  EXPECT_EQ(fstat_(&closed, info4), EINVAL);
  EXPECT_EQ(fstati8_(&closed, info8), EINVAL);
  EXPECT_EQ(errno, EINVAL);
  EXPECT_EQ(portlib_local_errno, EINVAL);
  EXPECT_EQ(kvtest::take_recorded(), EINVAL);
  // The arrays were filled once at the top, so this covers all the failing calls above.
  for (fint4 v : info4) EXPECT_EQ(v, kSentinel4);
  for (fint8 v : info8) EXPECT_EQ(v, kSentinel8);
}

TEST_F(FileStatus, UnitsThroughTheRunTimeLibrary) {
  struct stat st;
  ASSERT_EQ(fstat(1, &st), 0);
  const fint4 out = 6;
  fint8 info8[12];
  ASSERT_EQ(fstati8_(&out, info8), 0);
  // Device and inode identify the file; its size and times could change between the two calls as
  // test output is written.
  EXPECT_EQ(info8[0], static_cast<fint8>(st.st_dev));
  EXPECT_EQ(info8[1], static_cast<fint8>(st.st_ino));

  const std::string path = sparse_file(dir, "big", off_t{5} << 30);
  // The lambda reports by exit code: 90 for failed setup, 1 for the 4-byte form, 2 for the 8-byte
  // form. Cut to 32 bits, 5 * 2^30 would be a plausible 1073741824, hence the explicit check for
  // -1.
  const int code = kvtest::child_exit_code([&] {
    const int fd = open(path.c_str(), O_RDONLY);
    const fint4 unit = 43;
    if (fd < 0 || for_fdopen(fd, unit, "r", 1) != 0) return 90;
    fint4 info4[12];
    fint8 wide[12];
    if (fstat_(&unit, info4) != ERANGE || info4[7] != -1) return 1;
    if (fstati8_(&unit, wide) != 0 || wide[7] != (fint8{5} << 30)) return 2;
    return 0;
  });
  EXPECT_EQ(code, 0);
}
