// SPDX-License-Identifier: MIT
// ctime_, gmtime_ and ltime_ on fixed time values, in UTC and in Auckland.
#include <errno.h>
#include <gtest/gtest.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "kavmor_test.h"
#include "time_test_util.h"

using kvtest::FChar;

namespace {

std::vector<int> fields_of(void (*routine)(const fint4 *, fint4 *), fint4 t) {
  fint4 f[9];
  for (fint4 &x : f) x = -99;
  routine(&t, f);
  return std::vector<int>(f, f + 9);
}

}  // namespace

// The time value is INTEGER(4) widened with its sign: -1 and INT32_MIN are
// before the epoch, not far in the future.
TEST(Ctime, TextOfGivenTimeIncludingNewline) {
  struct Case {
    const char *zone;
    fint4 time;
    const char *text;
  } cases[] = {
      {kvtime::kUtc, 0, "Thu Jan  1 00:00:00 1970\n"},
      {kvtime::kUtc, -1, "Wed Dec 31 23:59:59 1969\n"},
      {kvtime::kUtc, INT32_MIN, "Fri Dec 13 20:45:52 1901\n"},
      {kvtime::kAuckland, 0, "Thu Jan  1 13:00:00 1970\n"},
      {kvtime::kAuckland, 1702861200, "Mon Dec 18 14:00:00 2023\n"},
  };
  for (const Case &c : cases) {
    kvtime::in_child(c.zone, {}, [&] {
      FChar exact(25, '*'), wide(30, '*');
      ctime_(exact.data(), exact.len(), &c.time);
      EXPECT_EQ(exact.str(), c.text);
      ctime_(wide.data(), wide.len(), &c.time);
      EXPECT_EQ(wide.str(), std::string(c.text) + "     ");
      EXPECT_EQ(errno, 0);
      EXPECT_EQ(kvtest::take_recorded(), 0);

      // 24 characters hold the visible text; the newline is cut, reported every time.
      for (int i = 0; i < 2; ++i) {
        FChar visible(24, '*');
        ctime_(visible.data(), visible.len(), &c.time);
        EXPECT_EQ(visible.str(), std::string(c.text, 24));
        EXPECT_EQ(errno, EINVAL);
        EXPECT_EQ(kvtest::take_recorded(), EINVAL);
        errno = 0;
      }
      EXPECT_EQ(portlib_local_errno, 0);
    });
  }
}

TEST(Ctime, GmtimeFieldsAreUtcInEveryZone) {
  struct Case {
    fint4 time;
    std::vector<int> fields;  // s, m, h, mday, mon, year-1900, wday, yday from 0, isdst
  } cases[] = {
      {0, {0, 0, 0, 1, 0, 70, 4, 0, 0}},
      {-1, {59, 59, 23, 31, 11, 69, 3, 364, 0}},
      {1702861200, {0, 0, 1, 18, 11, 123, 1, 351, 0}},
      {INT32_MAX, {7, 14, 3, 19, 0, 138, 2, 18, 0}},
  };
  for (const char *zone : kvtime::kZones) {
    kvtime::in_child(zone, {}, [&] {
      for (const Case &c : cases) EXPECT_EQ(fields_of(gmtime_, c.time), c.fields) << c.time;
    });
  }
}

// Local fields, with the day of the year counted from 1.
TEST(Ctime, LtimeFieldsAreLocal) {
  struct Case {
    const char *zone;
    fint4 time;
    std::vector<int> fields;
  } cases[] = {
      {kvtime::kUtc, 0, {0, 0, 0, 1, 0, 70, 4, 1, 0}},
      {kvtime::kUtc, 1702861200, {0, 0, 1, 18, 11, 123, 1, 352, 0}},
      // Summer in Auckland (+13, daylight saving) ...
      {kvtime::kAuckland, 0, {0, 0, 13, 1, 0, 70, 4, 1, 1}},
      // ... and winter (+12): 2024-06-30 13:02:03 UTC is 1 July, 01:02:03.
      {kvtime::kAuckland, 1719752523, {3, 2, 1, 1, 6, 124, 1, 183, 0}},
  };
  for (const Case &c : cases) {
    kvtime::in_child(c.zone, {}, [&] { EXPECT_EQ(fields_of(ltime_, c.time), c.fields); });
  }
}

namespace {

int local_hour_of_epoch() { return fields_of(ltime_, 0)[2]; }

void set_by_library(const char *assignment) {
  FChar a(assignment, strlen(assignment) + 3);
  ASSERT_EQ(setenvqq_(a.data(), a.len()), 1) << assignment;
}

}  // namespace

// The zone rules are read again whenever TZ changes, whatever made the
// change, and only the environment's TZ decides: a tzset made elsewhere
// under another TZ does not stick.
TEST(Ctime, LocalTimeFollowsEveryChangeOfTz) {
  kvtest::expect_in_child([] {
    unsetenv("TZ");
    const int system = local_hour_of_epoch();
    struct Step {
      const char *what;
      std::function<void()> change;
      int hour;  // -1: the system zone's
    } steps[] = {
        {"setenv", [] { setenv("TZ", "EST5", 1); }, 19},
        {"setenv again", [] { setenv("TZ", "JST-9", 1); }, 9},
        {"putenv", [] { static char text[] = "TZ=EST5"; putenv(text); }, 19},
        {"unsetenv", [] { unsetenv("TZ"); }, -1},
        {"setenvqq", [] { set_by_library("TZ=JST-9"); }, 9},
        {"setenvqq removing", [] { set_by_library("TZ="); }, -1},
        {"another variable", [] { setenv("TZ", "EST5", 1); setenv("KAVMOR_OTHER", "1", 1); }, 19},
        // packtimeqq_'s mktime reads TZ=JST-9; the removal after it still counts.
        {"set, pack, unset",
         [] {
           setenv("TZ", "JST-9", 1);
           fint4 packed;
           const fint2 y = 2023, mo = 12, d = 18, h = 0, mi = 0, s = 0;
           packtimeqq_(&packed, &y, &mo, &d, &h, &mi, &s);
           unsetenv("TZ");
         },
         -1},
        {"tzset elsewhere",
         [] {
           setenv("TZ", "JST-9", 1);
           local_hour_of_epoch();
           setenv("TZ", "EST5", 1);
           tzset();
           setenv("TZ", "JST-9", 1);  // the C library reuses the earlier entry
         },
         9},
        {"cleared", [] { clearenv(); }, -1},
        {"set after clearing", [] { setenv("TZ", "EST5", 1); }, 19},
    };
    for (const Step &s : steps) {
      s.change();
      EXPECT_EQ(local_hour_of_epoch(), s.hour < 0 ? system : s.hour) << s.what;
      EXPECT_EQ(local_hour_of_epoch(), s.hour < 0 ? system : s.hour) << s.what << ", twice";
    }
    FChar text(25);
    const fint4 epoch = 0;
    ctime_(text.data(), text.len(), &epoch);
    EXPECT_EQ(text.str(), "Wed Dec 31 19:00:00 1969\n");
    setenv("TZ", "JST-9", 1);
    ctime_(text.data(), text.len(), &epoch);
    EXPECT_EQ(text.str(), "Thu Jan  1 09:00:00 1970\n");
  });
}

// Two zones with the same names (EST/EDT) and offsets that part in 1980: the
// rule string starts daylight saving on the second Sunday of March, New
// York's file on the last Sunday of April.  Whatever read the other zone's
// rules in between, with setenv handing back the very entry it stored
// before, each routine answers for the TZ of the moment.
TEST(Ctime, SameNamedZonesReadByOthersInBetween) {
  constexpr const char *kRule = "EST5EDT,M3.2.0,M11.1.0";
  constexpr const char *kFile = "America/New_York";
  if (access("/usr/share/zoneinfo/America/New_York", R_OK) != 0) GTEST_SKIP() << "no tzdata";
  static const fint4 april_1980 = 323438400;  // 1980-04-01 12:00 UTC
  struct Routine {
    const char *what;
    int (*hour)();
  } routines[] = {
      {"ltime_", [] { return fields_of(ltime_, april_1980)[2]; }},
      {"unpacktimeqq_",
       [] {
         fint4 packed = april_1980;
         fint2 y, mo, d, h = -1, mi, sec;
         unpacktimeqq_(&packed, &y, &mo, &d, &h, &mi, &sec);
         return static_cast<int>(h);
       }},
      {"pxflocaltime_",
       [] {
         fint4 f[9] = {}, e = -7;
         pxflocaltime_(&april_1980, f, &e);
         return f[2];
       }},
      {"ctime_",
       [] {
         FChar text(25);
         ctime_(text.data(), text.len(), &april_1980);
         return atoi(text.str().substr(11, 2).c_str());
       }},
  };
  struct Reader {
    const char *what;
    void (*read)();
  } readers[] = {
      {"localtime", [] { const time_t t = april_1980; localtime(&t); }},
      {"mktime", [] { struct tm tm = {}; tm.tm_year = 80; tm.tm_mday = 1; mktime(&tm); }},
      {"tzset", [] { tzset(); }},
  };
  kvtest::expect_in_child([&] {
    for (const Reader &r : readers)
      for (const Routine &f : routines)
        for (const char *zone : {kRule, kFile, kRule}) {
          const char *other = zone == kRule ? kFile : kRule;
          const int hour = zone == kRule ? 8 : 7;
          setenv("TZ", zone, 1);
          EXPECT_EQ(f.hour(), hour) << f.what << " under " << zone;
          setenv("TZ", other, 1);
          r.read();  // the other zone's rules, read by someone else
          setenv("TZ", zone, 1);  // the very entry stored before
          EXPECT_EQ(f.hour(), hour) << f.what << " under " << zone << " after " << r.what;
        }
  });
}

// The first calls after a change race to read the rules; every thread sees them.
TEST(Ctime, LocalTimeOnManyThreads) {
  kvtest::expect_in_child([] {
    setenv("TZ", "JST-9", 1);
    std::vector<int> wrong(8, 0);
    std::vector<std::thread> threads;
    for (size_t t = 0; t < wrong.size(); ++t)
      threads.emplace_back([&wrong, t] {
        for (int i = 0; i < 20000; ++i) {
          fint4 f[9];
          const fint4 epoch = 0;
          ltime_(&epoch, f);
          if (f[2] != 9) ++wrong[t];
        }
      });
    for (std::thread &th : threads) th.join();
    for (size_t t = 0; t < wrong.size(); ++t) EXPECT_EQ(wrong[t], 0) << t;
  });
}
