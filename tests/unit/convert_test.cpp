// SPDX-License-Identifier: MIT
// Kind conversions.
#include <fenv.h>
#include <gtest/gtest.h>

#include <memory>

#include "kavmor_test.h"

namespace {

// Checks conversions from integers to reals and between integer widths, with arguments passed by
// address. The real cases use values just beyond what the target can hold exactly, where rounding
// becomes visible, and repeat them under each rounding mode. The integer cases check which bytes
// of a wider argument are used.
TEST(Convert, ToReal) {
  const fint2 i2 = -32768;
  const fint4 big4 = 16777217, i4 = -7;
  const fint8 big8 = (int64_t(1) << 53) + 1;
  const float x = 0.1f;
  EXPECT_EQ(ifloati_(&i2), -32768.0f);
  EXPECT_EQ(ifloatj_(&big4), 16777216.0f);  // nearest REAL(4)
  EXPECT_EQ(dfloati_(&i2), -32768.0);
  EXPECT_EQ(dfloatj_(&i4), -7.0);
  EXPECT_EQ(idfloat_(&big4), 16777217.0);
  // 2^53 + 1 lies halfway between two doubles, and the tie goes to the even one, 2^53.
  EXPECT_EQ(dfloatk_(&big8), 9007199254740992.0);
  EXPECT_EQ(cdfloat_(&x), static_cast<double>(0.1f));
}

// The caller's rounding mode does not change the result: always the nearest
// value, ties to even.
TEST(Convert, ToRealNearestInEveryRoundingMode) {
  struct Case4 {
    fint4 i;
    float result;
  };
  // 16777219 is halfway between 16777218 and 16777220 and goes to the latter, whose significand is
  // even. 33554435 is no tie: floats are 4 apart there and 33554436 is nearer.
  const Case4 cases4[] = {{16777217, 16777216.0f},   {16777219, 16777220.0f},
                          {-16777219, -16777220.0f}, {16777221, 16777220.0f},
                          {2147483647, 2147483648.0f}, {-2147483647 - 1, -2147483648.0f},
                          {33554435, 33554436.0f},   {-33554433, -33554432.0f}};
  struct Case8 {
    fint8 i;
    double result;
  };
  const int64_t p53 = int64_t(1) << 53;
  const Case8 cases8[] = {{p53 + 1, 9007199254740992.0},     {p53 + 3, 9007199254740996.0},
                          {-(p53 + 3), -9007199254740996.0}, {INT64_MAX, 9223372036854775808.0},
                          {INT64_MIN, -9223372036854775808.0}};
  const int saved = fegetround();
  for (int mode : {FE_TONEAREST, FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
    fesetround(mode);
    for (const Case4 &c : cases4) EXPECT_EQ(ifloatj_(&c.i), c.result) << mode << " " << c.i;
    for (const Case8 &c : cases8) EXPECT_EQ(dfloatk_(&c.i), c.result) << mode << " " << c.i;
  }
  // The rounding mode belongs to the thread, so without this later tests would compute with
  // truncation.
  fesetround(saved);
}

TEST(Convert, IntegerWidths) {
  const fint2 m = -2;
  EXPECT_EQ(long_(&m), -2);
  const fint4 i4 = 0x12348765;
  EXPECT_EQ(short_(&i4), static_cast<fint2>(0x8765));
  EXPECT_EQ(intc_(&i4), static_cast<fint2>(0x8765));
  const fint8 i8 = 0x7fffffff00010002ll;
  // On a little-endian machine the two bytes at the argument's address are the low ones, here
  // 0x0002.
  EXPECT_EQ(short_(&i8), 2);
  // An INTEGER(2) argument is read no further than its two bytes.
  std::unique_ptr<fint2> i2(new fint2(-300));
  EXPECT_EQ(short_(i2.get()), -300);
  EXPECT_EQ(intc_(i2.get()), -300);
}

}  // namespace
