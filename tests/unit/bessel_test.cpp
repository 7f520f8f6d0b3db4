// Bessel functions: the C library's values, and the Y functions' infinity guard.
#include <gtest/gtest.h>
#include <math.h>

#include "kavmor_test.h"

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
    EXPECT_EQ(besy0_(&x4), 0.0f);
    EXPECT_EQ(besy1_(&x4), 0.0f);
    EXPECT_EQ(besyn_(&n, &x4), 0.0f);
    EXPECT_EQ(dbesy0_(&x), 0.0);
    EXPECT_EQ(dbesy1_(&x), 0.0);
    EXPECT_EQ(dbesyn_(&n, &x), 0.0);
  }
  const float inf4 = INFINITY;
  const double inf8 = INFINITY;
  EXPECT_EQ(besj0_(&inf4), static_cast<float>(j0(INFINITY)));
  EXPECT_EQ(dbesj1_(&inf8), j1(INFINITY));
}

}  // namespace
