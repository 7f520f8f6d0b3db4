// SPDX-License-Identifier: MIT
// The clock setters.  The machine's clock is never touched: refusals come from
// the kernel in a child that gave up root, successes are recorded by the
// preloaded clock double.
#include <errno.h>
#include <gtest/gtest.h>
#include <stdio.h>

#include <functional>
#include <string>

#include "kavmor_test.h"
#include "time_test_util.h"

namespace {

using Setter = std::function<flogical()>;

struct Named {
  const char *name;
  Setter call;
};

const Named kSetters[] = {
    {"setdat_", [] { fint4 y = 123, m = 11, d = 18; return setdat_(&y, &m, &d); }},
    {"setdati2_", [] { fint2 y = 123, m = 11, d = 18; return setdati2_(&y, &m, &d); }},
    {"settim_", [] { fint4 h = 7, m = 8, s = 9; return settim_(&h, &m, &s); }},
    {"settimi2_", [] { fint2 h = -1, m = 0, s = 0; return settimi2_(&h, &m, &s); }},
};

}  // namespace

TEST(SetClock, RefusedForAnOrdinaryCaller) {
  for (const Named &s : kSetters) {
    const int code = kvtest::child_exit_code([&] {
      if (!kvtest::drop_to_nobody()) return 10;
      kvtest::clear_error_state();
      portlib_local_errno = 77;
      if (s.call() != 0) return 11;
      if (errno != EPERM) return 12;
      if (kvtest::take_recorded() != EPERM) return 13;
      return portlib_local_errno == 77 ? 0 : 14;
    });
    EXPECT_EQ(code, 0) << s.name;
  }
}

// Now is 2024-07-01 10:20:30 UTC (22:20:30 in Auckland, winter).  setdat_ takes
// years since 1900 and months from 0; the other fields, daylight-saving flag
// included, stay those of now, so 18 December in Auckland is read as standard time.
TEST(SetClock, SetsTheComputedTime) {
  KVTIME_REQUIRE_DOUBLE();
  struct Case {
    const char *zone;
    long long setdat, settim, settimi2;
  } cases[] = {{kvtime::kUtc, 1702894830, 1719817689, 1719788400},
               {kvtime::kAuckland, 1702894830, 1719774489, 1719745200}};
  kvtest::TempDir dir;
  const std::string record = dir.file("clock");
  for (const Case &c : cases) {
    const long long expect[] = {c.setdat, c.setdat, c.settim, c.settimi2};
    for (int i = 0; i < 4; ++i) {
      remove(record.c_str());
      kvtime::in_child(c.zone, {{"KAVMOR_TEST_NOW", "1719829230.75"},
                                {"KAVMOR_TEST_CLOCK_RECORD", record}},
                       [&] {
                         if (!kvtime::clock_double_active()) abort();  // never the real clock
                         errno = 5;
                         EXPECT_EQ(kSetters[i].call(), 1);
                         if (i < 2) {
                           EXPECT_EQ(errno, 0);  // the date setters clear errno
                         }
                         EXPECT_EQ(kvtest::take_recorded(), 0);
                       });
      FILE *f = fopen(record.c_str(), "r");
      ASSERT_NE(f, nullptr) << kSetters[i].name;
      int clock = -1;
      long long seconds = 0;
      long nanoseconds = -1;
      EXPECT_EQ(fscanf(f, "%d %lld %ld", &clock, &seconds, &nanoseconds), 3);
      fclose(f);
      EXPECT_EQ(clock, 0) << kSetters[i].name;  // CLOCK_REALTIME
      EXPECT_EQ(seconds, expect[i]) << kSetters[i].name << " in " << c.zone;
      EXPECT_EQ(nanoseconds, 0) << kSetters[i].name;
    }
  }
}
