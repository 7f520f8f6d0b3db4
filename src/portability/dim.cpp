// SPDX-License-Identifier: MIT
// Positive differences, the absolute value and remainder of the integer
// kinds, and the largest INTEGER(4).  Integer arithmetic wraps.
#include "common/fortran.h"

namespace {

template <class R>
R positive_difference(R x, R y) {
  return x < y ? R(0) : x - y;  // a NaN operand falls through to x - y
}

}  // namespace

KAVMOR_EXPORT freal4 dim_(const freal4 *x, const freal4 *y) { return positive_difference(*x, *y); }
KAVMOR_EXPORT freal8 ddim_(const freal8 *x, const freal8 *y) { return positive_difference(*x, *y); }

// Compares the operands, then wraps the difference: 32767 and -1 give -32768.
KAVMOR_EXPORT fint2 iidim_(const fint2 *a, const fint2 *b) {
  if (*a < *b) return 0;
  return static_cast<fint2>(static_cast<uint16_t>(*a - *b));
}

// Tests the wrapped difference: 2147483647 and -1 give 0.
KAVMOR_EXPORT fint4 jdim_(const fint4 *a, const fint4 *b) {
  const fint4 d = static_cast<fint4>(static_cast<uint32_t>(*a) - static_cast<uint32_t>(*b));
  return d > 0 ? d : 0;
}

// The most negative value has no positive counterpart and comes back as is.
KAVMOR_EXPORT fint4 jabs_(const fint4 *i) {
  return *i < 0 ? static_cast<fint4>(0u - static_cast<uint32_t>(*i)) : *i;
}

// Truncating remainder; a divisor of 0 gives 0 instead of a trap.
KAVMOR_EXPORT fint4 jmod_(const fint2 *a, const fint2 *b) {
  if (*b == 0) return 0;
  return static_cast<fint4>(*a) % static_cast<fint4>(*b);
}

KAVMOR_EXPORT fint4 inmax_(void) { return 2147483647; }
