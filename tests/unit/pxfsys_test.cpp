// SPDX-License-Identifier: MIT
// PXF terminal names, system information, times, sysconf and utilities.
#include <errno.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/times.h>
#include <sys/utsname.h>
#include <time.h>
#include <unistd.h>

#include <string>
#include <thread>
#include <vector>

#include "kavmor_test.h"
#include "posix_system_test.h"

using kvtest::create;
using kvtest::FChar;
using kvtest::Pipe;
using kvtest::Pty;

// Compares the system routines with the C library calls behind them, or with fixed tables of
// expected results. Outputs start at -99 or '#', so a test can tell a value that was written from
// one left alone. Text results report their full length even when the buffer is too short, with
// 129 in ierror and ERANGE in errno. The uname and times routines fill a record made beforehand by
// create(), and the two field helpers read it back by name.
TEST(PxfSys, CtermidFitsOrIsCut) {
  const std::string path = ctermid(nullptr);
  FChar name(20, '#');
  fint4 len = -99, ierror = -99;
  errno = 77;
  pxfctermid_(name.data(), &len, &ierror, name.len());
  EXPECT_EQ(ierror, 0);
  EXPECT_EQ(errno, 77);  // left alone on success
  EXPECT_EQ(len, static_cast<fint4>(path.size()));
  EXPECT_EQ(name.str(), FChar(path, 20).str());

  FChar tiny(3, '#');
  pxfctermid_(tiny.data(), &len, &ierror, tiny.len());
  EXPECT_EQ(ierror, 129);
  EXPECT_EQ(errno, ERANGE);
  EXPECT_EQ(len, static_cast<fint4>(path.size()));
  EXPECT_EQ(tiny.str(), path.substr(0, 3));
}

TEST(PxfSys, TerminalNamesAndTests) {
  Pty pty;
  ASSERT_GE(pty.slave, 0);
  const fint4 slave = pty.slave;
  FChar name(64, '#');
  fint4 len = -99, ierror = -99, tty = -99;
  pxfttyname_(&slave, name.data(), &len, &ierror, name.len());
  EXPECT_EQ(ierror, 0);
  EXPECT_EQ(name.trimmed(), pty.name);
  EXPECT_EQ(len, static_cast<fint4>(pty.name.size()));

  // Five characters cannot hold the name: the buffer gets the first five, while len still reports
  // the whole length.
  FChar tiny(5, '#');
  pxfttyname_(&slave, tiny.data(), &len, &ierror, tiny.len());
  EXPECT_EQ(ierror, 129);
  EXPECT_EQ(errno, ERANGE);
  EXPECT_EQ(tiny.str(), pty.name.substr(0, 5));
  EXPECT_EQ(len, static_cast<fint4>(pty.name.size()));

  pxfisatty_(&slave, &tty, &ierror);
  EXPECT_EQ(tty, 1);
  EXPECT_EQ(ierror, 0);

  Pipe p;
  const fint4 rd = p.fd[0];
  FChar untouched(8, '#');
  // Reset to the sentinel, because the failing call below must leave both the text and the length
  // alone.
  len = -99;
  pxfttyname_(&rd, untouched.data(), &len, &ierror, untouched.len());
  EXPECT_EQ(ierror, ENOTTY);
  EXPECT_EQ(untouched.str(), std::string(8, '#'));
  EXPECT_EQ(len, -99);
  // A pipe is a valid descriptor, so "not a terminal" is an answer of 0 with ierror 0, unlike the
  // ENOTTY from pxfttyname_.
  pxfisatty_(&rd, &tty, &ierror);
  EXPECT_EQ(tty, 0);
  EXPECT_EQ(ierror, 0);
}

TEST(PxfSys, TimeOfDayAndLocalTime) {
  fint4 now = 0, ierror = -99;
  const time_t before = time(nullptr);
  pxftime_(&now, &ierror);
  EXPECT_EQ(ierror, 0);
  EXPECT_GE(now, static_cast<fint4>(before));
  // Allows two seconds for the clock to move on between the two readings.
  EXPECT_LE(now, static_cast<fint4>(before) + 2);
  pxftime_(nullptr, &ierror);
  EXPECT_EQ(ierror, -1);

  // The test runs with TZ=UTC.
  struct Case {
    fint4 secs;
    // Order: second, minute, hour, day, month from 1, full year, weekday with Sunday as 0, day of
    // the year from 1, daylight-saving flag. 1709210096 is 12:34:56 on Thursday 29 February 2024,
    // day 31 + 29 = 60.
    fint4 fields[9];
  } cases[] = {
      {0, {0, 0, 0, 1, 1, 1970, 4, 1, 0}},
      {1709210096, {56, 34, 12, 29, 2, 2024, 4, 60, 0}},
      {-1, {59, 59, 23, 31, 12, 1969, 3, 365, 0}},
  };
  for (const Case &c : cases) {
    // One element more than the routine fills; the tenth must still hold -99 afterwards.
    fint4 fields[10];
    for (fint4 &f : fields) f = -99;
    pxflocaltime_(&c.secs, fields, &ierror);
    EXPECT_EQ(ierror, 0);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(fields[i], c.fields[i]) << c.secs << " field " << i;
    EXPECT_EQ(fields[9], -99);
  }
}

// Each thread converts its own time values, none of them another's: every
// field matches the thread's own conversion (TZ=UTC: gmtime_r's fields).
TEST(PxfSys, LocalTimeFromSixteenThreads) {
  std::vector<int> wrong(16, 0);
  std::vector<std::thread> threads;
  for (size_t n = 0; n < wrong.size(); ++n)
    threads.emplace_back([&wrong, n] {
      for (fint4 i = 0; i < 20000; ++i) {
        const fint4 secs = static_cast<fint4>(n) * 97'000'003 + i * 7'919 - 900'000'000;
        const time_t t = secs;
        struct tm u;
        gmtime_r(&t, &u);
        const fint4 expect[9] = {u.tm_sec,  u.tm_min,         u.tm_hour,
                                 u.tm_mday, u.tm_mon + 1,     u.tm_year + 1900,
                                 u.tm_wday, u.tm_yday + 1,    0};
        fint4 fields[9], ierror = -99;
        pxflocaltime_(&secs, fields, &ierror);
        if (ierror != 0 || memcmp(fields, expect, sizeof expect) != 0) ++wrong[n];
      }
    });
  for (std::thread &t : threads) t.join();
  for (size_t n = 0; n < wrong.size(); ++n) EXPECT_EQ(wrong[n], 0) << "thread " << n;
}

TEST(PxfSys, SysconfTellsNoLimitFromError) {
  fint4 value = -99, ierror = -99;
  const fint4 open_max = _SC_OPEN_MAX;
  pxfsysconf_(&open_max, &value, &ierror);
  EXPECT_EQ(ierror, 0);
  EXPECT_EQ(value, static_cast<fint4>(sysconf(_SC_OPEN_MAX)));

  // An option the system leaves undefined gives -1 without an error: a stale
  // errno must not turn it into one.
  const fint4 streams = _SC_STREAMS;
  errno = ENOENT;
  value = -99;
  pxfsysconf_(&streams, &value, &ierror);
  EXPECT_EQ(ierror, 0);
  EXPECT_EQ(value, -1);

  // A name sysconf does not know is a real error: EINVAL, and value stays as it was.
  const fint4 bogus = -5;
  value = -99;
  pxfsysconf_(&bogus, &value, &ierror);
  EXPECT_EQ(ierror, EINVAL);
  EXPECT_EQ(value, -99);
}

TEST(PxfSys, Lentrim) {
  struct Case {
    std::string text;
    // Trailing blanks are dropped but a tab counts as text, so "ab\t" has length 3. Leading blanks
    // count too, which makes " a " 2 long.
    fint4 length;
  } cases[] = {{"abc   ", 3}, {"      ", 0}, {"", 0}, {"ab\t", 3}, {" a ", 2}};
  for (const Case &c : cases) {
    FChar s(c.text);
    EXPECT_EQ(ipxflentrim_(s.data(), s.len()), c.length) << '[' << c.text << ']';
  }
}

TEST(PxfSys, UcompareIsUnsignedWithWrappingDifference) {
  struct Case {
    // cmp orders a and b as unsigned numbers, so -1 is 4294967295 and ranks above 1. diff is a - b
    // wrapped to 32 bits with its sign dropped: 3 - 10 gives 7, and INT_MAX - INT_MIN wraps to -1,
    // giving 1.
    fint4 a, b, cmp, diff;
  } cases[] = {
      {1, -1, -1, 2}, {-1, 1, 1, 2}, {5, 5, 0, 0}, {10, 3, 1, 7}, {3, 10, -1, 7},
      {0, INT_MIN, -1, INT_MIN},  // the one difference with no positive value
      {INT_MAX, INT_MIN, -1, 1},
  };
  for (const Case &c : cases) {
    fint4 cmp = -99, diff = -99;
    pxfucompare_(&c.a, &c.b, &cmp, &diff);
    EXPECT_EQ(cmp, c.cmp) << c.a << " vs " << c.b;
    EXPECT_EQ(diff, c.diff) << c.a << " vs " << c.b;
  }
}

namespace {

// Returns the first len characters of the field, which drops the padding. A length of zero or
// less, including an unwritten -99, gives an empty string.
std::string str_field(fint4 handle, const char *name) {
  FChar value(80);
  fint4 len = -99, ierror = -99;
  pxfstrget_(&handle, name, value.data(), &len, &ierror, static_cast<fchar_len>(strlen(name)),
             value.len());
  EXPECT_EQ(ierror, 0) << name;
  return value.str().substr(0, len > 0 ? static_cast<size_t>(len) : 0);
}

// A failed read is recorded without stopping the test, and the caller gets -99 if nothing was
// written.
fint8 int8_field(fint4 handle, const char *name) {
  fint8 value = -99;
  fint4 ierror = -99;
  pxfint8get_(&handle, name, &value, &ierror, static_cast<fchar_len>(strlen(name)));
  EXPECT_EQ(ierror, 0) << name;
  return value;
}

}  // namespace

TEST(PxfSys, UnameFillsItsRecord) {
  struct utsname u;
  ASSERT_EQ(uname(&u), 0);
  const fint4 rec = create("utsname");
  fint4 ierror = -99;
  pxfuname_(&rec, &ierror);
  EXPECT_EQ(ierror, 0);
  EXPECT_EQ(str_field(rec, "sysname"), u.sysname);
  // The expected text is cut to 64 characters, here and for version, so a longer system string
  // still compares equal.
  EXPECT_EQ(str_field(rec, "nodename"), std::string(u.nodename).substr(0, 64));
  EXPECT_EQ(str_field(rec, "release"), u.release);
  EXPECT_EQ(str_field(rec, "version"), std::string(u.version).substr(0, 64));
  EXPECT_EQ(str_field(rec, "machine"), u.machine);
}

TEST(PxfSys, TimesFillsItsRecord) {
  const fint4 rec = create("tms");
  fint4 elapsed = -99, ierror = -99;
  struct tms before;
  // Taken before the call under test, so these readings are lower bounds for what the record
  // receives.
  const clock_t start = times(&before);
  pxftimes_(&rec, &elapsed, &ierror);
  EXPECT_EQ(ierror, 0);
  EXPECT_GE(elapsed, static_cast<fint4>(start));
  EXPECT_GE(int8_field(rec, "tms_utime") + int8_field(rec, "tms_stime"),
            static_cast<fint8>(before.tms_utime + before.tms_stime));
  EXPECT_GE(int8_field(rec, "tms_cutime"), 0);
  EXPECT_GE(int8_field(rec, "tms_cstime"), 0);
}

// Handles 0 and 3000 name nothing and give 127, while a live record of the wrong type gives
// EINVAL. errno is EINVAL in both cases.
TEST(PxfSys, UnameAndTimesCheckTheirHandle) {
  const fint4 uts = create("utsname"), tms = create("tms");
  struct Case {
    fint4 handle;
    fint4 ierror;
  } uname_cases[] = {{0, 127}, {3000, 127}, {tms, EINVAL}},
    times_cases[] = {{0, 127}, {3000, 127}, {uts, EINVAL}};
  for (const Case &c : uname_cases) {
    fint4 ierror = -99;
    errno = 0;
    pxfuname_(&c.handle, &ierror);
    EXPECT_EQ(ierror, c.ierror);
    EXPECT_EQ(errno, EINVAL);
  }
  for (const Case &c : times_cases) {
    fint4 ierror = -99, elapsed = -99;
    errno = 0;
    pxftimes_(&c.handle, &elapsed, &ierror);
    EXPECT_EQ(ierror, c.ierror);
    EXPECT_EQ(errno, EINVAL);
    // A refused handle must leave the elapsed time unwritten as well.
    EXPECT_EQ(elapsed, -99);
  }
  // uts was handed to pxftimes_ as a wrong-type record, and its first field must still be empty.
  EXPECT_EQ(str_field(uts, "sysname"), "");
}
