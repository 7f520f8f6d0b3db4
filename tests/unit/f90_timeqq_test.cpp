// SPDX-License-Identifier: MIT
// Packed times: round trips, normalisation by mktime, and dates that do not fit.
#include <gtest/gtest.h>

#include <vector>

#include "kavmor_test.h"
#include "time_test_util.h"

namespace {

fint4 pack(int y, int mo, int d, int h, int mi, int s) {
  const fint2 a[6] = {static_cast<fint2>(y),  static_cast<fint2>(mo), static_cast<fint2>(d),
                      static_cast<fint2>(h),  static_cast<fint2>(mi), static_cast<fint2>(s)};
  fint4 packed = 12345;
  packtimeqq_(&packed, &a[0], &a[1], &a[2], &a[3], &a[4], &a[5]);
  return packed;
}

std::vector<int> unpack(fint4 packed) {
  fint2 f[6] = {-1, -1, -1, -1, -1, -1};
  unpacktimeqq_(&packed, &f[0], &f[1], &f[2], &f[3], &f[4], &f[5]);
  return std::vector<int>(f, f + 6);
}

}  // namespace

TEST(PackTimeQQ, LocalFieldsRoundTrip) {
  struct Case {
    const char *zone;
    fint4 midnight_18_dec_2023;
  } cases[] = {{kvtime::kUtc, 1702857600}, {kvtime::kAuckland, 1702810800}};
  for (const Case &c : cases) {
    kvtime::in_child(c.zone, {}, [&] {
      EXPECT_EQ(pack(2023, 12, 18, 0, 0, 0), c.midnight_18_dec_2023);
      EXPECT_EQ(unpack(c.midnight_18_dec_2023), (std::vector<int>{2023, 12, 18, 0, 0, 0}));
      const std::vector<int> winter = {2024, 7, 1, 23, 59, 58};  // no daylight saving
      EXPECT_EQ(unpack(pack(2024, 7, 1, 23, 59, 58)), winter);
    });
  }
}

TEST(PackTimeQQ, OutOfRangeFieldsAreNormalised) {
  struct Case {
    std::vector<int> in, out;
  } cases[] = {
      {{2023, 13, 18, 0, 0, 0}, {2024, 1, 18, 0, 0, 0}},    // month 13: next January
      {{2024, 3, 0, 12, 0, 0}, {2024, 2, 29, 12, 0, 0}},    // day 0: last of February
      {{2023, 12, 31, 23, 59, 60}, {2024, 1, 1, 0, 0, 0}},  // second 60
      {{2023, 1, 1, -1, 0, 0}, {2022, 12, 31, 23, 0, 0}},   // hour -1, widened with sign
  };
  for (const char *zone : kvtime::kZones) {
    kvtime::in_child(zone, {}, [&] {
      for (const Case &c : cases) {
        const fint4 p = pack(c.in[0], c.in[1], c.in[2], c.in[3], c.in[4], c.in[5]);
        EXPECT_EQ(unpack(p), c.out) << c.in[0] << '-' << c.in[1] << '-' << c.in[2];
      }
    });
  }
}

// A packed time is INTEGER(4): dates beyond 2038 or before 1901 pack as -1
// instead of wrapping to an unrelated time.
TEST(PackTimeQQ, DatesOutsideTheIntegerRangePackAsMinusOne) {
  kvtime::in_child(kvtime::kUtc, {}, [] {
    EXPECT_EQ(pack(2100, 1, 1, 0, 0, 0), -1);
    EXPECT_EQ(pack(1800, 1, 1, 0, 0, 0), -1);
    EXPECT_EQ(pack(2038, 1, 19, 3, 14, 7), INT32_MAX);
    EXPECT_EQ(unpack(-1), (std::vector<int>{1969, 12, 31, 23, 59, 59}));
  });
}
