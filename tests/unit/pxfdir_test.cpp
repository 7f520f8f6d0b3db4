// SPDX-License-Identifier: MIT
// PXF directory streams and the handles they share with structure records.
#include <errno.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <atomic>
#include <thread>

#include "kavmor_test.h"
#include "posix_files_test.h"

using kvtest::FChar;
using kvtest::PxfRecord;

namespace {

class PxfDir : public ::testing::Test {
 protected:
  void SetUp() override { kvtest::clear_error_state(); }

  fint4 open_dir(const std::string &path, fint4 *ierror, fint4 ilen = 0) {
    FChar name(path);
    fint4 jdir = -7;
    pxfopendir_(name.data(), &ilen, &jdir, ierror, name.len());
    return jdir;
  }

  kvtest::TempDir dir;
};

}  // namespace

TEST_F(PxfDir, ReadsEveryEntryThenEndOfStream) {
  const std::string long_name(255, 'n');
  kvtest::write_file(dir.file("a"), "");
  kvtest::write_file(dir.file(long_name), "");
  PxfRecord dirent("dirent");
  fint4 ierror = -7;
  fint4 jdir = open_dir(dir.path(), &ierror);
  ASSERT_EQ(ierror, 0);
  ASSERT_GT(jdir, 0);
  for (int pass = 0; pass < 2; ++pass) {
    std::set<std::string> names;
    std::string last;
    for (;;) {
      errno = EINTR;  // a stale errno is not a read failure
      pxfreaddir_(&jdir, dirent.handle(), &ierror);
      if (ierror != 0) break;
      last = dirent.str("d_name");
      names.insert(last);
    }
    EXPECT_EQ(ierror, 128);
    EXPECT_EQ(names, (std::set<std::string>{".", "..", "a", long_name}));
    // The end of the stream leaves the record as the last entry left it.
    EXPECT_EQ(dirent.str("d_name"), last);
    errno = ENOENT;
    pxfreaddir_(&jdir, dirent.handle(), &ierror);
    EXPECT_EQ(ierror, 128);
    EXPECT_EQ(dirent.str("d_name"), last);
    pxfrewinddir_(&jdir, &ierror);
    EXPECT_EQ(ierror, 0);
  }
  pxfclosedir_(&jdir, &ierror);
  EXPECT_EQ(ierror, 0);
  EXPECT_EQ(jdir, 0);
  pxfclosedir_(&jdir, &ierror);
  EXPECT_EQ(ierror, 127);
  EXPECT_EQ(jdir, 0);
  // A handle that was never issued is zeroed as well.
  jdir = 4242;
  pxfclosedir_(&jdir, &ierror);
  EXPECT_EQ(ierror, 127);
  EXPECT_EQ(jdir, 0);
  pxfclosedir_(&jdir, &ierror);
  EXPECT_EQ(ierror, 127);
}

TEST_F(PxfDir, OpenFailuresLeaveTheHandleAlone) {
  fint4 ierror = -7;
  EXPECT_EQ(open_dir(dir.file("none"), &ierror), -7);
  EXPECT_EQ(ierror, ENOENT);
  kvtest::write_file(dir.file("file"), "");
  EXPECT_EQ(open_dir(dir.file("file"), &ierror), -7);
  EXPECT_EQ(ierror, ENOTDIR);
  EXPECT_EQ(open_dir(dir.path(), &ierror, 4096), -7);
  EXPECT_EQ(ierror, EINVAL);
  EXPECT_EQ(errno, EINVAL);
  // ILEN cuts the name: '<dir>/file' with ILEN of the directory part.
  const fint4 jdir = open_dir(dir.file("file"), &ierror, static_cast<fint4>(dir.path().size()));
  EXPECT_EQ(ierror, 0);
  fint4 copy = jdir;
  pxfclosedir_(&copy, &ierror);
  EXPECT_EQ(ierror, 0);
}

// Streams and records live in one handle table: each routine refuses the
// other kind instead of reading it as its own.
TEST_F(PxfDir, StreamsAndRecordsAreNotConfused) {
  PxfRecord dirent("dirent"), stat("stat");
  fint4 ierror = -7;
  fint4 jdir = open_dir(dir.path(), &ierror);
  ASSERT_EQ(ierror, 0);
  struct Case {
    const char *what;
    fint4 stream, record, ierror;
  } cases[] = {
      {"record as stream", dirent.value(), dirent.value(), 127},
      {"stream as record", jdir, jdir, 127},
      {"stat record", jdir, stat.value(), 22},
      {"no stream", 0, dirent.value(), 127},
      {"no record", jdir, 0, 127},
      {"freed-looking handle", jdir + 1000, dirent.value(), 127},
  };
  for (const Case &c : cases) {
    errno = 0;
    pxfreaddir_(&c.stream, &c.record, &ierror);
    EXPECT_EQ(ierror, c.ierror) << c.what;
    EXPECT_EQ(errno, EINVAL) << c.what;
  }
  fint4 not_stream = dirent.value();
  pxfrewinddir_(&not_stream, &ierror);
  EXPECT_EQ(ierror, 127);
  // Closing a record's handle zeroes the variable but keeps the record.
  pxfclosedir_(&not_stream, &ierror);
  EXPECT_EQ(ierror, 127);
  EXPECT_EQ(not_stream, 0);
  pxfreaddir_(&jdir, dirent.handle(), &ierror);
  EXPECT_EQ(ierror, 0);
  EXPECT_NE(dirent.str("d_name"), "<error>");
  pxfclosedir_(&jdir, &ierror);
  EXPECT_EQ(ierror, 0);
}

// A stream closed from two threads at once is closed once.
TEST_F(PxfDir, RacingClosesOfOneStreamCloseItOnce) {
  for (int round = 0; round < 300; ++round) {
    fint4 e = -7;
    const fint4 h = open_dir(dir.path(), &e);
    ASSERT_EQ(e, 0);
    fint4 got[2] = {-7, -7};
    std::atomic<bool> go{false};
    std::thread a([h, &got, &go] {
      fint4 v = h;
      while (!go.load()) {
      }
      pxfclosedir_(&v, &got[0]);
    });
    std::thread b([h, &got, &go] {
      fint4 v = h;
      while (!go.load()) {
      }
      pxfclosedir_(&v, &got[1]);
    });
    go = true;
    a.join();
    b.join();
    ASSERT_TRUE((got[0] == 0 && got[1] == 127) || (got[0] == 127 && got[1] == 0))
        << got[0] << " " << got[1];
  }
}
