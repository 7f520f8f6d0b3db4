// SPDX-License-Identifier: MIT
// The random-number routines: flag handling over the shared generator, the
// arithmetic of ran_, the seed conversions.
#include <dlfcn.h>
#include <fenv.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <functional>
#include <string>
#include <vector>

#include "kavmor_test.h"

extern "C" {
void __FFsetseed(int32_t);
void __FFresetseed(void);
int32_t __FFirand(void);
float __FFfrand(void);
double __FFdrand(void);
}

namespace {

TEST(Ran, KnownValues) {
  struct Case {
    fint4 seed;
    float result;
    fint4 stored;
  };
  const Case cases[] = {
      {12345, 595905495 * 0x1p-31f, 595905495},
      {-1, 2147435376 * 0x1p-31f, 2147435376},  // works from 2147483646
      {INT32_MIN, 2147435376 * 0x1p-31f, 2147435376},
      {0, 1.0f, 0},                    // left in place: 1.0 on every call
      {1, 48271 * 0x1p-31f, 1},        // left in place
      {2147483646, 2147435376 * 0x1p-31f, 2147435376},
      {2147483647, 1.0f, 2147483647},  // a multiple of the modulus: t is the modulus itself
  };
  for (const Case &c : cases) {
    fint4 seed = c.seed;
    EXPECT_EQ(ran_(&seed), c.result) << c.seed;
    EXPECT_EQ(seed, c.stored) << c.seed;
    if (c.seed == 0 || c.seed == 1) {
      EXPECT_EQ(ran_(&seed), c.result) << c.seed;
    }
  }
  fint4 seed = 12345;
  EXPECT_NEAR(ran_(&seed), 0.2774901f, 1e-7f);
  ran_(&seed);  // continues from the stored 595905495
  EXPECT_EQ(seed, int64_t(595905495) * 48271 % 2147483647);
}

// The Schrage steps must agree with the plain 64-bit recurrence everywhere.
TEST(Ran, FollowsTheRecurrence) {
  fint4 seed = 987654321;
  int64_t t = seed;
  for (int i = 0; i < 100000; ++i) {
    t = t * 48271 % 2147483647;
    const float r = ran_(&seed);
    ASSERT_EQ(seed, t) << i;
    ASSERT_EQ(r, static_cast<float>(t) * 0x1p-31f) << i;
    ASSERT_TRUE(r > 0.0f && r <= 1.0f) << i;
  }
}

// t goes to REAL(4) rounded to nearest whatever the caller's rounding mode:
// seed 0 (t = 2^31-1) still gives 1.0, and 12345 its one value.
TEST(Ran, NearestInEveryRoundingMode) {
  const int saved = fegetround();
  for (int mode : {FE_TONEAREST, FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
    fesetround(mode);
    fint4 zero = 0, seed = 12345, minus = -1;
    EXPECT_EQ(ran_(&zero), 1.0f) << mode;
    EXPECT_EQ(ran_(&seed), 595905472 * 0x1p-31f) << mode;  // nearest REAL(4) of 595905495
    EXPECT_EQ(ran_(&minus), 2147435392 * 0x1p-31f) << mode;  // of 2147435376
  }
  fesetround(saved);
}

// Millions of sampled seeds give, in each rounding mode, exactly the value and
// the stored seed of the plain 64-bit recurrence, converted under
// round-to-nearest; ifloatj_ and dfloatk_
// share the conversion, sampled over their whole ranges.
TEST(Ran, SampledSeedsMatchTheNearestConversionInEveryMode) {
  constexpr int kSamples = 1 << 21;
  uint64_t state = 0x9e3779b97f4a7c15ull;
  auto sample = [&state] {  // xorshift64*
    state ^= state >> 12;
    state ^= state << 25;
    state ^= state >> 27;
    return state * 0x2545f4914f6cdd1dull;
  };
  std::vector<fint4> seeds(kSamples), stored(kSamples), ints(kSamples);
  std::vector<fint8> longs(kSamples);
  std::vector<float> expected_ran(kSamples), expected_int(kSamples);
  std::vector<double> expected_long(kSamples);
  const int saved = fegetround();
  fesetround(FE_TONEAREST);
  for (int i = 0; i < kSamples; ++i) {
    const uint64_t r = sample();
    seeds[i] = static_cast<fint4>(r);  // every INTEGER(4), negative ones included
    int64_t t = seeds[i] < 0 ? int64_t(seeds[i]) + 2147483647 : seeds[i];
    t = t * 48271 % 2147483647;
    if (t <= 0) t += 2147483647;
    stored[i] = seeds[i] == 0 || seeds[i] == 1 ? seeds[i] : static_cast<fint4>(t);
    expected_ran[i] = static_cast<float>(t) * 0x1p-31f;
    ints[i] = static_cast<fint4>(r >> 32);
    expected_int[i] = static_cast<float>(ints[i]);
    // Every width of INTEGER(8), so that each scale of the table is used.
    longs[i] = static_cast<fint8>(r) >> (r % 64);
    expected_long[i] = static_cast<double>(longs[i]);
  }
  for (int mode : {FE_TONEAREST, FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
    fesetround(mode);
    int wrong = 0;
    for (int i = 0; i < kSamples && wrong < 5; ++i) {
      fint4 seed = seeds[i];
      const float got = ran_(&seed);
      const float from_int = ifloatj_(&ints[i]);
      const double from_long = dfloatk_(&longs[i]);
      if (got != expected_ran[i] || seed != stored[i] || from_int != expected_int[i] ||
          from_long != expected_long[i]) {
        ++wrong;
        ADD_FAILURE() << "mode " << mode << ": seed " << seeds[i] << ", " << ints[i] << ", "
                      << longs[i];
      }
    }
  }
  fesetround(saved);
}

TEST(Ran, MissingArgumentStopsOnAssertion) {
  EXPECT_DEATH(ran_(nullptr), "pseed");
}

// Its name cannot be spelt in a call the assembler accepts.
freal4 msportlib_random(const fint4 *flag) {
  static const auto f =
      reinterpret_cast<freal4 (*)(const fint4 *)>(dlsym(RTLD_DEFAULT, "$$msportlib$random_"));
  return f(flag);
}

// Each flag routine against the primitive behind it.
struct FlagRoutine {
  const char *name;
  std::function<double(const fint4 *)> call;
  std::function<double()> primitive;
};

const FlagRoutine kFlagRoutines[] = {
    {"drand_", drand_, __FFdrand},
    {"drandm_", drandm_, __FFdrand},
    {"irand_", irand_, __FFirand},
    {"irandm_", irandm_, __FFirand},
    {"rand_", rand_, __FFfrand},
    {"$$msportlib$random_", msportlib_random, __FFfrand},
};

TEST(RandomFlags, ZeroContinuesOneRestartsOtherReseeds) {
  const fint4 zero = 0, one = 1, five = 5;
  for (const FlagRoutine &r : kFlagRoutines) {
    __FFsetseed(5);
    const double first = r.primitive(), second = r.primitive(), third = r.primitive();
    __FFresetseed();
    const double initial = r.primitive();

    EXPECT_EQ(r.call(&five), first) << r.name;
    EXPECT_EQ(r.call(&zero), second) << r.name;
    EXPECT_EQ(r.call(&zero), third) << r.name;
    EXPECT_EQ(r.call(&five), first) << r.name;
    EXPECT_EQ(r.call(&one), initial) << r.name;
    EXPECT_NE(first, second) << r.name;
  }
}

TEST(RandomFlags, OmittedFlag) {
  const fint4 seed = 99;
  iranset_(&seed);
  __FFsetseed(99);
  const float next_real = __FFfrand();
  iranset_(&seed);
  EXPECT_EQ(rand_(nullptr), next_real);

  for (int32_t s : {99, -7, 123456}) {
    __FFsetseed(s);
    int32_t expected[200];
    for (int32_t &e : expected) e = __FFirand() % 32768;
    __FFsetseed(s);
    for (int32_t e : expected) {
      const fint4 v = irand_(nullptr);
      EXPECT_EQ(v, e);
      EXPECT_TRUE(v >= 0 && v < 32768);
    }
  }
}

TEST(RandomSeeds, SetAndGet) {
  struct Case {
    float r4;
    int32_t seed;
  };
  for (const Case &c : {Case{3.9f, 3}, Case{-3.9f, -3}, Case{0.5f, 0}, Case{1e20f, INT32_MIN}}) {
    fint4 got = 0;
    ranset_(&c.r4);
    ranget_(&got);
    EXPECT_EQ(got, c.seed) << c.r4;
    const double r8 = c.r4;
    dranset_(&r8);
    got = 0;
    iranget_(&got);
    EXPECT_EQ(got, c.seed) << c.r4;
  }
  const fint4 s = 4242;
  iranset_(&s);
  fint4 got = 0;
  ranget_(&got);
  EXPECT_EQ(got, 4242);
}

TEST(RandomSeeds, SrandMakesBothGeneratorsRepeatable) {
  const fint4 seven = 7, zero = 0;
  srand_(&seven);
  const double d = drand_(&zero);
  const float f = ranf_();
  srand_(&seven);
  EXPECT_EQ(drand_(&zero), d);
  EXPECT_EQ(ranf_(), f);
  for (int i = 0; i < 100; ++i) {
    const float v = ranf_();
    EXPECT_EQ(v, static_cast<float>(static_cast<int64_t>(v)));  // whole, not scaled
    EXPECT_TRUE(v >= 0.0f && v <= static_cast<float>(RAND_MAX));
  }
}

}  // namespace
