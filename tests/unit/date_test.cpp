// SPDX-License-Identifier: MIT
// The current date and time of day as numbers and texts: fixed instants
// through the clock double, and agreement with the C library on the real clock.
#include <errno.h>
#include <gtest/gtest.h>
#include <string.h>
#include <time.h>

#include <string>

#include "kavmor_test.h"
#include "time_test_util.h"

using kvtest::FChar;

namespace {

// Reads the date and time routines at chosen instants and compares their texts and numbers with
// known answers. Each scenario runs in a child given a time zone and, for fixed instants, a clock
// setting, so neither reaches the next scenario. The helper below gathers the text forms into this
// structure for one comparison point. The last test uses the real clock and takes the C library's
// local time as its reference.
struct Texts {
  std::string date, date4, jdate, jdate4, fdate;
};

// Apart from date_len, each buffer has exactly the length of its text, so a correct result shows
// no padding. The default of 9 selects the form with the month's name; 8 would select the one with
// slashes.
Texts read_texts(size_t date_len = 9) {
  FChar d(date_len), d4(11), j(5), j4(7), f(24);
  date_(d.data(), d.len());
  date4_(d4.data(), d4.len());
  jdate_(j.data(), j.len());
  jdate4_(j4.data(), j4.len());
  fdate_(f.data(), f.len());
  return {d.str(), d4.str(), j.str(), j4.str(), f.str()};
}

}  // namespace

// 2023-12-18 01:00:00.999 UTC is 18 December in both zones (14:00 in Auckland).
TEST(Date, FixedInstantInBothZones) {
  KVTIME_REQUIRE_DOUBLE();
  struct Case {
    const char *zone;
    const char *fdate;
    int hour;
  } cases[] = {{kvtime::kUtc, "Mon Dec 18 01:00:00 2023", 1},
               {kvtime::kAuckland, "Mon Dec 18 14:00:00 2023", 14}};
  for (const Case &c : cases) {
    kvtime::in_child(c.zone, kvtime::at("1702861200.999"), [&] {
      const Texts t = read_texts();
      EXPECT_EQ(t.date, "18-Dec-23");
      EXPECT_EQ(t.date4, "18-Dec-2023");
      // The day of the year counts from 1: 334 days precede December in 2023, and 334 + 18 = 352.
      EXPECT_EQ(t.jdate, "23352");
      EXPECT_EQ(t.jdate4, "2023352");
      EXPECT_EQ(t.fdate, c.fdate);
      EXPECT_EQ(errno, 0);
      EXPECT_EQ(kvtest::take_recorded(), 0);

      fint4 m = 0, d = 0, y = 0, v[3] = {0, 0, 0};
      // The routines differ in the order of their results: month, day, year here, day, month, year
      // in the arrays of idate_ and f_idate4_, and year, month, day from getdat_. The expected
      // lists follow each routine's own order.
      idate1_(&m, &d, &y);
      EXPECT_EQ((std::vector<int>{m, d, y}), (std::vector<int>{12, 18, 23}));
      idate4_(&m, &d, &y);
      EXPECT_EQ((std::vector<int>{m, d, y}), (std::vector<int>{12, 18, 2023}));
      idate_(v);
      EXPECT_EQ((std::vector<int>{v[0], v[1], v[2]}), (std::vector<int>{18, 12, 23}));
      f_idate4_(v);
      EXPECT_EQ((std::vector<int>{v[0], v[1], v[2]}), (std::vector<int>{18, 12, 2023}));
      getdat_(&y, &m, &d);
      EXPECT_EQ((std::vector<int>{y, m, d}), (std::vector<int>{2023, 12, 18}));
      fint2 y2 = 0, m2 = 0, d2 = 0;
      getdati2_(&y2, &m2, &d2);
      EXPECT_EQ((std::vector<int>{y2, m2, d2}), (std::vector<int>{2023, 12, 18}));

      // .999 of a second: hundredths truncate to 99, never carry to the next second.
      fint4 h = -1, mi = -1, s = -1, hs = -1;
      gettim_(&h, &mi, &s, &hs);
      // The variables start at -1, so the expected zeros prove that minutes and seconds were
      // really stored.
      EXPECT_EQ((std::vector<int>{h, mi, s, hs}), (std::vector<int>{c.hour, 0, 0, 99}));
      fint2 h2 = -1, mi2 = -1, s2 = -1, hs2 = -1;
      gettimi2_(&h2, &mi2, &s2, &hs2);
      EXPECT_EQ((std::vector<int>{h2, mi2, s2, hs2}), (std::vector<int>{c.hour, 0, 0, 99}));
    });
  }
}

// date_ changes form at 9 characters: 8 gives 12/18/23 in full, while 7 keeps the slash form and
// loses its last digit. The other routines have a single form and simply cut or pad it. A cut sets
// EINVAL in both errno and the recorder.
TEST(Date, TextFormChosenByLengthAndCutTextsReported) {
  KVTIME_REQUIRE_DOUBLE();
  struct Case {
    void (*routine)(char *, fchar_len);
    size_t len;
    std::string text;
    int err;
  } cases[] = {
      {date_, 8, "12/18/23", 0},      {date_, 9, "18-Dec-23", 0},
      {date_, 12, "18-Dec-23   ", 0}, {date_, 7, "12/18/2", EINVAL},
      {date4_, 13, "18-Dec-2023  ", 0}, {date4_, 9, "18-Dec-20", EINVAL},
      {jdate_, 4, "2335", EINVAL},    {jdate4_, 8, "2023352 ", 0},
      {fdate_, 26, "Mon Dec 18 01:00:00 2023  ", 0}, {fdate_, 10, "Mon Dec 18", EINVAL},
  };
  kvtime::in_child(kvtime::kUtc, kvtime::at("1702861200"), [&] {
    for (const Case &c : cases) {
      // Rows with and without errors alternate, so each must start from a clean state.
      kvtest::clear_error_state();
      FChar out(c.len, '*');
      c.routine(out.data(), out.len());
      EXPECT_EQ(out.str(), c.text);
      EXPECT_EQ(errno, c.err) << c.text;
      EXPECT_EQ(kvtest::take_recorded(), c.err) << c.text;
      EXPECT_EQ(portlib_local_errno, 0);
    }
  });
}

// 96 to 99 stay two digits; every other year is 20yy.
TEST(Date, FourDigitYearRule) {
  KVTIME_REQUIRE_DOUBLE();
  struct Case {
    const char *now;  // 15 June, 06:00 UTC: the same date in both zones
    int year4;
    const char *date4;
    int year2;
  } cases[] = {{"929426400", 99, "15-Jun-99", 99},
               {"961048800", 2000, "15-Jun-2000", 0},
               {"1686808800", 2023, "15-Jun-2023", 23},
               {"3990578400", 96, "15-Jun-96", 96}};
  for (const char *zone : kvtime::kZones) {
    for (const Case &c : cases) {
      kvtime::in_child(zone, kvtime::at(c.now), [&] {
        fint4 m = 0, d = 0, y = 0, v[3] = {0, 0, 0};
        idate4_(&m, &d, &y);
        EXPECT_EQ(y, c.year4);
        f_idate4_(v);
        EXPECT_EQ(v[2], c.year4);
        idate1_(&m, &d, &y);
        EXPECT_EQ(y, c.year2);
        FChar text(11);
        date4_(text.data(), text.len());
        EXPECT_EQ(text.trimmed(), c.date4);
        // Each field of date_ keeps its leading zero (year 2000 is 00).
        char yy[3] = {static_cast<char>('0' + c.year2 / 10), static_cast<char>('0' + c.year2 % 10)};
        FChar slash(8), named(9);
        date_(slash.data(), slash.len());
        date_(named.data(), named.len());
        EXPECT_EQ(slash.str(), std::string("06/15/") + yy);
        EXPECT_EQ(named.str(), std::string("15-Jun-") + yy);
        EXPECT_EQ(errno, 0);
      });
    }
  }
}

// On the real clock every routine agrees with the C library's local time.
TEST(Date, RealClockAgreesWithLocaltime) {
  for (const char *zone : kvtime::kZones) {
    kvtime::in_child(zone, {}, [] {
      // The routines read the clock one after another, so their results are comparable only if
      // they all fall within one second. An attempt that crosses a boundary is thrown away, with
      // five tries in all.
      for (int attempt = 0; attempt < 5; ++attempt) {
        const time_t before = time(nullptr);
        fint4 y, m, d, h, mi, s, hs, v[3];
        getdat_(&y, &m, &d);
        gettim_(&h, &mi, &s, &hs);
        idate_(v);
        FChar slash(8), f(24);
        date_(slash.data(), slash.len());
        fdate_(f.data(), f.len());
        if (time(nullptr) != before) continue;  // crossed a second: read again
        struct tm t;
        localtime_r(&before, &t);
        char expect[32];
        strftime(expect, sizeof expect, "%m/%d/%y", &t);
        EXPECT_EQ(slash.str(), expect);
        // %e pads the day with a blank, matching the fdate_ text, where %d would put a zero.
        strftime(expect, sizeof expect, "%a %b %e %H:%M:%S %Y", &t);
        EXPECT_EQ(f.str(), expect);
        EXPECT_EQ((std::vector<int>{y, m, d}),
                  (std::vector<int>{t.tm_year + 1900, t.tm_mon + 1, t.tm_mday}));
        // tm_year counts from 1900, so 2023 is 123 and the remainder gives 23.
        EXPECT_EQ((std::vector<int>{v[0], v[1], v[2]}),
                  (std::vector<int>{t.tm_mday, t.tm_mon + 1, t.tm_year % 100}));
        EXPECT_EQ((std::vector<int>{h, mi, s}),
                  (std::vector<int>{t.tm_hour, t.tm_min, t.tm_sec}));
        // time() has no fraction to compare with, so only the range of the hundredths can be
        // checked.
        EXPECT_GE(hs, 0);
        EXPECT_LE(hs, 99);
        // Leaves the child's function after one complete comparison; the failure below is reached
        // only when no attempt stayed within a second.
        return;
      }
      ADD_FAILURE() << "the clock kept crossing seconds";
    });
  }
}
