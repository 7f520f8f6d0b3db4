// SPDX-License-Identifier: MIT
// fullpathqq_, splitpathqq_ and the path resolution beneath them.
#include <errno.h>
#include <gtest/gtest.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "kavmor_test.h"

using kvtest::FChar;

namespace {

// Checks how path names are completed, cut and split by calling __kavmor_resolve_unix_path,
// fullpathqq_ and splitpathqq_ through small wrappers. The wrappers fill their output with '#'
// first, so bytes a routine left unwritten show up in the comparison. The PathNames fixture makes
// a directory with sub/file and a link to sub, and most expectations are built from its real path
// because resolution follows symbolic links. Tests that change the working directory do so in a
// child process, which leaves the parent's directory alone.
std::string cwd() {
  char buf[4096];
  return getcwd(buf, sizeof buf) ? buf : "";
}

// The buffer holds 4096 characters and a NUL, the limit the overlong tests count on. The fill
// contains no NUL, so the returned string ends only where the routine put its terminator.
std::string resolve(const std::string &path) {
  char out[4097];
  memset(out, '#', sizeof out);
  __kavmor_resolve_unix_path(path.c_str(), out);
  return out;
}

// Also checks that the returned count equals the trimmed length of the output. That holds only
// while the result fits, so cut results are tested by direct calls instead.
std::string fullpath(const std::string &name, size_t length = 4200) {
  FChar in(name, name.size() + 3), out(length, '#');
  const fint4 n = fullpathqq_(in.data(), out.data(), in.len(), out.len());
  EXPECT_EQ(static_cast<size_t>(n), out.trimmed().size()) << name;
  return out.trimmed();
}

// True only for an existing path with no symbolic link on its way. Tests on system directories ask
// this first, because their layout differs between machines.
bool resolves_to_itself(const char *path) {
  char real[4096];
  return realpath(path, real) != nullptr && strcmp(real, path) == 0;
}

struct Split {
  std::string drive, dir, name, ext;
  // Length of the directory part before any cut: 11 for "/kv-nosuch/x". It is 0 for a blank path
  // or a failure.
  fint4 result;
};

// The drive keeps its blanks, so a test can see all three characters; the other parts are trimmed.
// A small dir_length forces the directory to be cut.
Split split(const std::string &path, size_t dir_length = 300) {
  FChar in(path, path.size() + 2), drive(3, '#'), dir(dir_length, '#'), name(300, '#'),
      ext(20, '#');
  Split s;
  s.result = splitpathqq_(in.data(), drive.data(), dir.data(), name.data(), ext.data(), in.len(),
                          drive.len(), dir.len(), name.len(), ext.len());
  s.drive = drive.str();
  s.dir = dir.trimmed();
  s.name = name.trimmed();
  s.ext = ext.trimmed();
  return s;
}

class PathNames : public ::testing::Test {
 protected:
  void SetUp() override {
    kvtest::clear_error_state();
    char real[4096];
    // The temporary directory may itself lie behind a link, and resolved names would then not
    // begin with dir.path().
    ASSERT_NE(realpath(dir.path().c_str(), real), nullptr);
    root = real;
    ASSERT_EQ(mkdir((root + "/sub").c_str(), 0755), 0);
    kvtest::write_file(root + "/sub/file", "x");
    ASSERT_EQ(symlink("sub", (root + "/link").c_str()), 0);
  }
  kvtest::TempDir dir;
  std::string root;  // dir without symbolic links
};

}  // namespace

// The result depends on how much of the name exists. A name that exists is resolved through its
// links. If only the last part is missing, its directory is resolved and the part appended, so
// link/nosuch gives sub/nosuch. If more is missing, an absolute name keeps its text, links
// included, and "." and ".." are removed by text alone: nosuch/./a/../b/. loses a to the ".." and
// ends as nosuch/b.
TEST_F(PathNames, ResolutionOfExistingAndMissingNames) {
  struct Case {
    std::string in, out;
  } cases[] = {
      {root + "/link/file", root + "/sub/file"},
      {root + "/link/", root + "/sub/"},
      {root + "/sub/file/", root + "/sub/file/"},  // a file, then the trailing "/"
      {root + "/nosuch/file", root + "/nosuch/file"},
      {root + "/link/nosuch", root + "/sub/nosuch"},
      {root + "/link/nosuch/x", root + "/link/nosuch/x"},  // absolute: as written
      {root + "/nosuch/./a/../b/.", root + "/nosuch/b"},
      {root + "/nosuch/.hidden/..x", root + "/nosuch/.hidden/..x"},
      {root + "/nosuch/a/b/..", root + "/nosuch/a"},
      {"/kv-nosuch", "/kv-nosuch"},
      {"/kv-nosuch/..", "/"},
      {"/kv-nosuch//..", "/"},  // repeated slashes are one separator
      {root + "/nosuch/a//../b", root + "/nosuch/b"},
      {root + "/nosuch/a/b//..", root + "/nosuch/a"},
      {"/../kv-nosuch/x", "/kv-nosuch/x"},
      {"/", "/"},
  };
  for (const Case &c : cases) EXPECT_EQ(resolve(c.in), c.out) << c.in;
  EXPECT_EQ(resolve("kv-nosuch"), cwd() + "/kv-nosuch");
  // An empty name means the working directory with a slash after it. The expected text assumes the
  // tests do not run in "/", where cwd() + "/" would be "//".
  EXPECT_EQ(resolve(""), cwd() + "/");
}

// A relative name follows its link even when two parts are missing, unlike the absolute
// link/nosuch/x above. Exit codes from 90 up mean the setup failed; the small ones tell which
// check did.
TEST_F(PathNames, RelativeNamesInAChild) {
  const int code = kvtest::child_exit_code([&] {
    if (chdir(root.c_str()) != 0) return 90;
    if (resolve("link/nosuch/file") != root + "/sub/nosuch/file") return 1;
    if (resolve("nosuch/x/../y") != root + "/nosuch/y") return 2;
    if (resolve("./sub/../link/file") != root + "/sub/file") return 3;
    if (chdir("/") != 0) return 91;
    if (resolve("kv-nosuch/x") != "/kv-nosuch/x") return 4;
    if (resolve("../kv-nosuch") != "/kv-nosuch") return 5;
    if (resolve("../kv-nosuch/x") != "/kv-nosuch/x") return 6;  // no "//" after the root
    return 0;
  });
  EXPECT_EQ(code, 0);
}

// Names the kernel walks differently from a component-by-component walk, and
// relative names whose resolvable run ends at each of their prefixes.
TEST_F(PathNames, ResolutionOfSpecialFilesLinksAndPartialRuns) {
  ASSERT_EQ(mkfifo((root + "/sub/fifo").c_str(), 0644), 0);
  ASSERT_EQ(symlink("loop", (root + "/loop").c_str()), 0);
  ASSERT_EQ(symlink("nowhere", (root + "/dangling").c_str()), 0);
  ASSERT_EQ(mkdir((root + "/sub/deep").c_str(), 0755), 0);
  const int code = kvtest::child_exit_code([&] {
    if (chdir(root.c_str()) != 0) return 90;
    struct Case {
      std::string in, out;
    } cases[] = {
        {root + "/link/fifo", root + "/sub/fifo"},  // resolved, never opened
        {"link/fifo", root + "/sub/fifo"},
        {"/dev/null", "/dev/null"},
        {root + "/loop/x", root + "/loop/x"},
        {"loop/x", root + "/loop/x"},             // the loop itself resolves to nothing
        {"dangling/x", root + "/dangling/x"},
        {root + "/dangling", root + "/dangling"},
        {"sub/file/x/y", root + "/sub/file/x/y"},  // a file used as a directory
        {"link/deep/a/b/c", root + "/sub/deep/a/b/c"},
        {"link/deep/a/../b", root + "/sub/deep/b"},
        {"link/nosuch/a/b", root + "/sub/nosuch/a/b"},
        {"nosuch/a/b", root + "/nosuch/a/b"},
        {"link/deep/", root + "/sub/deep/"},
        {"./link//deep/x", root + "/sub/deep/x"},
        {"/proc/self/cwd/link", root + "/sub"},
    };
    int failed = 0;
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i)
      if (resolve(cases[i].in) != cases[i].out) {
        fprintf(stderr, "%s: %s\n", cases[i].in.c_str(), resolve(cases[i].in).c_str());
        failed = 1;
      }
    // A working directory that was removed has no name: relative names
    // cannot be completed, absolute ones still are.
    if (mkdir("gone", 0755) != 0 || chdir("gone") != 0 || rmdir((root + "/gone").c_str()) != 0)
      return 91;
    if (resolve(".") != "" || resolve("x") != "" || resolve("a/b") != "") failed |= 2;
    if (resolve(root + "/link") != root + "/sub") failed |= 4;
    return failed;
  });
  EXPECT_EQ(code, 0);
}

// Unsearchable directories leave the kernel's walk to the component walk.
TEST_F(PathNames, ResolutionThroughAnUnsearchableDirectory) {
  ASSERT_EQ(mkdir((root + "/locked").c_str(), 0755), 0);
  ASSERT_EQ(mkdir((root + "/locked/in").c_str(), 0755), 0);
  ASSERT_EQ(chmod(root.c_str(), 0755), 0);
  ASSERT_EQ(chmod((root + "/locked").c_str(), 0), 0);
  const int code = kvtest::child_exit_code([&] {
    if (chdir(root.c_str()) != 0) return 90;
    if (!kvtest::drop_to_nobody()) return 0;
    int failed = 0;
    if (resolve("locked/in") != root + "/locked/in") failed |= 1;
    if (resolve("locked/in/x") != root + "/locked/in/x") failed |= 2;
    if (resolve(root + "/locked/in/x") != root + "/locked/in/x") failed |= 4;
    return failed;
  });
  chmod((root + "/locked").c_str(), 0755);
  EXPECT_EQ(code, 0);
}

TEST_F(PathNames, OverlongNamesStayWithinTheBuffer) {
  const std::string deep = root + "/nosuch/" + std::string(6000, 'a') + "/b";
  const std::string out = resolve(deep);
  EXPECT_EQ(out.size(), 4096u);
  EXPECT_EQ(out.substr(0, root.size()), root);
  std::string dots = "/";
  // The input grows to 6001 characters, but without its dots it is only about half as long. Just
  // the start is compared.
  for (int i = 0; i < 1500; ++i) dots += "x/./";
  EXPECT_EQ(resolve(dots).substr(0, 4), "/x/x");
  EXPECT_EQ(resolve(std::string(5000, 'r')).size(), 4096u);
}

// Under a working directory whose name is longer than a full name may be, a
// relative name cannot be completed: both routines fail rather than hand
// back the relative text.  The child builds the directory and removes it.
TEST_F(PathNames, RelativeNameUnderAnOverlongWorkingDirectoryFails) {
  const int code = kvtest::child_exit_code([&] {
    // The directories are entered one short step at a time, because a single path of this length
    // would be refused by mkdir and chdir.
    if (chdir(root.c_str()) != 0) return 90;
    const std::string step(200, 'd');
    int depth = 0;
    for (; cwd().size() < 4400 && depth < 40; ++depth)
      if (mkdir(step.c_str(), 0755) != 0 || chdir(step.c_str()) != 0) return 91;
    // One bit per check, so the exit code shows all failures together. The sum is at most 63 and
    // cannot be confused with the setup codes 90 to 92.
    int failed = 0;
    FChar in("x", 4), out(5000, '#');
    errno = 0;
    if (fullpathqq_(in.data(), out.data(), in.len(), out.len()) != 0) failed |= 1;
    if (out.str() != std::string(5000, '#')) failed |= 2;  // left unwritten
    if (errno != ENAMETOOLONG || kvtest::take_recorded() != ENAMETOOLONG) failed |= 4;
    const Split s = split("x.f90");
    if (s.result != 0 || s.dir != "" || s.name != "" || s.ext != "") failed |= 8;
    char buf[4097];
    memset(buf, '#', sizeof buf);
    __kavmor_resolve_unix_path("x", buf);
    // The resolver has no return value to test here; an empty string is its sign of failure.
    if (buf[0] != '\0') failed |= 16;
    // An absolute name is still completed there.
    if (fullpath(root + "/nosuch") != root + "/nosuch") failed |= 32;
    // depth counts the levels really entered, so this climbs back by exactly that many and removes
    // each directory once it is empty.
    for (; depth > 0; --depth)
      if (chdir("..") != 0 || rmdir(step.c_str()) != 0) return 92;
    return failed;
  });
  EXPECT_EQ(code, 0);
}

TEST_F(PathNames, FullpathCompletesAndCuts) {
  EXPECT_EQ(fullpath("kv-nosuch-name"), cwd() + "/kv-nosuch-name");
  EXPECT_EQ(fullpath(""), cwd() + "/");
  EXPECT_EQ(fullpath(root + "/link/file"), root + "/sub/file");
  EXPECT_EQ(fullpath(root + "/nosuch/file"), root + "/nosuch/file");
  if (resolves_to_itself("/usr") && access("/usr/nosuch", F_OK) != 0) {
    EXPECT_EQ(fullpath("/usr/nosuch/file"), "/usr/nosuch/file");
  }
  EXPECT_EQ(kvtest::take_recorded(), 0);

  FChar in(root), out(5, '#');
  // A result that does not fit returns the number of characters stored, here 5, and still records
  // EINVAL. A nonzero count alone therefore does not prove that the name is complete.
  EXPECT_EQ(fullpathqq_(in.data(), out.data(), in.len(), out.len()), 5);
  EXPECT_EQ(out.str(), root.substr(0, 5));
  EXPECT_EQ(kvtest::take_recorded(), EINVAL);

  EXPECT_EQ(fullpathqq_(nullptr, out.data(), 4, out.len()), 0);
  EXPECT_EQ(errno, EINVAL);
  EXPECT_EQ(fullpathqq_(in.data(), nullptr, in.len(), 4), 0);
  EXPECT_EQ(kvtest::take_recorded(), EINVAL);
}

TEST_F(PathNames, SplitIntoDirectoryNameAndExtension) {
  kvtest::write_file(root + "/sub/libm.so.6", "");
  Split s = split(root + "/sub/libm.so.6");
  EXPECT_EQ(s.drive, "   ");
  EXPECT_EQ(s.dir, root + "/sub/");
  EXPECT_EQ(s.name, "libm.so");
  EXPECT_EQ(s.ext, ".6");
  // The 5 is the length of "/sub/", both slashes included.
  EXPECT_EQ(s.result, static_cast<fint4>(root.size() + 5));
  // The same for a system name, when no symbolic link is on its way.
  struct stat st;
  if (resolves_to_itself("/usr/lib") &&
      (lstat("/usr/lib/libm.so.6", &st) != 0 || S_ISREG(st.st_mode))) {
    s = split("/usr/lib/libm.so.6");
    EXPECT_EQ(s.drive + s.dir + "|" + s.name + "|" + s.ext, "   /usr/lib/|libm.so|.6");
    EXPECT_EQ(s.result, 9);
  }

  // The extension starts at the last dot, but a dot at the very start or end of the name does not
  // count: ".profile" and "name." have none.
  struct Case {
    std::string in, name, ext;
  } cases[] = {
      {"/kv-nosuch/.profile", ".profile", ""},
      {"/kv-nosuch/name.", "name.", ""},
      {"/kv-nosuch/a.b.c", "a.b", ".c"},
      {"/kv-nosuch/plain", "plain", ""},
  };
  for (const Case &c : cases) {
    s = split(c.in);
    EXPECT_EQ(s.dir, "/kv-nosuch/") << c.in;
    EXPECT_EQ(s.name, c.name) << c.in;
    EXPECT_EQ(s.ext, c.ext) << c.in;
    EXPECT_EQ(s.result, 11) << c.in;
  }

  s = split("/");
  EXPECT_EQ(s.dir, "/");
  EXPECT_EQ(s.name, "");
  EXPECT_EQ(s.result, 1);
  // A blank path yields empty parts and 0 without recording an error, as the check below shows.
  s = split("   ");
  EXPECT_EQ(s.result, 0);
  EXPECT_EQ(s.dir + s.name + s.ext, "");
  EXPECT_EQ(kvtest::take_recorded(), 0);

  s = split(root + "/sub/file", 4);  // directory cut, length still reported
  EXPECT_EQ(s.dir, root.substr(0, 4));
  EXPECT_EQ(s.name, "file");
  EXPECT_EQ(s.result, static_cast<fint4>(root.size() + 5));
  EXPECT_EQ(kvtest::take_recorded(), EINVAL);
}
