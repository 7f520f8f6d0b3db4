// SPDX-License-Identifier: MIT
// Kind conversions between the integer and real kinds.  Conversions to REAL
// round to nearest in every rounding mode.
#include <string.h>

#include "common/fortran.h"
#include "portability/nearest.h"

namespace {

// The first two bytes of a little-endian integer of any kind are its low 16 bits.
fint2 low_16_bits(const void *i) {
  fint2 v;
  memcpy(&v, i, sizeof v);
  return v;
}

}  // namespace

KAVMOR_EXPORT freal4 ifloati_(const fint2 *i) { return static_cast<freal4>(*i); }
KAVMOR_EXPORT freal4 ifloatj_(const fint4 *i) { return kavmor::nearest_real<freal4>(*i); }
KAVMOR_EXPORT freal8 dfloati_(const fint2 *i) { return static_cast<freal8>(*i); }
KAVMOR_EXPORT freal8 dfloatj_(const fint4 *i) { return static_cast<freal8>(*i); }
KAVMOR_EXPORT freal8 idfloat_(const fint4 *i) { return static_cast<freal8>(*i); }
KAVMOR_EXPORT freal8 dfloatk_(const fint8 *i) { return kavmor::nearest_real<freal8>(*i); }
KAVMOR_EXPORT freal8 cdfloat_(const freal4 *x) { return static_cast<freal8>(*x); }
KAVMOR_EXPORT fint4 long_(const fint2 *i) { return *i; }
KAVMOR_EXPORT fint2 short_(const void *i) { return low_16_bits(i); }
KAVMOR_EXPORT fint2 intc_(const void *i) { return low_16_bits(i); }
