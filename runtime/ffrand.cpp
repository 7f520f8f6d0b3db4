// SPDX-License-Identifier: MIT
// The shared pseudo-random generator: a 32-bit linear congruential
// sequence whose whole state is its seed, so reading the seed and setting it
// again continues the sequence exactly.
#include <stdint.h>

#include "common/platform.h"

#define RT_EXPORT extern "C" __attribute__((visibility("default")))

static constexpr uint32_t kInitialSeed = 1;
static uint32_t g_seed = kInitialSeed;

static uint32_t next() {
  g_seed = g_seed * 1103515245u + 12345u;
  return g_seed;
}

RT_EXPORT void __FFsetseed(int32_t seed) { g_seed = static_cast<uint32_t>(seed); }
RT_EXPORT void __FFresetseed(void) { g_seed = kInitialSeed; }
RT_EXPORT void __FFgetseed(int32_t *seed) {
  if (seed != nullptr) *seed = static_cast<int32_t>(g_seed);
}
// 0 .. 2^31-1
RT_EXPORT int32_t __FFirand(void) { return static_cast<int32_t>(next() >> 1); }
// [0, 1)
RT_EXPORT float __FFfrand(void) { return static_cast<float>(next() >> 8) * (1.0f / 16777216.0f); }
RT_EXPORT double __FFdrand(void) {
  const uint64_t hi = next() >> 5, lo = next() >> 6;  // 27 + 26 bits
  return static_cast<double>((hi << 26) | lo) * (1.0 / 9007199254740992.0);
}
