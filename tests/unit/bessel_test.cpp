// SPDX-License-Identifier: MIT
// Bessel functions: the C library's values, and the Y functions' infinity guard.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <math.h>

#include "kavmor_test.h"

// The C library's y0, y1 and yn, seen through counting stand-ins: this
// program's definitions are the ones the library's calls reach.
static int y_calls = 0;

template <class F>
static F next_definition(const char *name) {
  return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

extern "C" double y0(double x) noexcept {
  static const auto f = next_definition<double (*)(double)>("y0");
  ++y_calls;
  return f(x);
}
extern "C" double y1(double x) noexcept {
  static const auto f = next_definition<double (*)(double)>("y1");
  ++y_calls;
  return f(x);
}
extern "C" double yn(int n, double x) noexcept {
  static const auto f = next_definition<double (*)(int, double)>("yn");
  ++y_calls;
  return f(n, x);
}

namespace {

TEST(Bessel, AgreeWithTheMathLibrary) {
  const fint4 n = 3;
  for (double x : {0.25, 1.0, 2.5, 17.0, -4.0}) {
    const float x4 = static_cast<float>(x);
    EXPECT_EQ(besj0_(&x4), static_cast<float>(j0(x4)));
    EXPECT_EQ(besj1_(&x4), static_cast<float>(j1(x4)));
    EXPECT_EQ(besjn_(&n, &x4), static_cast<float>(jn(3, x4)));
    EXPECT_EQ(dbesj0_(&x), j0(x));
    EXPECT_EQ(dbesj1_(&x), j1(x));
    EXPECT_EQ(dbesjn_(&n, &x), jn(3, x));
    if (x > 0) {
      EXPECT_EQ(besy0_(&x4), static_cast<float>(y0(x4)));
      EXPECT_EQ(besy1_(&x4), static_cast<float>(y1(x4)));
      EXPECT_EQ(besyn_(&n, &x4), static_cast<float>(yn(3, x4)));
      EXPECT_EQ(dbesy0_(&x), y0(x));
      EXPECT_EQ(dbesy1_(&x), y1(x));
      EXPECT_EQ(dbesyn_(&n, &x), yn(3, x));
    } else {
      EXPECT_TRUE(isnan(besy0_(&x4)));  // passed on: the domain error is the C library's
      EXPECT_TRUE(isnan(dbesyn_(&n, &x)));
    }
  }
}

TEST(Bessel, InfiniteArguments) {
  const fint4 n = 2;
  for (double x : {INFINITY, -INFINITY}) {
    const float x4 = static_cast<float>(x);
    y_calls = 0;
    EXPECT_EQ(besy0_(&x4), 0.0f);
    EXPECT_EQ(besy1_(&x4), 0.0f);
    EXPECT_EQ(besyn_(&n, &x4), 0.0f);
    EXPECT_EQ(dbesy0_(&x), 0.0);
    EXPECT_EQ(dbesy1_(&x), 0.0);
    EXPECT_EQ(dbesyn_(&n, &x), 0.0);
    EXPECT_EQ(y_calls, 0) << x;  // answered without the C library
  }
  const float two4 = 2.0f;
  const double two8 = 2.0;
  y_calls = 0;
  besy0_(&two4), besy1_(&two4), besyn_(&n, &two4);
  dbesy0_(&two8), dbesy1_(&two8), dbesyn_(&n, &two8);
  EXPECT_EQ(y_calls, 6);  // finite arguments do reach it

  const float inf4 = INFINITY;
  const double inf8 = INFINITY;
  EXPECT_EQ(besj0_(&inf4), 0.0f);
  EXPECT_EQ(besj0_(&inf4), static_cast<float>(j0(INFINITY)));
  EXPECT_EQ(dbesj1_(&inf8), j1(INFINITY));
}

}  // namespace
