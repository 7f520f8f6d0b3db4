// SPDX-License-Identifier: MIT
// PXF file operations and the PXF path convention they share.
#include <errno.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <string>

#include "kavmor_test.h"
#include "posix_files_test.h"

using kvtest::FChar;
using kvtest::PxfRecord;

namespace {

// The error state is cleared before each test, so a later check that a PXF routine recorded
// nothing is not upset by an earlier test.
class PxfFile : public ::testing::Test {
 protected:
  void SetUp() override { kvtest::clear_error_state(); }
  kvtest::TempDir dir;
};

// Opens path by the convention and returns the first byte of the file, or
// the IERROR as a negative number.
int first_byte(const std::string &path, fint4 ilen) {
  FChar name(path);
  // The mode matters to open when a file is created, which O_RDONLY alone does not do.
  const fint4 flags = O_RDONLY, mode = 0;
  fint4 fd = -7, ierror = -7;
  pxfopen_(name.data(), &ilen, &flags, &mode, &fd, &ierror, name.len());
  if (ierror != 0) return fd == -1 ? -ierror : -1000;
  char c = 0;
  const ssize_t n = read(fd, &c, 1);
  close(fd);
  return n == 1 ? c : -1000;
}

}  // namespace

TEST_F(PxfFile, PathConventionTakesIlenOrTrimsWhiteSpace) {
  // The two names differ by the four characters ".txt" and the files by their content, so the byte
  // read tells which name the routine built. ILEN of whole - 4 must give 'D', the full name 'T'.
  kvtest::write_file(dir.file("data"), "D");
  kvtest::write_file(dir.file("data.txt"), "T");
  const std::string full = dir.file("data.txt");
  const fint4 whole = static_cast<fint4>(full.size());
  struct Case {
    std::string text;
    fint4 ilen;
    int want;
  } cases[] = {
      {full, whole - 4, 'D'},
      {full, 0, 'T'},
      {full, whole, 'T'},
      {full + "\t \n\r\v\f  ", 0, 'T'},
      {full + std::string("\0xyz", 4), whole + 4, 'T'},  // a NUL ends the name
      {full + " x", 0, -ENOENT},                         // inner blanks stay
      {full + "   ", whole + 2, -ENOENT},
  };
  // A non-zero ILEN is taken literally: with three blanks appended and ILEN at whole + 2, the name
  // keeps two trailing blanks and is not found. With ILEN 0 the same kind of tail is trimmed.
  for (const Case &c : cases)
    EXPECT_EQ(first_byte(c.text, c.ilen), c.want) << '[' << c.text << "] " << c.ilen;
}

TEST_F(PxfFile, BlankAndEmptyNamesReachTheSystem) {
  // Only blanks give a one-blank name, so the system answers ENOENT; the
  // child keeps the runner's directory safe should it succeed.  Where a
  // directory named by one blank exists, the same call enters it, which the
  // empty name could not.
  const std::string cwd = dir.path();
  // Exit codes 1 to 4 name the expectation that failed, codes from 10 up a preparation step that
  // did, and 0 is success.
  EXPECT_EQ(kvtest::child_exit_code([&] {
              FChar blanks("   ");
              const fint4 zero = 0;
              fint4 ierror = -7;
              // The fresh directory holds no entry named by one blank, so the first call has to
              // fail.
              if (chdir(cwd.c_str()) != 0) return 10;
              pxfchdir_(blanks.data(), &zero, &ierror, blanks.len());
              if (ierror != ENOENT) return 1;
              // The hidden length 0 makes the name empty whatever the buffer holds, and the system
              // answers ENOENT for that too.
              pxfchdir_(blanks.data(), &zero, &ierror, 0);
              if (ierror != ENOENT) return 2;
              if (mkdir(" ", 0700) != 0) return 11;
              pxfchdir_(blanks.data(), &zero, &ierror, blanks.len());
              if (ierror != 0) return 3;
              char here[4096];
              if (getcwd(here, sizeof here) == nullptr) return 12;
              const std::string now = here;
              // The current directory must now end in a slash and one blank, which proves that the
              // call entered the new directory and did not merely report success.
              return now.size() >= 2 && now.compare(now.size() - 2, 2, "/ ") == 0 ? 0 : 4;
            }),
            0);
}

TEST_F(PxfFile, BadIlenIsRefusedBeforeTheCall) {
  FChar name(dir.file("made"));
  const fint4 mode = 0755;
  // The two values lie just outside the accepted range of 0 to the length of the name.
  for (fint4 ilen : {-1, static_cast<fint4>(name.len()) + 1}) {
    errno = 0;
    fint4 ierror = -7;
    pxfmkdir_(name.data(), &ilen, &mode, &ierror, name.len());
    EXPECT_EQ(ierror, EINVAL) << ilen;
    EXPECT_EQ(errno, EINVAL);
    // The name must still not exist. A routine that clamped ILEN instead of refusing it would have
    // made the directory.
    EXPECT_NE(access(name.trimmed().c_str(), F_OK), 0);
    // open and creat still give the descriptor -1 of a failure.
    const fint4 flags = O_RDWR | O_CREAT;
    // Starts at 5 so that the -1 below has to come from the routine.
    fint4 fd = 5;
    pxfopen_(name.data(), &ilen, &flags, &mode, &fd, &ierror, name.len());
    EXPECT_EQ(ierror, EINVAL) << ilen;
    EXPECT_EQ(fd, -1) << ilen;
    fd = 5;
    pxfcreat_(name.data(), &ilen, &mode, &fd, &ierror, name.len());
    EXPECT_EQ(ierror, EINVAL) << ilen;
    EXPECT_EQ(fd, -1) << ilen;
    EXPECT_NE(access(name.trimmed().c_str(), F_OK), 0);
  }
  // Either name of a two-name routine: nothing happens.
  kvtest::write_file(dir.file("old"), "x");
  FChar from(dir.file("old")), to(dir.file("new"));
  // "old" and "new" have the same length, so one value is one too long for either name and serves
  // both calls.
  const fint4 zero = 0, bad = static_cast<fint4>(to.len()) + 1;
  fint4 ierror = -7;
  pxfrename_(from.data(), &zero, to.data(), &bad, &ierror, from.len(), to.len());
  EXPECT_EQ(ierror, EINVAL);
  pxflink_(from.data(), &bad, to.data(), &zero, &ierror, from.len(), to.len());
  EXPECT_EQ(ierror, EINVAL);
  // Neither refused call may have moved or linked anything: the old name is still there and the
  // new one is not.
  EXPECT_EQ(access(dir.file("old").c_str(), F_OK), 0);
  EXPECT_NE(access(dir.file("new").c_str(), F_OK), 0);
  // pathconf: refused before the call, the value is not written.
  FChar five("abcde");
  // ILEN 10 is longer than the five characters of the name.
  const fint4 ten = 10, pc = _PC_NAME_MAX;
  fint4 value = 77;
  pxfpathconf_(five.data(), &ten, &pc, &value, &ierror, five.len());
  EXPECT_EQ(ierror, EINVAL);
  EXPECT_EQ(value, 77);
}

// The hidden length is a 32-bit count: 2**32 + n names the same n characters,
// and a length whose low half is negative is an empty name.
TEST_F(PxfFile, HiddenLengthCountsInThirtyTwoBits) {
  const std::string target = dir.path();
  const int code = kvtest::child_exit_code([&] {
    std::string text = target + "  ";
    // For a text of 22 characters this is 4294967296 + 22, whose low 32 bits are 22. Taken as a
    // 64-bit length it would run far past the end of the buffer.
    const fchar_len wide = (fchar_len{1} << 32) + static_cast<fchar_len>(text.size());
    const fint4 zero = 0;
    fint4 ierror = -7;
    if (chdir("/") != 0) return 90;
    pxfchdir_(&text[0], &zero, &ierror, wide);
    char here[4096];
    if (ierror != 0 || getcwd(here, sizeof here) == nullptr) return 1;
    char real[4096];
    // getcwd reports the resolved directory, so the target goes through realpath first; a
    // temporary directory reached through a symbolic link would otherwise look different.
    if (realpath(target.c_str(), real) == nullptr || std::string(here) != real) return 2;
    // The routines that take no ILEN count the same way.
    kvtest::PxfRecord st("stat");
    pxfstat_(&text[0], &zero, st.handle(), &ierror, wide);
    if (ierror != 0) return 3;
    // 0xFFFFFFFF read as a signed 32-bit number is -1, hence the empty name and ENOENT.
    pxfchdir_(&text[0], &zero, &ierror, fchar_len{0xFFFFFFFF});
    if (ierror != ENOENT) return 4;
    return 0;
  });
  EXPECT_EQ(code, 0);
}

TEST_F(PxfFile, OpenAndCreatReportTheDescriptor) {
  FChar missing(dir.file("none"));
  const fint4 zero = 0, rd = O_RDONLY, mode = 0640;
  fint4 fd = 5, ierror = -7;
  pxfopen_(missing.data(), &zero, &rd, &mode, &fd, &ierror, missing.len());
  EXPECT_EQ(fd, -1);
  EXPECT_EQ(ierror, ENOENT);
  // The PXF routines touch errno only.
  EXPECT_EQ(portlib_local_errno, 0);
  EXPECT_EQ(kvtest::take_recorded(), 0);

  // Creates the very name that was missing above, which the exclusive open further down relies on.
  pxfcreat_(missing.data(), &zero, &mode, &fd, &ierror, missing.len());
  ASSERT_EQ(ierror, 0);
  EXPECT_GE(fd, 0);
  EXPECT_EQ(write(fd, "abc", 3), 3);
  close(fd);
  // O_EXCL turns the existing file into an error; with O_CREAT alone this open would succeed.
  const fint4 rw_creat_excl = O_RDWR | O_CREAT | O_EXCL;
  pxfopen_(missing.data(), &zero, &rw_creat_excl, &mode, &fd, &ierror, missing.len());
  EXPECT_EQ(ierror, EEXIST);
  EXPECT_EQ(fd, -1);
}

TEST_F(PxfFile, NameOperationsRoundTrip) {
  const fint4 zero = 0;
  fint4 ierror = -7;
  FChar sub(dir.file("sub"));
  const fint4 dmode = 0750;
  pxfmkdir_(sub.data(), &zero, &dmode, &ierror, sub.len());
  ASSERT_EQ(ierror, 0);
  pxfmkdir_(sub.data(), &zero, &dmode, &ierror, sub.len());
  EXPECT_EQ(ierror, EEXIST);

  kvtest::write_file(dir.file("sub/a"), "a");
  FChar a(dir.file("sub/a")), b(dir.file("sub/b")), c(dir.file("sub/c"));
  // Builds two names for one file in two steps: b is linked to a, then b is renamed to c. From
  // here on b no longer exists.
  pxflink_(a.data(), &zero, b.data(), &zero, &ierror, a.len(), b.len());
  EXPECT_EQ(ierror, 0);
  pxfrename_(b.data(), &zero, c.data(), &zero, &ierror, b.len(), c.len());
  EXPECT_EQ(ierror, 0);
  struct stat st;
  ASSERT_EQ(stat(c.trimmed().c_str(), &st), 0);
  // The rename moves a name without adding one, so the count is 2 for a and c.
  EXPECT_EQ(st.st_nlink, 2u);

  const fint4 fmode = 0604;
  // The mode is set through c and read back through a, which works because both name the same
  // file. The exact comparison is possible because chmod, unlike file creation, ignores the umask.
  pxfchmod_(c.data(), &zero, &fmode, &ierror, c.len());
  EXPECT_EQ(ierror, 0);
  ASSERT_EQ(stat(a.trimmed().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0604u);
  const fint4 uid = static_cast<fint4>(getuid()), gid = static_cast<fint4>(getgid());
  // Giving the file the ids it normally has already needs no privilege, so this also passes for an
  // ordinary user.
  pxfchown_(a.data(), &zero, &uid, &gid, &ierror, a.len());
  EXPECT_EQ(ierror, 0);

  FChar fifo(dir.file("sub/fifo"));
  pxfmkfifo_(fifo.data(), &zero, &fmode, &ierror, fifo.len());
  EXPECT_EQ(ierror, 0);
  ASSERT_EQ(stat(fifo.trimmed().c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));

  // Refused while a, c and fifo are still inside. The loop below removes these three, after which
  // the same call succeeds.
  pxfrmdir_(sub.data(), &zero, &ierror, sub.len());
  EXPECT_EQ(ierror, ENOTEMPTY);
  for (FChar *f : {&a, &c, &fifo}) {
    pxfunlink_(f->data(), &zero, &ierror, f->len());
    EXPECT_EQ(ierror, 0) << f->str();
  }
  // The second unlink of a shows that the first one really took the name away.
  pxfunlink_(a.data(), &zero, &ierror, a.len());
  EXPECT_EQ(ierror, ENOENT);
  pxfrmdir_(sub.data(), &zero, &ierror, sub.len());
  EXPECT_EQ(ierror, 0);
}

TEST_F(PxfFile, AccessReportsTheSystemsAnswer) {
  kvtest::write_file(dir.file("ro"), "x");
  chmod(dir.file("ro").c_str(), 0444);
  // The other user that the child turns into must be able to search the directory; without that,
  // all three answers would be EACCES.
  chmod(dir.path().c_str(), 0755);
  const std::string path = dir.file("ro");
  EXPECT_EQ(kvtest::child_exit_code([&] {
              // Root passes a write check even on a file with mode 0444, so privileges have to be
              // dropped before EACCES can be expected.
              if (!kvtest::drop_to_nobody()) return 10;
              FChar name(path), missing(path + "x");
              const fint4 zero = 0, r = R_OK, w = W_OK, f = F_OK;
              fint4 e1 = -7, e2 = -7, e3 = -7;
              pxfaccess_(name.data(), &zero, &r, &e1, name.len());
              pxfaccess_(name.data(), &zero, &w, &e2, name.len());
              pxfaccess_(missing.data(), &zero, &f, &e3, missing.len());
              return e1 == 0 && e2 == EACCES && e3 == ENOENT ? 0 : 1;
            }),
            0);
}

TEST_F(PxfFile, GetcwdFitsOrCutsWithEtrunc) {
  const std::string cwd = dir.path();
  EXPECT_EQ(kvtest::child_exit_code([&] {
              if (chdir(cwd.c_str()) != 0) return 10;
              char real[4096];
              if (getcwd(real, sizeof real) == nullptr) return 11;
              const std::string name = real;
              const fint4 n = static_cast<fint4>(name.size());
              // The filler '#' shows which characters were written: the longer buffer must end in
              // three blanks, not in what stood there before.
              FChar exact(name.size(), '#'), longer(name.size() + 3, '#'),
                  shorter(name.size() - 1, '#');
              fint4 len = -7, ierror = -7;
              pxfgetcwd_(exact.data(), &len, &ierror, exact.len());
              if (ierror != 0 || len != n || exact.str() != name) return 1;
              pxfgetcwd_(longer.data(), &len, &ierror, longer.len());
              if (ierror != 0 || len != n || longer.str() != name + "   ") return 2;
              errno = 0;
              pxfgetcwd_(shorter.data(), &len, &ierror, shorter.len());
              // A buffer one character short gets the leading n - 1 characters and a length of 0.
              // IERROR is the library's own 129 while errno holds ERANGE, so the two are compared
              // separately.
              if (ierror != 129 || len != 0 || errno != ERANGE) return 3;
              return shorter.str() == name.substr(0, name.size() - 1) ? 0 : 4;
            }),
            0);
}

// A directory name longer than PATH_MAX is still returned whole.
TEST_F(PxfFile, GetcwdBeyondPathMax) {
  const std::string cwd = dir.path();
  EXPECT_EQ(kvtest::child_exit_code([&] {
              if (chdir(cwd.c_str()) != 0) return 10;
              const std::string step(200, 'd');
              int depth = 0;
              // 25 levels of 200 characters plus a slash each give 5025 characters, more than the
              // 4096 of PATH_MAX and well within the 8192 of the buffer. The steps are relative
              // because the full name would be too long for a single call.
              for (; depth < 25; ++depth)
                if (mkdir(step.c_str(), 0700) != 0 || chdir(step.c_str()) != 0) return 11;
              // With a null buffer and size 0, getcwd allocates as much as the name needs, and the
              // caller has to free it.
              char *real = getcwd(nullptr, 0);
              FChar buf(8192);
              fint4 len = -7, ierror = -7;
              pxfgetcwd_(buf.data(), &len, &ierror, buf.len());
              // Computed before the free below, since the comparison still reads real.
              const int rc =
                  real != nullptr && ierror == 0 && len > 4096 && buf.trimmed() == real ? 0 : 1;
              free(real);
              // Goes up one level and then removes the directory just left. depth counts the
              // levels that were made, so the loop ends where it began.
              for (; depth > 0; --depth)  // too deep for the fixture's own clean-up
                if (chdir("..") != 0 || rmdir(step.c_str()) != 0) return 12;
              return rc;
            }),
            0);
}

TEST_F(PxfFile, UmaskReturnsThePreviousMask) {
  // The mask belongs to the whole process; the child keeps the change away from the other tests.
  EXPECT_EQ(kvtest::child_exit_code([] {
              const fint4 m1 = 027, m2 = 077;
              fint4 prev = -7, ierror = -7;
              pxfumask_(&m1, &prev, &ierror);
              if (ierror != 0) return 1;
              // The mask before the first call depends on the environment, so the first value
              // worth checking is the 027 returned here.
              pxfumask_(&m2, &prev, &ierror);
              if (prev != 027) return 2;
              pxfumask_(&m2, &prev, &ierror);
              return prev == 077 && ierror == 0 ? 0 : 3;
            }),
            0);
}

TEST_F(PxfFile, PathconfTellsNoLimitFromFailure) {
  FChar name(dir.path());
  const fint4 zero = 0;
  struct Case {
    fint4 limit;
    fint4 value;
    fint4 ierror;
  } cases[] = {
      {_PC_NAME_MAX, 255, 0},
      {_PC_SYMLINK_MAX, -1, 0},  // no limit: -1 with errno untouched by the system
      {9999, -1, EINVAL},
  };
  for (const Case &c : cases) {
    // -1 is the answer both for no limit and for a failure, and errno alone separates them. Unless
    // the routine clears errno before its call, the EINTR left here would make "no limit" look
    // like an error.
    errno = EINTR;  // a stale value must not turn into the answer
    fint4 value = 77, ierror = -7;
    pxfpathconf_(name.data(), &zero, &c.limit, &value, &ierror, name.len());
    EXPECT_EQ(value, c.value) << c.limit;
    EXPECT_EQ(ierror, c.ierror) << c.limit;
  }
  FChar missing(dir.file("none"));
  const fint4 nm = _PC_NAME_MAX;
  fint4 value = 77, ierror = -7;
  pxfpathconf_(missing.data(), &zero, &nm, &value, &ierror, missing.len());
  EXPECT_EQ(value, -1);
  EXPECT_EQ(ierror, ENOENT);

  // The same questions again by descriptor, which has to make the same distinction between no
  // limit and failure.
  const int fd = open(dir.path().c_str(), O_RDONLY);
  ASSERT_GE(fd, 0);
  const fint4 ifd = fd, bad = -1, sl = _PC_SYMLINK_MAX;
  errno = EINTR;
  pxffpathconf_(&ifd, &nm, &value, &ierror);
  EXPECT_EQ(value, 255);
  EXPECT_EQ(ierror, 0);
  pxffpathconf_(&ifd, &sl, &value, &ierror);
  EXPECT_EQ(value, -1);
  EXPECT_EQ(ierror, 0);
  close(fd);
  pxffpathconf_(&bad, &nm, &value, &ierror);
  EXPECT_EQ(ierror, EBADF);
}

TEST_F(PxfFile, StatFillsTheRecordFromTheSystem) {
  kvtest::write_file(dir.file("abc.dat"), "12345");
  kvtest::write_file(dir.file("my file"), "1234567");
  PxfRecord st("stat");
  // As an ILEN, 2 would cut the path to two characters, so a successful call shows that it is
  // ignored.
  const fint4 two = 2;
  fint4 ierror = -7;
  // ILEN is not used; only trailing blanks are dropped.
  FChar abc(dir.file("abc.dat"), 80);
  pxfstat_(abc.data(), &two, st.handle(), &ierror, abc.len());
  ASSERT_EQ(ierror, 0);
  struct stat sys;
  ASSERT_EQ(stat(dir.file("abc.dat").c_str(), &sys), 0);
  EXPECT_EQ(st.i4("st_mode"), static_cast<fint4>(sys.st_mode));
  EXPECT_EQ(st.i8("st_ino"), static_cast<fint8>(sys.st_ino));
  EXPECT_EQ(st.i8("st_dev"), static_cast<fint8>(sys.st_dev));
  // A file just written has one name, so the link count is known without asking the system.
  EXPECT_EQ(st.i8("st_nlink"), 1);
  EXPECT_EQ(st.i4("st_uid"), static_cast<fint4>(sys.st_uid));
  EXPECT_EQ(st.i4("st_gid"), static_cast<fint4>(sys.st_gid));
  EXPECT_EQ(st.i8("st_size"), 5);
  EXPECT_EQ(st.i8("st_atime"), sys.st_atime);
  EXPECT_EQ(st.i8("st_mtime"), sys.st_mtime);
  EXPECT_EQ(st.i8("st_ctime"), sys.st_ctime);
  const fint4 mode = st.i4("st_mode");
  // A Fortran logical is true as -1 here, not as 1.
  EXPECT_EQ(pxfisreg_(&mode), -1);

  // The blank inside the name is kept and the three at the end are dropped. The size 7 cannot be
  // mistaken for the 5 left in the record by the first file.
  FChar inner(dir.file("my file") + "   ");
  pxfstat_(inner.data(), &two, st.handle(), &ierror, inner.len());
  EXPECT_EQ(ierror, 0);
  EXPECT_EQ(st.i8("st_size"), 7);
  // A failure leaves the record as it was.
  FChar missing(dir.file("none"));
  pxfstat_(missing.data(), &two, st.handle(), &ierror, missing.len());
  EXPECT_EQ(ierror, ENOENT);
  // Still the 7 of the previous success, so the failed call wrote nothing into the record.
  EXPECT_EQ(st.i8("st_size"), 7);

  const int fd = open(dir.path().c_str(), O_RDONLY);
  const fint4 ifd = fd, bad = -1;
  pxffstat_(&ifd, st.handle(), &ierror);
  EXPECT_EQ(ierror, 0);
  const fint4 dmode = st.i4("st_mode");
  EXPECT_EQ(pxfisdir_(&dmode), -1);
  close(fd);
  pxffstat_(&bad, st.handle(), &ierror);
  EXPECT_EQ(ierror, EBADF);
  EXPECT_EQ(pxfisdir_(&dmode), -1);
}

// The record is tested before the name is looked at.
TEST_F(PxfFile, StatAndUtimeRefuseWrongHandles) {
  PxfRecord dirent("dirent"), stat("stat"), utimbuf("utimbuf");
  FChar missing(dir.file("none"));
  const int fd = open(dir.path().c_str(), O_RDONLY);
  const fint4 zero = 0, ifd = fd;
  struct Case {
    const char *what;
    // One handle is given to three routines, each with its own expected answer. The stat and utime
    // calls use a missing file: ENOENT means the handle was accepted and the name was tried.
    fint4 handle, stat_ierror, fstat_ierror, utime_ierror;
  } cases[] = {
      {"handle 0", 0, 127, 127, ENOENT},  // utime: 0 means now, then the name fails
      {"never issued", 999, 127, 127, 127},
      {"dirent record", dirent.value(), 22, 22, 22},
      {"stat record", stat.value(), ENOENT, 0, 22},
      {"utimbuf record", utimbuf.value(), 22, 22, ENOENT},
  };
  for (const Case &c : cases) {
    fint4 ierror = -7;
    errno = 0;
    pxfstat_(missing.data(), &zero, &c.handle, &ierror, missing.len());
    EXPECT_EQ(ierror, c.stat_ierror) << c.what;
    // errno is EINVAL for both kinds of refusal, 127 and 22; the difference between a handle that
    // is not valid and a record of the wrong type shows in IERROR alone.
    EXPECT_EQ(errno, c.stat_ierror == ENOENT ? ENOENT : EINVAL) << c.what;
    // This descriptor is valid, so the stat record gives 0 here where the call by name gave
    // ENOENT.
    pxffstat_(&ifd, &c.handle, &ierror);
    EXPECT_EQ(ierror, c.fstat_ierror) << c.what;
    pxfutime_(missing.data(), &zero, &c.handle, &ierror, missing.len());
    EXPECT_EQ(ierror, c.utime_ierror) << c.what;
  }
  close(fd);
}

TEST_F(PxfFile, StatReadsSizesBeyondInteger4OnlyAsInteger8) {
  const std::string big = dir.file("sparse");
  kvtest::write_file(big, "");
  // Sets the size without writing data. 3 << 30 is 3221225472, above the INTEGER(4) limit of
  // 2147483647.
  ASSERT_EQ(truncate(big.c_str(), 3LL << 30), 0);
  PxfRecord st("stat");
  FChar name(big);
  const fint4 zero = 0;
  fint4 ierror = -7;
  pxfstat_(name.data(), &zero, st.handle(), &ierror, name.len());
  ASSERT_EQ(ierror, 0);
  // The 4-byte read answers 0 with ERANGE instead of a cut value; the 8-byte read of the same
  // field returns the full size.
  EXPECT_EQ(st.i4("st_size", &ierror), 0);
  EXPECT_EQ(ierror, ERANGE);
  EXPECT_EQ(st.i8("st_size", &ierror), 3LL << 30);
  EXPECT_EQ(ierror, 0);
}

// The name ends at the first blank: 'my file' changes the times of 'my'.
TEST_F(PxfFile, UtimeSetsRecordTimesOrNow) {
  kvtest::write_file(dir.file("my"), "");
  kvtest::write_file(dir.file("my file"), "");
  // Kept to show at the end that the file with the longer name was left alone.
  struct stat before;
  ASSERT_EQ(stat(dir.file("my file").c_str(), &before), 0);
  PxfRecord times("utimbuf");
  // Two values far apart, so a swap of access and modification time would be noticed.
  times.set_i8("actime", 1000);
  times.set_i8("modtime", 2000000000);
  FChar name(dir.file("my file"));
  const fint4 ilen = 3;  // not used
  fint4 ierror = -7;
  pxfutime_(name.data(), &ilen, times.handle(), &ierror, name.len());
  ASSERT_EQ(ierror, 0);
  struct stat st;
  ASSERT_EQ(stat(dir.file("my").c_str(), &st), 0);
  EXPECT_EQ(st.st_atime, 1000);
  EXPECT_EQ(st.st_mtime, 2000000000);
  ASSERT_EQ(stat(dir.file("my file").c_str(), &st), 0);
  // Were the whole name used, the modification time here would be 2000000000.
  EXPECT_EQ(st.st_mtime, before.st_mtime);

  const fint4 now = 0;
  // The window is a second wider on both sides because the time stamped on a file may come from a
  // coarser clock than time().
  const time_t t0 = time(nullptr);
  pxfutime_(name.data(), &ilen, &now, &ierror, name.len());
  ASSERT_EQ(ierror, 0);
  ASSERT_EQ(stat(dir.file("my").c_str(), &st), 0);
  EXPECT_GE(st.st_mtime, t0 - 1);
  EXPECT_LE(st.st_mtime, time(nullptr) + 1);
  EXPECT_GE(st.st_atime, t0 - 1);
}

TEST(PxfFileType, ComparesTheWholeTypeField) {
  struct Case {
    // The type sits in the top four of the low 16 bits, mask 0xF000, and must be compared as a
    // whole. The block device 0x6000 contains the bits of both the directory 0x4000 and the
    // character device 0x2000, so testing single bits would report all three.
    fint4 mode;
    flogical dir, chr, blk, reg, fifo;
  } cases[] = {
      {0x41ED, -1, 0, 0, 0, 0},  // directory 755
      {0xA1FF, 0, 0, 0, 0, 0},   // symbolic link
      {0x2000, 0, -1, 0, 0, 0},  // character device is not a block device
      {0x6000, 0, 0, -1, 0, 0},
      {0x81A4, 0, 0, 0, -1, 0},
      {0x1180, 0, 0, 0, 0, -1},
      {0xC000, 0, 0, 0, 0, 0},  // socket
      {static_cast<fint4>(0xFFFF41ED), -1, 0, 0, 0, 0},
  };
  // The last row repeats the directory 0x41ED with the upper half set, which must not change any
  // answer.
  for (const Case &c : cases) {
    EXPECT_EQ(pxfisdir_(&c.mode), c.dir) << std::hex << c.mode;
    EXPECT_EQ(pxfischr_(&c.mode), c.chr) << std::hex << c.mode;
    EXPECT_EQ(pxfisblk_(&c.mode), c.blk) << std::hex << c.mode;
    EXPECT_EQ(pxfisreg_(&c.mode), c.reg) << std::hex << c.mode;
    EXPECT_EQ(pxfisfifo_(&c.mode), c.fifo) << std::hex << c.mode;
  }
}
