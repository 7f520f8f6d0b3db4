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

// R is float or double, I a signed integer type.
template <class R, class I>
R nearest_real(I value) {
  using U = typename std::make_unsigned<I>::type;
  constexpr int kDigits = std::numeric_limits<R>::digits;  // 24 or 53
  const U magnitude = value < 0 ? U(U(0) - static_cast<U>(value)) : static_cast<U>(value);
  if (magnitude < (U(1) << kDigits)) return static_cast<R>(value);  // exact in any mode
  const int width = 64 - __builtin_clzll(static_cast<unsigned long long>(magnitude));
  const int drop = width - kDigits;
  U kept = magnitude >> drop;
  const U rest = magnitude & ((U(1) << drop) - 1), half = U(1) << (drop - 1);
  if (rest > half || (rest == half && (kept & 1))) ++kept;  // at most 2^kDigits: still exact
  const R r = static_cast<R>(kept) * kPowersOfTwo<R>.value[drop];  // a power of two: exact
  return value < 0 ? -r : r;
}

}  // namespace kavmor
