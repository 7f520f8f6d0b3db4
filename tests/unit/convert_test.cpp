// Kind conversions.
#include <gtest/gtest.h>

#include <memory>

#include "kavmor_test.h"

namespace {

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
  EXPECT_EQ(dfloatk_(&big8), 9007199254740992.0);
  EXPECT_EQ(cdfloat_(&x), static_cast<double>(0.1f));
}

TEST(Convert, IntegerWidths) {
  const fint2 m = -2;
  EXPECT_EQ(long_(&m), -2);
  const fint4 i4 = 0x12348765;
  EXPECT_EQ(short_(&i4), static_cast<fint2>(0x8765));
  EXPECT_EQ(intc_(&i4), static_cast<fint2>(0x8765));
  const fint8 i8 = 0x7fffffff00010002ll;
  EXPECT_EQ(short_(&i8), 2);
  // An INTEGER(2) argument is read no further than its two bytes.
  std::unique_ptr<fint2> i2(new fint2(-300));
  EXPECT_EQ(short_(i2.get()), -300);
  EXPECT_EQ(intc_(i2.get()), -300);
}

}  // namespace
