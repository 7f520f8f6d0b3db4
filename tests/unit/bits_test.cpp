// SPDX-License-Identifier: MIT
// Single-bit operations, shifts, complements and merges.
#include <gtest/gtest.h>
#include <string.h>

#include "kavmor_test.h"

namespace {

// Checks the bit, shift, complement and merge routines by calling them through pointers, as
// Fortran would, and comparing their results as unsigned patterns so that sign plays no part. The
// bit tests walk these numbers, which sit on both sides of the 32-bit and 64-bit limits and
// include negatives. The shift tests run from tables whose rows hold the expected pattern for each
// direction. The tests share no changing state, so they can run in any order.
const fint4 kBitNumbers[] = {0, 1, 31, 32, 40, 63, 64, 65, -1, INT32_MIN};

TEST(Bits, SetClearTestBothWidths) {
  for (fint4 b : kBitNumbers) {
    const bool in4 = b >= 0 && b <= 31, in8 = b >= 0 && b <= 63;
    // Shifting by 32 or more, or by a negative count, is undefined in C++, so a number outside the
    // word gets an empty mask. For b = 40 m4 is 0 and w4 must come back unchanged, while m8 still
    // has bit 40.
    const uint32_t m4 = in4 ? 1u << b : 0;
    const uint64_t m8 = in8 ? uint64_t(1) << b : 0;

    fint4 w4 = 0x12345678;
    bis_(&b, &w4);
    EXPECT_EQ(static_cast<uint32_t>(w4), 0x12345678u | m4) << b;
    EXPECT_EQ(bit_(&b, &w4), in4 ? 1 : 0) << b;
    bic_(&b, &w4);
    EXPECT_EQ(static_cast<uint32_t>(w4), 0x12345678u & ~m4) << b;
    EXPECT_EQ(bit_(&b, &w4), 0) << b;

    fint8 w8 = 0x0123456789abcdefll;
    bisi8_(&b, &w8);
    EXPECT_EQ(static_cast<uint64_t>(w8), 0x0123456789abcdefull | m8) << b;
    EXPECT_EQ(biti8_(&b, &w8), in8 ? 1 : 0) << b;
    bici8_(&b, &w8);
    EXPECT_EQ(static_cast<uint64_t>(w8), 0x0123456789abcdefull & ~m8) << b;
    EXPECT_EQ(biti8_(&b, &w8), 0) << b;
  }
  fint4 zero = 0, b31 = 31, b40 = 40;
  bis_(&b31, &zero);
  EXPECT_EQ(zero, INT32_MIN);
  const fint4 all = -1;
  // A count reduced modulo 32 would look at bit 8, which is set here, and answer 1.
  EXPECT_EQ(bit_(&b40, &all), 0);
  const fint8 only40 = int64_t(1) << 40;
  EXPECT_EQ(biti8_(&b40, &only40), 1);
}

TEST(Shifts, SingleWordTable) {
  struct Case {
    fint4 i, count;
    uint32_t left, logical_right, arithmetic_right;
  };
  const Case cases[] = {
      {1, 0, 1, 1, 1},
      {1, 31, 0x80000000u, 0, 0},
      {1, 32, 0, 0, 0},
      {1, 40, 0, 0, 0},
      {-8, 1, 0xfffffff0u, 2147483644u, 0xfffffffcu},
      {-8, 0, 0xfffffff8u, 0xfffffff8u, 0xfffffff8u},
      {INT32_MIN, 31, 0, 1, 0xffffffffu},
      {-1, 32, 0, 0, 0},  // above 31 gives 0 even for the arithmetic shift
      {-1, 63, 0, 0, 0},
      {-1, 64, 0, 0, 0},
      {-1, 65, 0, 0, 0},
      {0x7fffffff, -1, 0, 0, 0},  // negative counts are huge unsigned counts
      {0x40000000, 1, 0x80000000u, 0x20000000u, 0x20000000u},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(static_cast<uint32_t>(shiftl_(&c.i, &c.count)), c.left) << c.i << " " << c.count;
    EXPECT_EQ(static_cast<uint32_t>(lshift_(&c.i, &c.count)), c.left) << c.i << " " << c.count;
    EXPECT_EQ(static_cast<uint32_t>(shiftr_(&c.i, &c.count)), c.logical_right)
        << c.i << " " << c.count;
    EXPECT_EQ(static_cast<uint32_t>(rshift_(&c.i, &c.count)), c.arithmetic_right)
        << c.i << " " << c.count;
  }
}

TEST(Shifts, DoubleWordTable) {
  // j is the bitwise complement of i, so a bit taken from the wrong word shows up in the result.
  const fint8 i = 0x0123456789abcdefll, j = static_cast<fint8>(0xfedcba9876543210ull);
  struct Case {
    fint8 count;
    uint64_t left, right;
  };
  // The pair is shifted as one 128-bit value with i on top. For count 4 the left result is i << 4
  // with the top digit f of j moved in, and the right result is j >> 4 under the low digit f of i.
  // Count 64 yields the other word whole, and anything beyond gives 0.
  const Case cases[] = {
      {0, 0x0123456789abcdefull, 0xfedcba9876543210ull},
      {1, 0x02468acf13579bdfull, 0xff6e5d4c3b2a1908ull},
      {4, 0x123456789abcdeffull, 0xffedcba987654321ull},
      {31, 0xc4d5e6f7ff6e5d4cull, 0x13579bdffdb97530ull},
      {32, 0x89abcdeffedcba98ull, 0x89abcdeffedcba98ull},
      {63, 0xff6e5d4c3b2a1908ull, 0x02468acf13579bdfull},
      {64, 0xfedcba9876543210ull, 0x0123456789abcdefull},
      {65, 0, 0},
      {-1, 0, 0},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(static_cast<uint64_t>(dshiftl_(&i, &j, &c.count)), c.left) << c.count;
    EXPECT_EQ(static_cast<uint64_t>(dshiftr_(&i, &j, &c.count)), c.right) << c.count;
    EXPECT_EQ(static_cast<uint64_t>(_dshiftl(i, j, c.count)), c.left) << c.count;
    EXPECT_EQ(static_cast<uint64_t>(_dshiftr(i, j, c.count)), c.right) << c.count;
  }
  const fint8 one = 1, min = INT64_MIN, c1 = 1, c65 = 65;
  // The sign bit of min arrives as a plain 1 below the shifted one: 2 + 1 = 3.
  EXPECT_EQ(dshiftl_(&one, &min, &c1), 3);
  EXPECT_EQ(dshiftl_(&one, &min, &c65), 0);
}

TEST(Complements, ComplementAndMerge) {
  const fint4 i = 0x0f0f1234;
  EXPECT_EQ(complint_(&i), ~0x0f0f1234);
  const float x = 1.0f;  // 0x3f800000
  uint32_t bits;
  const float r = complreal_(&x);
  // The bits are copied out because comparing floats would not tell every pattern apart.
  memcpy(&bits, &r, 4);
  EXPECT_EQ(bits, 0xc07fffffu);
  const unsigned char raw[4] = {0, 0, 0x80, 0xff};  // complement is a NaN pattern
  const float n = complreal_(raw);
  memcpy(&bits, &n, 4);
  EXPECT_EQ(bits, 0x007fffffu);
  for (flogical l : {0, 1, -1, 2}) EXPECT_EQ(compllog_(&l), l == 0 ? 1 : 0);
  const fint4 a = 0x12345678, b = static_cast<fint4>(0xabcdef01u), mask = 0x00ff00ff;
  // Set mask bits choose a and clear ones choose b, so bytes 34 and 78 come from a, ab and ef from
  // b.
  EXPECT_EQ(static_cast<uint32_t>(csmg_(&a, &b, &mask)), 0xab34ef78u);
}

}  // namespace
