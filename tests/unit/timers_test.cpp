// SPDX-License-Identifier: MIT
// Timers.  Wall-clock routines run on the clock double's pinned clock; the
// processor-time routines run in fresh children, so each starts with its
// processor count and snapshot slots unset.
#include <errno.h>
#include <gtest/gtest.h>
#include <math.h>
#include <time.h>
#include <unistd.h>

#include <string>

#include "kavmor_test.h"
#include "time_test_util.h"

using kvtest::FChar;

namespace {

// Spends about `seconds` of processor time in user code.
void burn(double seconds) {
  const clock_t end = clock() + static_cast<clock_t>(seconds * CLOCKS_PER_SEC);
  volatile double x = 1.0;
  while (clock() < end) {
    for (int i = 0; i < 10000; ++i) x = x * 1.0000001 + 1e-9;
  }
}

}  // namespace

// Seconds since local midnight less the base, across midnight by adding a day.
TEST(Timers, SecndsArithmetic) {
  KVTIME_REQUIRE_DOUBLE();
  struct Zone {
    const char *zone, *one_am, *before_midnight, *after_midnight;
  } zones[] = {{kvtime::kUtc, "1719795600.5", "1719791999.5", "1719792000.5"},
               {kvtime::kAuckland, "1719752400.5", "1719748799.5", "1719748800.5"}};
  for (const Zone &z : zones) {
    kvtime::in_child(z.zone, {}, [&] {
      auto at = [](const char *now, freal4 base) {
        setenv("KAVMOR_TEST_NOW", now, 1);
        const freal4 a = secnds_(&base);
        EXPECT_EQ(fortran_f_secnds(&base), a) << now;
        return a;
      };
      EXPECT_EQ(at(z.one_am, 0.0f), 3600.5f);
      EXPECT_EQ(at(z.one_am, 600.0f), 3000.5f);
      const freal4 base = at(z.before_midnight, 0.0f);
      EXPECT_EQ(base, 86399.5f);
      EXPECT_EQ(at(z.after_midnight, base), 1.0f);
      EXPECT_EQ(at(z.one_am, 100000.0f), 0.0f);  // further back than a day: never negative
      EXPECT_EQ(at("fail", 0.0f), 0.0f);         // the clock could not be read
    });
  }
}

TEST(Timers, WallClockNumbers) {
  KVTIME_REQUIRE_DOUBLE();
  kvtime::in_child(kvtime::kAuckland, kvtime::at("1702861200.123456"), [] {
    EXPECT_EQ(rtc_(), 1702861200.0);
    freal8 us = 0.0;
    clockx_(&us);
    EXPECT_EQ(us, 1702861200123456.0);
    fint4 v[2] = {-1, -1}, status = -2;
    EXPECT_EQ(gettimeofday_(v, &status), 0);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(v[0], 1702861200);
    EXPECT_EQ(v[1], 123456);

    setenv("KAVMOR_TEST_NOW", "4294967301.5", 1);  // 2^32 + 5: the seconds are cut to 32 bits
    EXPECT_EQ(gettimeofday_(v, &status), 0);
    EXPECT_EQ(v[0], 5);
    EXPECT_EQ(v[1], 500000);

    setenv("KAVMOR_TEST_NOW", "fail", 1);
    EXPECT_EQ(gettimeofday_(v, &status), -1);
    EXPECT_EQ(status, -1);
    EXPECT_EQ(v[0], 0);
    EXPECT_EQ(v[1], 0);
    EXPECT_EQ(kvtest::take_recorded(), 0);  // no error state of its own
  });
}

TEST(Timers, TimefCountsWholeSecondsFromTheFirstCall) {
  KVTIME_REQUIRE_DOUBLE();
  kvtime::in_child(kvtime::kUtc, kvtime::at("1702861200.9"), [] {
    EXPECT_EQ(timef_(), 0.0);
    setenv("KAVMOR_TEST_NOW", "1702861205.1", 1);
    EXPECT_EQ(timef_(), 5.0);
    setenv("KAVMOR_TEST_NOW", "1702861265.99", 1);
    EXPECT_EQ(timef_(), 65.0);
  });
}

TEST(Timers, ClockAndTime2Texts) {
  KVTIME_REQUIRE_DOUBLE();
  struct Zone {
    const char *zone, *now;  // both 01:02:03 local
  } zones[] = {{kvtime::kUtc, "1719795723.9"}, {kvtime::kAuckland, "1719752523.9"}};
  struct Case {
    size_t len;
    const char *text;
    int err;
  } cases[] = {{8, "01:02:03", 0}, {10, "01:02:03  ", 0}, {7, "01:02:0", EINVAL}};
  for (const Zone &z : zones) {
    kvtime::in_child(z.zone, kvtime::at(z.now), [&] {
      for (auto routine : {clock_, time2_}) {
        for (const Case &c : cases) {
          kvtest::clear_error_state();
          FChar out(c.len, '*');
          routine(out.data(), out.len());
          EXPECT_EQ(out.str(), c.text);
          EXPECT_EQ(errno, c.err);
          EXPECT_EQ(kvtest::take_recorded(), c.err);
        }
      }
    });
  }
}

// On the real clock the wall-clock routines agree within the same second.
TEST(Timers, RealClockRoutinesAgree) {
  for (int attempt = 0; attempt < 5; ++attempt) {
    const time_t before = time(nullptr);
    const freal8 r = rtc_();
    freal8 us = 0.0;
    clockx_(&us);
    fint4 v[2], status;
    gettimeofday_(v, &status);
    if (time(nullptr) != before) continue;
    EXPECT_EQ(r, static_cast<double>(before));
    EXPECT_EQ(floor(us / 1.0E6), static_cast<double>(before));
    EXPECT_EQ(v[0], static_cast<fint4>(before));
    EXPECT_GE(v[1], 0);
    EXPECT_LT(v[1], 1000000);
    const freal8 d1 = dclock_(), d2 = dclock_();
    EXPECT_GE(d1, 0.0);
    EXPECT_LE(d1, d2);
    EXPECT_LT(d2, 3600.0);  // this process started moments ago
    return;
  }
  ADD_FAILURE() << "the clock kept crossing seconds";
}

// Two or more processors: clock() for dtime_, user time only for etime_,
// nothing in parts(2).
TEST(Timers, ProcessorTimeOnAMultiprocessor) {
  KVTIME_REQUIRE_DOUBLE();
  kvtime::in_child(kvtime::kUtc, {{"KAVMOR_TEST_NCPUS", "4"}}, [] {
    burn(0.05);
    freal4 e[2] = {-1, -1}, d[2] = {-1, -1};
    const freal4 total = etime_(e);
    EXPECT_EQ(e[1], 0.0f);
    EXPECT_EQ(total, e[0]);
    EXPECT_GE(e[0], 0.03f);
    // The first call measures from the start of the process.
    EXPECT_NEAR(dtime_(d), e[0], 0.03f);
    EXPECT_EQ(d[1], 0.0f);
    // Right after: nearly nothing, in either part.
    EXPECT_LT(dtime_(d), 0.01f);
    EXPECT_GE(d[0], 0.0f);
    EXPECT_LT(d[0], 0.01f);
    EXPECT_EQ(d[1], 0.0f);
    // dtimer8_ measures from the previous dtime_, through the shared slots.
    burn(0.05);
    freal8 d8[2] = {-1, -1};
    const freal8 t8 = dtimer8_(d8);
    EXPECT_NEAR(t8, 0.05, 0.03);
    EXPECT_EQ(d8[1], 0.0);
    EXPECT_EQ(t8, d8[0] + d8[1]);
    EXPECT_LT(dtime_(d), 0.01f);
  });
}

// One processor: times(), user and system parts in whole clock ticks.
TEST(Timers, ProcessorTimeOnOneProcessor) {
  KVTIME_REQUIRE_DOUBLE();
  kvtime::in_child(kvtime::kUtc, {{"KAVMOR_TEST_NCPUS", "1"}}, [] {
    const double tick = static_cast<double>(sysconf(_SC_CLK_TCK));
    auto whole_ticks = [tick](double seconds) {
      return fabs(seconds * tick - nearbyint(seconds * tick)) < 1e-3;
    };
    burn(0.1);
    freal4 e[2] = {-1, -1}, d[2] = {-1, -1};
    const freal4 total = etime_(e);
    EXPECT_EQ(total, e[0] + e[1]);
    EXPECT_GE(total, 0.05f);
    EXPECT_GE(e[1], 0.0f);
    EXPECT_TRUE(whole_ticks(e[0]) && whole_ticks(e[1])) << e[0] << ' ' << e[1];
    // The first call measures from the start of the process (a tick may pass).
    EXPECT_NEAR(dtime_(d), total, 0.03f);
    EXPECT_NEAR(d[0], e[0], 0.011f);
    EXPECT_NEAR(d[1], e[1], 0.011f);
    // Right after: at most a tick in either part.
    dtime_(d);
    for (const freal4 part : d) {
      EXPECT_GE(part, 0.0f);
      EXPECT_LE(part * tick, 1.001) << part;
    }
    burn(0.1);
    freal8 d8[2];
    EXPECT_NEAR(dtimer8_(d8), 0.1, 0.05);
    EXPECT_TRUE(whole_ticks(d8[0]) && whole_ticks(d8[1])) << d8[0] << ' ' << d8[1];
  });
}
