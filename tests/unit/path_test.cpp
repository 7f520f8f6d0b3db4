// SPDX-License-Identifier: MIT
// access_, chdir_, chmod_, getcwd_, rename_, unlink_.
#include <errno.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "kavmor_test.h"

using kvtest::FChar;

namespace {

// Runs the file and directory routines against a real temporary directory and checks up to four
// outcomes: the result, errno, portlib_local_errno and the recorded error. The fixture gives each
// test a fresh one-byte file and a clean error state. Small helpers add trailing blanks to the
// names, so the routines must trim them to find the file. Tests that change the user or the
// working directory do so in a child, because both belong to the whole process.
class PathRoutines : public ::testing::Test {
 protected:
  void SetUp() override {
    kvtest::clear_error_state();
    file = dir.file("f");
    kvtest::write_file(file, "x");
    // The mode at creation depends on the umask, so it is set outright to the 0644 the tests start
    // from.
    chmod(file.c_str(), 0644);
  }
  kvtest::TempDir dir;
  std::string file;
};

fint4 call_access(const std::string &name, const std::string &mode) {
  FChar n(name, name.size() + 4), m(mode);
  return access_(n.data(), m.data(), n.len(), m.len());
}

fint4 call_chmod(const std::string &name, const std::string &mode) {
  FChar n(name, name.size() + 2), m(mode, mode.size() + 3);
  return chmod_(n.data(), m.data(), n.len(), m.len());
}

// Modes here reach at most 07777, which is 0xfff, so 0xffff for a failed stat cannot equal an
// expected mode.
mode_t mode_of(const std::string &path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0xffff;
}

}  // namespace

TEST_F(PathRoutines, AccessLettersAndTranslatedErrors) {
  struct Case {
    std::string name, mode;
    fint4 result;
    int sys_errno;  // what errno holds afterwards (the system's own value)
  } cases[] = {
      {file, "   ", 0, 0},
      {file, "RW", 0, 0},
      {file, "r w", 0, 0},
      {dir.file("missing"), " ", 22, ENOENT},
      {file + "/below", "r", 22, ENOTDIR},
      {file, "x", 13, EACCES},  // no execute bit, even for root
      {dir.file("missing"), "rq", 22, EINVAL},  // refused before the name is looked at
  };
  // errno keeps the system's own value while the other three places carry the translated one: a
  // missing file leaves ENOENT in errno but gives 22, as does ENOTDIR. Only the permission failure
  // stays 13.
  for (const Case &c : cases) {
    kvtest::clear_error_state();
    EXPECT_EQ(call_access(c.name, c.mode), c.result) << c.name << " " << c.mode;
    EXPECT_EQ(errno, c.sys_errno) << c.mode;
    EXPECT_EQ(portlib_local_errno, c.result) << c.mode;
    EXPECT_EQ(kvtest::take_recorded(), c.result) << c.mode;
  }
  portlib_local_errno = 5;
  EXPECT_EQ(call_access(file, "r"), 0);
  EXPECT_EQ(portlib_local_errno, 5);  // success leaves it alone
}

TEST_F(PathRoutines, AccessBadArguments) {
  FChar n(file), m("r");
  // A zero length for either argument is refused with 22, even though the pointer is valid.
  EXPECT_EQ(access_(n.data(), m.data(), 0, m.len()), 22);
  EXPECT_EQ(access_(n.data(), m.data(), n.len(), 0), 22);
  EXPECT_EQ(errno, EINVAL);
  EXPECT_EQ(portlib_local_errno, 22);
  // A name that cannot be converted reports 12; errno keeps the conversion's cause.
  kvtest::clear_error_state();
  EXPECT_EQ(access_(nullptr, m.data(), 5, m.len()), 12);
  EXPECT_EQ(errno, EINVAL);
  EXPECT_EQ(portlib_local_errno, 12);
  EXPECT_EQ(kvtest::take_recorded(), 12);
}

TEST_F(PathRoutines, AccessRefusedToAnUnprivilegedUser) {
  // Opens the directory so that another user can reach the file. The file is then readable but not
  // writable, so the EACCES for "w" must come from the file itself.
  chmod(dir.path().c_str(), 0755);
  chmod(file.c_str(), 0444);
  const int code = kvtest::child_exit_code([&] {
    if (!kvtest::drop_to_nobody()) return 99;
    if (call_access(file, "r") != 0) return 1;
    if (call_access(file, "w") != 13) return 2;
    if (errno != EACCES || portlib_local_errno != 13) return 3;
    return 0;
  });
  EXPECT_EQ(code, 0);
}

// Several forms differ from the chmod command. "=" replaces the whole mode, not just the named
// class: 0755 with "u=rw" becomes 0600. "s" after u or o sets both set-ID bits, 06000, but does
// nothing without a class. In "ug+xtX" only x counts: 0644 | 0110 is 0754. An octal "0", a comma
// list, a capital class letter and a leading blank are refused with 22.
TEST_F(PathRoutines, ChmodOctalAndSymbolicForms) {
  struct Case {
    mode_t before;
    std::string text;
    fint4 result;
    mode_t after;
  } cases[] = {
      {0644, "755", 0, 0755},      {0644, "0", 22, 0644},       {0644, "8", 22, 0644},
      {0644, "75a", 22, 0644},     {0644, "a", 22, 0644},       {0644, "u+x,g+x", 22, 0644},
      {0644, " u+x", 22, 0644},    {0644, "U+x", 22, 0644},     {0644, "", 22, 0644},
      {0755, "=", 0, 0},           {0755, "u=rw", 0, 0600},     {06755, "a=rx", 0, 0555},
      {0666, "go-w", 0, 0644},     {0644, "+x", 0, 0755},       {0644, "+s", 0, 0644},
      {0644, "u+s", 0, 06644},     {0644, "o+s", 0, 06644},     {0644, "ug+xtX", 0, 0754},
      {0777, "a-rwx", 0, 0},       {01644, "+r", 0, 01644},
  };
  for (const Case &c : cases) {
    // Mode and error state are reset for each row, so a refused row must show the mode unchanged
    // and a good row must find the error values still zero.
    chmod(file.c_str(), c.before);
    kvtest::clear_error_state();
    EXPECT_EQ(call_chmod(file, c.text), c.result) << '[' << c.text << ']';
    EXPECT_EQ(mode_of(file), c.after) << '[' << c.text << ']';
    EXPECT_EQ(portlib_local_errno, c.result) << c.text;
    EXPECT_EQ(kvtest::take_recorded(), c.result) << c.text;
  }
  EXPECT_EQ(call_chmod(dir.file("missing"), "+x"), ENOENT);
  EXPECT_EQ(call_chmod(dir.file("missing"), "600"), ENOENT);
  EXPECT_EQ(portlib_local_errno, ENOENT);
}

TEST_F(PathRoutines, GetcwdFitsCutsAndRefusesEmpty) {
  char cwd[4096];
  ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
  const std::string here = cwd;

  FChar longer(here.size() + 5, '#');
  EXPECT_EQ(getcwd_(longer.data(), longer.len()), 0);
  EXPECT_EQ(longer.str(), here + "     ");
  // A buffer of exactly the path's length is enough; no room for a terminating null is needed.
  FChar exact(here.size(), '#');
  EXPECT_EQ(getcwd_(exact.data(), exact.len()), 0);
  EXPECT_EQ(exact.str(), here);
  EXPECT_EQ(kvtest::take_recorded(), 0);

  // One character too few gives ERANGE and an all-blank buffer, not a shortened path, unlike the
  // host-name routines, which cut.
  FChar shorter(here.size() - 1, '#');
  EXPECT_EQ(getcwd_(shorter.data(), shorter.len()), ERANGE);
  EXPECT_EQ(shorter.str(), std::string(here.size() - 1, ' '));
  EXPECT_EQ(portlib_local_errno, ERANGE);
  EXPECT_EQ(kvtest::take_recorded(), ERANGE);

  kvtest::clear_error_state();
  char untouched = '#';
  // Length zero is a case of its own: ENOENT goes into the result and portlib_local_errno, while
  // errno, the recorded error and the buffer stay untouched.
  EXPECT_EQ(getcwd_(&untouched, 0), ENOENT);
  EXPECT_EQ(untouched, '#');
  EXPECT_EQ(portlib_local_errno, ENOENT);
  EXPECT_EQ(errno, 0);
  EXPECT_EQ(kvtest::take_recorded(), 0);

  FChar huge(8000, '#');  // beyond the stack buffer
  EXPECT_EQ(getcwd_(huge.data(), huge.len()), 0);
  EXPECT_EQ(huge.trimmed(), here);
}

TEST_F(PathRoutines, RenameReplacesAndUnlinkRemoves) {
  const std::string target = dir.file("g");
  kvtest::write_file(target, "old");
  FChar from(file, file.size() + 3), to(target, target.size() + 1);
  EXPECT_EQ(rename_(from.data(), to.data(), from.len(), to.len()), 0);
  EXPECT_NE(access(file.c_str(), F_OK), 0);
  struct stat st;
  ASSERT_EQ(stat(target.c_str(), &st), 0);
  // The target held three bytes and the source one, so a size of 1 proves that the old content was
  // replaced.
  EXPECT_EQ(st.st_size, 1);

  // The source name is gone after the first rename, so repeating the call must fail with ENOENT.
  EXPECT_EQ(rename_(from.data(), to.data(), from.len(), to.len()), ENOENT);
  EXPECT_EQ(portlib_local_errno, ENOENT);
  EXPECT_EQ(kvtest::take_recorded(), ENOENT);

  FChar gone(target, target.size() + 2);
  EXPECT_EQ(unlink_(gone.data(), gone.len()), 0);
  EXPECT_NE(access(target.c_str(), F_OK), 0);
  kvtest::clear_error_state();
  EXPECT_EQ(unlink_(gone.data(), gone.len()), ENOENT);
  EXPECT_EQ(portlib_local_errno, ENOENT);
  EXPECT_EQ(kvtest::take_recorded(), ENOENT);
  // A name that cannot be converted gives 12, the same code access_ uses.
  EXPECT_EQ(unlink_(nullptr, 4), 12);
  EXPECT_EQ(portlib_local_errno, 12);
}

TEST_F(PathRoutines, ChdirInAChild) {
  const int code = kvtest::child_exit_code([&] {
    FChar missing(dir.file("missing"), 200);
    if (chdir_(missing.data(), missing.len()) != ENOENT) return 1;
    if (portlib_local_errno != ENOENT || kvtest::take_recorded() != ENOENT) return 2;
    FChar there(dir.path(), dir.path().size() + 10);
    if (chdir_(there.data(), there.len()) != 0) return 3;
    char cwd[4096];
    if (getcwd(cwd, sizeof cwd) == nullptr) return 4;
    char real[4096];
    // getcwd returns a path without symbolic links, but the temporary directory's name may contain
    // one, so it is resolved before comparing.
    if (realpath(dir.path().c_str(), real) == nullptr || std::string(cwd) != real) return 5;
    if (ierrno_() != ENOENT) return 6;  // success keeps the last failure
    if (chdir_(nullptr, 3) != 12 || errno != EINVAL) return 7;
    return 0;
  });
  EXPECT_EQ(code, 0);
}
