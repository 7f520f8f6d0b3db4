// SPDX-License-Identifier: MIT
// UNIX-style random numbers: the shared generator behind a flag argument,
// the self-contained congruential generator of ran_, and the C library's rand.
//
// ran_ stops on a missing argument through assert() in every build.
#undef NDEBUG
#include <assert.h>
#include <stdint.h>
#include <stdlib.h>

#include "common/fortran.h"
#include "common/platform.h"
#include "portability/nearest.h"

namespace {

// 0: continue the sequence; 1: restart it from the initial seed; else reseed.
// A missing flag continues the sequence.
void apply_flag(const fint4 *flag) {
  if (flag == nullptr || *flag == 0) return;
  if (*flag == 1)
    __FFresetseed();
  else
    __FFsetseed(*flag);
}

// Truncation toward zero; a value beyond INTEGER(4) gives what the
// processor's truncating conversion gives (the most negative value).
template <class R>
int32_t seed_from_real(R r) {
  if (!(r > R(-2147483649.0) && r < R(2147483648.0))) return INT32_MIN;
  return static_cast<int32_t>(r);
}

}  // namespace

KAVMOR_EXPORT freal8 drand_(const fint4 *flag) {
  apply_flag(flag);
  return __FFdrand();
}

KAVMOR_EXPORT freal8 drandm_(const fint4 *flag) {
  apply_flag(flag);
  return __FFdrand();
}

// Without a flag: the next value reduced to 15 bits, seed untouched.
KAVMOR_EXPORT fint4 irand_(const fint4 *flag) {
  if (flag == nullptr) return __FFirand() % 32768;
  apply_flag(flag);
  return __FFirand();
}

KAVMOR_EXPORT fint4 irandm_(const fint4 *flag) {
  apply_flag(flag);
  return __FFirand();
}

KAVMOR_EXPORT freal4 rand_(const fint4 *flag) {
  apply_flag(flag);
  return __FFfrand();
}

KAVMOR_EXPORT freal4 msportlib_random_(const fint4 *flag) {
  apply_flag(flag);
  return __FFfrand();
}

// Park-Miller "minimal standard" step with multiplier 48271.  Schrage's
// decomposition (quotient 44488, remainder 3399) gives, for the seed made
// non-negative, the representative of 48271 s mod 2^31-1 in (0, 2^31-1];
// the product is formed here in 64 bits and reduced by folding at bit 31
// (2^31 = 1 mod 2^31-1), which gives that same representative with a
// shorter chain of operations.  Seeds 0 and 1 are left in place, so they
// give the same number on every call.  t becomes the nearest REAL(4)
// whatever the rounding mode, so results stay in (0, 1].
KAVMOR_EXPORT freal4 ran_(fint4 *pseed) {
  assert(pseed);
  constexpr uint64_t kModulus = 2147483647, kMultiplier = 48271;
  const int32_t entry = *pseed;
  // Only INT32_MIN is still negative after one addition of the modulus;
  // adding it twice keeps every seed in the same residue class.
  const uint64_t s = entry < 0 ? static_cast<uint64_t>(int64_t(entry) + 2 * int64_t(kModulus))
                               : static_cast<uint64_t>(entry);
  const uint64_t product = kMultiplier * s;  // below 2^48
  uint64_t folded = (product & kModulus) + (product >> 31);
  if (folded >= kModulus) folded -= kModulus;
  const int32_t t = folded == 0 ? static_cast<int32_t>(kModulus) : static_cast<int32_t>(folded);
  if (entry != 0 && entry != 1) *pseed = t;
  return kavmor::nearest_real<freal4>(t) * 0x1p-31f;
}

KAVMOR_EXPORT freal4 ranf_(void) { return static_cast<freal4>(rand()); }

KAVMOR_EXPORT void srand_(const fint4 *seed) {
  __FFsetseed(*seed);
  srand(static_cast<unsigned>(*seed));
}

KAVMOR_EXPORT void iranset_(const fint4 *seed) { __FFsetseed(*seed); }

KAVMOR_EXPORT void ranset_(const freal4 *seed) { __FFsetseed(seed_from_real(*seed)); }

KAVMOR_EXPORT void dranset_(const freal8 *seed) { __FFsetseed(seed_from_real(*seed)); }

KAVMOR_EXPORT void ranget_(fint4 *seed) { __FFgetseed(seed); }

KAVMOR_EXPORT void iranget_(fint4 *seed) { __FFgetseed(seed); }
