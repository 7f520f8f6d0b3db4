// SPDX-License-Identifier: MIT
// Bessel functions of the first and second kind from the C library's
// mathematics functions, evaluated in REAL(8).  Only the Y functions guard
// against an infinite argument.
#include <math.h>

#include "common/fortran.h"

KAVMOR_EXPORT freal4 besj0_(const freal4 *x) { return static_cast<freal4>(j0(*x)); }
KAVMOR_EXPORT freal4 besj1_(const freal4 *x) { return static_cast<freal4>(j1(*x)); }
KAVMOR_EXPORT freal4 besjn_(const fint4 *n, const freal4 *x) {
  return static_cast<freal4>(jn(*n, *x));
}

KAVMOR_EXPORT freal4 besy0_(const freal4 *x) {
  return isinf(*x) ? 0.0f : static_cast<freal4>(y0(*x));
}
KAVMOR_EXPORT freal4 besy1_(const freal4 *x) {
  return isinf(*x) ? 0.0f : static_cast<freal4>(y1(*x));
}
KAVMOR_EXPORT freal4 besyn_(const fint4 *n, const freal4 *x) {
  return isinf(*x) ? 0.0f : static_cast<freal4>(yn(*n, *x));
}

KAVMOR_EXPORT freal8 dbesj0_(const freal8 *x) { return j0(*x); }
KAVMOR_EXPORT freal8 dbesj1_(const freal8 *x) { return j1(*x); }
KAVMOR_EXPORT freal8 dbesjn_(const fint4 *n, const freal8 *x) { return jn(*n, *x); }

KAVMOR_EXPORT freal8 dbesy0_(const freal8 *x) { return isinf(*x) ? 0.0 : y0(*x); }
KAVMOR_EXPORT freal8 dbesy1_(const freal8 *x) { return isinf(*x) ? 0.0 : y1(*x); }
KAVMOR_EXPORT freal8 dbesyn_(const fint4 *n, const freal8 *x) {
  return isinf(*x) ? 0.0 : yn(*n, *x);
}
