// SPDX-License-Identifier: MIT
// Integer to REAL conversion rounded to the nearest representable value
// (ties to even) whatever rounding mode the caller has set: the processor's
// own conversion follows the current mode.
#pragma once

#include <stdint.h>

#include <limits>
#include <type_traits>

namespace kavmor {

// 2^0 ... 2^(64 - digits of R): the scale of a value rounded to R's digits.
template <class R>
struct PowersOfTwo {
  static constexpr int kCount = 64 - std::numeric_limits<R>::digits + 1;
  R value[kCount];
  constexpr PowersOfTwo() : value() {
    R p = 1;
    for (int i = 0; i < kCount; ++i, p *= 2) value[i] = p;
  }
};

template <class R>
inline constexpr PowersOfTwo<R> kPowersOfTwo{};

// R is float or double, I a signed integer type.  Branch-free: the value
// is rounded to R's digits in the integer unit (half to even), then scaled
// by a power of two, which is exact.
template <class R, class I>
R nearest_real(I value) {
  using U = typename std::make_unsigned<I>::type;
  constexpr int kDigits = std::numeric_limits<R>::digits;  // 24 or 53
  const U magnitude = value < 0 ? U(U(0) - static_cast<U>(value)) : static_cast<U>(value);
  const int width = 64 - __builtin_clzll(static_cast<unsigned long long>(magnitude) | 1);
  const int drop = width > kDigits ? width - kDigits : 0;
  // Half of the dropped unit less one, plus the lowest kept bit: a carry out
  // of the dropped bits exactly when the value rounds up.
  const U below_half = (U(1) << drop >> 1) - U(drop != 0);
  const U lowest_kept = (magnitude >> drop) & U(drop != 0);
  const U kept = (magnitude + below_half + lowest_kept) >> drop;  // at most 2^kDigits: exact
  using S = typename std::make_signed<U>::type;  // kept fits: the signed conversion is the quick one
  const R r = static_cast<R>(static_cast<S>(kept)) * kPowersOfTwo<R>.value[drop];
  return value < 0 ? -r : r;
}

}  // namespace kavmor
