// SPDX-License-Identifier: MIT
// Helpers of the time suites: zones to run in, and forked children that carry
// their own TZ and clock-double settings (tests/support/time_clock_double.cpp).
#pragma once

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "kavmor_test.h"

namespace kvtime {

constexpr const char *kUtc = "UTC";
// Twelve hours from UTC, with daylight saving across the new year.
constexpr const char *kAuckland = "NZST-12NZDT,M9.5.0,M4.1.0/3";
constexpr const char *kZones[] = {kUtc, kAuckland};

using Env = std::vector<std::pair<std::string, std::string>>;

// Runs body in a forked child with TZ=zone and env set there; the child's
// failed expectations are printed by it and fail the calling test.
inline void in_child(const char *zone, const Env &env, const std::function<void()> &body) {
  const int code = kvtest::child_exit_code([&] {
    setenv("TZ", zone, 1);
    for (const auto &kv : env) setenv(kv.first.c_str(), kv.second.c_str(), 1);
    tzset();
    kvtest::clear_error_state();
    body();
    const bool failed = ::testing::Test::HasFailure();
    fflush(nullptr);
    return failed ? 1 : 0;
  });
  EXPECT_EQ(code, 0) << "in the child running under TZ=" << zone;
}

// True when the preloaded clock double, not the C library, answers
// clock_settime: the only condition under which a setter may be called as root.
inline bool clock_double_active() {
  Dl_info info;
  void *f = dlsym(RTLD_DEFAULT, "clock_settime");
  return f != nullptr && dladdr(f, &info) != 0 && info.dli_fname != nullptr &&
         std::string(info.dli_fname).find("kavmor_time_clock_double") != std::string::npos;
}

#define KVTIME_REQUIRE_DOUBLE() \
  ASSERT_TRUE(kvtime::clock_double_active()) << "run through ctest: the clock double is not preloaded"

// The clock double's pinned wall clock.
inline Env at(const std::string &now) { return {{"KAVMOR_TEST_NOW", now}}; }

}  // namespace kvtime
