// SPDX-License-Identifier: MIT
// Positive differences, jabs_, jmod_ and inmax_.
#include <gtest/gtest.h>
#include <math.h>

#include "kavmor_test.h"

namespace {

// Checks positive difference, absolute value, remainder and largest integer, mostly at the edges
// of each type. Every table row is passed by address and compared exactly, and a NaN in either
// argument must come through.
TEST(Dim, RealDifferences) {
  struct Case {
    double x, y, result;
  };
  for (const Case &c : {Case{3, 1, 2}, Case{1, 3, 0}, Case{-1, -1, 0}, Case{2.5, -0.5, 3}}) {
    const float x = static_cast<float>(c.x), y = static_cast<float>(c.y);
    EXPECT_EQ(dim_(&x, &y), static_cast<float>(c.result));
    EXPECT_EQ(ddim_(&c.x, &c.y), c.result);
  }
  const double nan = NAN, one = 1;
  EXPECT_TRUE(isnan(ddim_(&nan, &one)));
  EXPECT_TRUE(isnan(ddim_(&one, &nan)));
  const float nan4 = NAN, one4 = 1;
  EXPECT_TRUE(isnan(dim_(&one4, &nan4)));
}

TEST(Dim, IntegerDifferencesWrapDifferently) {
  struct Case2 {
    fint2 a, b, result;
  };
  for (const Case2 &c : {Case2{7, 5, 2}, Case2{5, 7, 0}, Case2{32767, -1, -32768},
                         Case2{-32768, 1, 0}}) {
    EXPECT_EQ(iidim_(&c.a, &c.b), c.result) << c.a << " " << c.b;
  }
  struct Case4 {
    fint4 a, b, result;
  };
  // Here the 32-bit difference wraps first and its sign then decides: 2147483647 - (-1) turns
  // negative and gives 0, while INT32_MIN - 1 wraps to 2147483647 and is returned. The 16-bit
  // routine decides before wrapping, so 32767 - (-1) gives -32768.
  for (const Case4 &c : {Case4{7, 5, 2}, Case4{5, 7, 0}, Case4{2147483647, -1, 0},
                         Case4{-2147483647 - 1, 1, 2147483647}}) {
    EXPECT_EQ(jdim_(&c.a, &c.b), c.result) << c.a << " " << c.b;
  }
}

TEST(Dim, AbsModMax) {
  for (fint4 i : {5, -5, 0, INT32_MIN, INT32_MAX})
    EXPECT_EQ(jabs_(&i), i == INT32_MIN ? INT32_MIN : (i < 0 ? -i : i));
  struct Case {
    fint2 a, b;
    fint4 result;
  };
  // The remainder takes the sign of the first argument, and a zero divisor yields 0 instead of
  // trapping.
  for (const Case &c : {Case{-7, 3, -1}, Case{7, -3, 1}, Case{7, 3, 1}, Case{-32768, -1, 0},
                        Case{5, 0, 0}, Case{0, 0, 0}}) {
    EXPECT_EQ(jmod_(&c.a, &c.b), c.result) << c.a << " " << c.b;
  }
  EXPECT_EQ(inmax_(), 2147483647);
}

}  // namespace
