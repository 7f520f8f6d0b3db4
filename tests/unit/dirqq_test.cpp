// SPDX-License-Identifier: MIT
// Directory and drive QQ routines.
#include <errno.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <string>

#include "kavmor_test.h"

using kvtest::FChar;

namespace {

// Runs the directory, rename, file time and drive routines against real files in a temporary
// directory. Success is 1 and failure 0 for most of them, and the tests then check how a failure
// was reported. Making and removing directories only sets errno, while renaming, setting times and
// changing directory also leave the code for take_recorded. The fixture clears that state before
// each test, and take_recorded is called after the failing steps whose record is being checked.
class DirectoryRoutines : public ::testing::Test {
 protected:
  void SetUp() override { kvtest::clear_error_state(); }
  kvtest::TempDir dir;
};

// A path that does not exist gives false, just as one that is not a directory does.
bool is_dir(const std::string &path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

TEST_F(DirectoryRoutines, MakeAndRemoveReportNothing) {
  // The name is padded to 300 characters, so the routine has to drop the trailing blanks before
  // using the path.
  FChar sub(dir.file("sub"), 300);
  EXPECT_EQ(makedirqq_(sub.data(), sub.len()), 1);
  EXPECT_TRUE(is_dir(dir.file("sub")));
  EXPECT_EQ(makedirqq_(sub.data(), sub.len()), 0);  // exists already
  EXPECT_EQ(errno, EEXIST);
  EXPECT_EQ(deldirqq_(sub.data(), sub.len()), 1);
  EXPECT_FALSE(is_dir(dir.file("sub")));
  EXPECT_EQ(deldirqq_(sub.data(), sub.len()), 0);
  EXPECT_EQ(errno, ENOENT);
  EXPECT_EQ(kvtest::take_recorded(), 0);
  EXPECT_EQ(portlib_local_errno, 0);
}

TEST_F(DirectoryRoutines, RenameAndTimesRecordFailures) {
  const std::string file = dir.file("a");
  kvtest::write_file(file, "x");
  FChar from(file, 40), to(dir.file("b"), 40);
  // Both lengths follow both strings, the way Fortran compilers pass hidden CHARACTER lengths. The
  // repeated call fails because the first has already moved the source away.
  EXPECT_EQ(renamefileqq_(from.data(), to.data(), from.len(), to.len()), 1);
  EXPECT_EQ(renamefileqq_(from.data(), to.data(), from.len(), to.len()), 0);
  EXPECT_EQ(errno, ENOENT);
  EXPECT_EQ(kvtest::take_recorded(), ENOENT);
  EXPECT_EQ(renamefileqq_(nullptr, to.data(), 3, to.len()), 0);
  // A null name is reported as ENOMEM, not EINVAL.
  EXPECT_EQ(errno, ENOMEM);
  EXPECT_EQ(kvtest::take_recorded(), ENOMEM);

  const fint4 when = 1000000000;
  EXPECT_EQ(setfiletimeqq_(to.data(), &when, to.len()), 1);
  struct stat st;
  ASSERT_EQ(stat(dir.file("b").c_str(), &st), 0);
  EXPECT_EQ(st.st_mtime, when);
  EXPECT_EQ(st.st_atime, when);
  // -1 asks for the current time and is not one second before the epoch; other negative values,
  // such as -86400 below, are taken literally.
  const fint4 now = -1;
  // Read before the call so that it is a lower bound for the new stamp.
  const time_t before = time(nullptr);
  EXPECT_EQ(setfiletimeqq_(to.data(), &now, to.len()), 1);
  ASSERT_EQ(stat(dir.file("b").c_str(), &st), 0);
  EXPECT_GE(st.st_mtime, before);
  // The file system stamps from its own clock, which may already be in the
  // next second when time() is read.
  EXPECT_LE(st.st_mtime, time(nullptr) + 1);
  const fint4 early = -86400;  // before the epoch: widened with its sign
  EXPECT_EQ(setfiletimeqq_(to.data(), &early, to.len()), 1);
  ASSERT_EQ(stat(dir.file("b").c_str(), &st), 0);
  EXPECT_EQ(st.st_mtime, -86400);

  EXPECT_EQ(setfiletimeqq_(from.data(), &when, from.len()), 0);
  EXPECT_EQ(kvtest::take_recorded(), ENOENT);
  EXPECT_EQ(portlib_local_errno, 0);
}

TEST_F(DirectoryRoutines, ChangeDirectoryInAChild) {
  // The working directory belongs to the whole process, so the change is made in a child. Each
  // step has its own exit code, which tells the parent where it failed.
  const int code = kvtest::child_exit_code([&] {
    FChar missing(dir.file("missing"));
    if (changedirqq_(missing.data(), missing.len()) != 0) return 1;
    if (kvtest::take_recorded() != ENOENT) return 2;
    FChar there(dir.path(), 100);
    if (changedirqq_(there.data(), there.len()) != 1) return 3;
    char cwd[4096], real[4096];
    // getcwd returns a path without symbolic links, so the temporary directory's path has to be
    // resolved before the two can match.
    if (!getcwd(cwd, sizeof cwd) || !realpath(dir.path().c_str(), real)) return 4;
    if (std::string(cwd) != real) return 5;
    if (changedirqq_(nullptr, 4) != 0 || errno != ENOMEM) return 6;
    if (portlib_local_errno != 0) return 7;
    return 0;
  });
  EXPECT_EQ(code, 0);
}

TEST_F(DirectoryRoutines, DriveDirectoryIsTheWorkingDirectory) {
  char cwd[4096];
  ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
  const std::string here = cwd;
  FChar blank(here.size() + 3);
  EXPECT_EQ(getdrivedirqq_(blank.data(), blank.len()), static_cast<fint4>(here.size()));
  EXPECT_EQ(blank.str(), here + "   ");
  // A leading NUL counts as blank: the z characters after it are ignored and overwritten by the
  // directory name.
  FChar nul(std::string(1, '\0') + "zzzz", here.size() + 3);
  EXPECT_EQ(getdrivedirqq_(nul.data(), nul.len()), static_cast<fint4>(here.size()));
  EXPECT_EQ(nul.trimmed(), here);

  FChar drive("C:", 50);
  // A drive name gives 0 and leaves the buffer as it was, and nothing is recorded.
  EXPECT_EQ(getdrivedirqq_(drive.data(), drive.len()), 0);
  EXPECT_EQ(drive.trimmed(), "C:");
  FChar tiny(std::string(" x"), 2);  // too short for any directory name
  EXPECT_EQ(getdrivedirqq_(tiny.data(), tiny.len()), 0);
  EXPECT_EQ(tiny.str(), " x");
  EXPECT_EQ(kvtest::take_recorded(), 0);
}

TEST_F(DirectoryRoutines, NoDrivesAndNoAttributes) {
  FChar drive("D");
  EXPECT_EQ(changedriveqq_(drive.data(), drive.len()), 0);
  FChar drives(26, '#');
  getdrivesqq_(drives.data(), drives.len());
  // The # fill shows that the routine writes all 26 places, leaving blanks for every drive letter.
  EXPECT_EQ(drives.str(), std::string(26, ' '));
  EXPECT_EQ(kvtest::take_recorded(), 0);

  const std::string file = dir.file("f");
  kvtest::write_file(file, "");
  // Sets the mode explicitly, because the one given at creation depends on the umask and the test
  // must recognise 0644 afterwards.
  chmod(file.c_str(), 0644);
  FChar name(file);
  const fint4 readonly = 1;
  EXPECT_EQ(setfileaccessqq_(name.data(), &readonly, name.len()), 0);
  EXPECT_EQ(errno, EINVAL);
  EXPECT_EQ(kvtest::take_recorded(), EINVAL);
  struct stat st;
  ASSERT_EQ(stat(file.c_str(), &st), 0);
  // The refused request must not have altered the permissions; the mask removes the file type bits
  // from st_mode.
  EXPECT_EQ(st.st_mode & 07777, 0644u);
}
