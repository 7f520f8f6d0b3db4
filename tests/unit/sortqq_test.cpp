// SPDX-License-Identifier: MIT
// sortqq_ and bsearchqq_: orderings, the exact Shell sort result on every
// route, refusals.
#include <gtest/gtest.h>
#include <math.h>
#include <string.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "fpu_arch.h"
#include "kavmor_test.h"

namespace {

// The library takes an array's address as an integer, itself passed by reference, so callers need
// a variable to hold this.
fint8 address(const void *p) { return static_cast<fint8>(reinterpret_cast<uintptr_t>(p)); }

// An independent Shell sort with the library's gaps 1, 4, 13, ..., starting
// from the second-largest term below the count; elements move while greater.
template <class Greater>
void reference_shell_sort(unsigned char *a, size_t n, size_t w, Greater greater) {
  // Holds the gaps below n in rising order. For n = 14 that is 1, 4, 13 and sorting starts at gap
  // 4; for n = 13 it is 1, 4 and sorting starts at 1.
  std::vector<size_t> terms{1};
  while (terms.back() * 3 + 1 < n) terms.push_back(terms.back() * 3 + 1);
  std::vector<unsigned char> key(w);
  size_t gap = terms.size() >= 2 ? terms[terms.size() - 2] : 1;
  for (;;) {
    for (size_t i = gap; i < n; ++i) {
      // The key is copied out first, since the moves below overwrite its slot.
      memcpy(key.data(), a + i * w, w);
      size_t j = i;
      // Testing j >= gap first keeps the unsigned subtraction from wrapping. Equal elements stop
      // the move, so the order left among equals depends on the exact gaps, and the library has to
      // use the same ones.
      while (j >= gap && greater(a + (j - gap) * w, key.data())) {
        memcpy(a + j * w, a + (j - gap) * w, w);
        j -= gap;
      }
      memcpy(a + j * w, key.data(), w);
    }
    // Must come before the division, which would turn gap 1 into 0 and never end. Otherwise the
    // step goes down the series: 40, 13, 4, 1.
    if (gap == 1) break;
    gap = (gap - 1) / 3;
  }
}

template <class T>
bool greater_than(const unsigned char *e, const unsigned char *k) {
  // Copied rather than cast, because the bytes need not be aligned for T.
  T x, y;
  memcpy(&x, e, sizeof x);
  memcpy(&y, k, sizeof y);
  // The two forms differ only for NaN. Every comparison with a NaN is false, so this one answers
  // true and the move goes on, where x > y would stop it.
  if constexpr (std::is_floating_point<T>::value)
    return !(y >= x);  // the key stops the move only when key >= element
  else
    return x > y;
}

// Sorts a copy with sortqq_ and another with the reference; both must hold
// the same bytes.
template <class Greater>
void expect_same_as_reference(std::vector<unsigned char> data, size_t w, fint4 code,
                              Greater greater, const std::string &what) {
  // The data came in by value, so the library may sort it in place while the reference sorts this
  // second copy.
  std::vector<unsigned char> expected = data;
  const size_t n = data.size() / w;
  reference_shell_sort(expected.data(), n, w, greater);
  fint8 count = static_cast<fint8>(n), addr = address(data.data());
  kvtest::clear_error_state();
  sortqq_(&addr, &count, &code);
  // An unchanged count is the sign of success; a refusal sets it to 0.
  EXPECT_EQ(count, static_cast<fint8>(n)) << what;
  EXPECT_EQ(errno, 0) << what;
  // Comparing bytes tells apart values that compare equal, such as the two zeros, and so pins the
  // order among equals too.
  EXPECT_TRUE(data == expected) << what;
}

template <class T>
std::vector<unsigned char> bytes_of(const std::vector<T> &v) {
  std::vector<unsigned char> b(v.size() * sizeof(T));
  // An empty vector may have a null data pointer, which memcpy must not be given even for zero
  // bytes.
  if (!v.empty()) memcpy(b.data(), v.data(), b.size());
  return b;
}

enum class Shape { Random, Ascending, Descending };
const Shape kShapes[] = {Shape::Random, Shape::Ascending, Shape::Descending};
const char *name(Shape s) {
  return s == Shape::Random ? "random" : s == Shape::Ascending ? "ascending" : "descending";
}

// Runs of equal values, then shaped: the run checks and the radix passes
// both see duplicates.
template <class T>
void shape(std::vector<T> &v, Shape s) {
  if (s == Shape::Random) return;
  // Needs a strict ordering, so the values must hold no NaN; with one, std::sort has undefined
  // behaviour.
  std::sort(v.begin(), v.end(), [](T a, T b) { return a < b; });
  if (s == Shape::Descending) std::reverse(v.begin(), v.end());
}

// One generator with a fixed seed serves all the tests here. Runs repeat exactly, but a test run
// alone draws other values than it does after its neighbours.
std::mt19937_64 &rng() {
  static std::mt19937_64 g(20261222);
  return g;
}

template <class T>
void check_integer_kind(fint4 code) {
  for (size_t n : {1000u, 5000u})
    for (uint64_t range : {uint64_t(7), ~uint64_t(0)})
      for (Shape s : kShapes) {
        std::vector<T> v(n);
        // The small range gives -3 to 3, hence many duplicates. The subtraction is unsigned and
        // wraps: 0 - 3 becomes 2^64 - 3, which the cast turns into -3.
        for (T &x : v) x = static_cast<T>(range == 7 ? rng()() % 7 - 3 : rng()());
        shape(v, s);
        expect_same_as_reference(bytes_of(v), sizeof(T), code, greater_than<T>,
                                 std::to_string(sizeof(T)) + " " + name(s) + " n=" +
                                     std::to_string(n));
      }
}

TEST(Sortqq, IntegerKindsMatchShellSort) {
  check_integer_kind<int8_t>(KAVMOR_SRT_INT1);
  check_integer_kind<int16_t>(KAVMOR_SRT_INT2);
  check_integer_kind<int32_t>(KAVMOR_SRT_INT4);
  check_integer_kind<int64_t>(KAVMOR_SRT_INT8);
}

// Built from its bits: arithmetic would flush it under denormals-are-zero.
template <class T>
T denormal(unsigned k) {
  // With k this small the exponent bits are all zero, so the value is k times the smallest
  // denormal of the type.
  typename std::conditional<sizeof(T) == 8, uint64_t, uint32_t>::type bits = k;
  T x;
  memcpy(&x, &bits, sizeof x);
  return x;
}

// Values with duplicates, negatives, zeros (plus only, or also minus),
// infinities, denormals, and optionally NaNs of both signs.
template <class T>
std::vector<T> real_values(size_t n, bool minus_zero, bool nan) {
  std::vector<T> v(n);
  std::normal_distribution<double> normal(0.0, 100.0);
  for (T &x : v) {
    // Six draws in sixteen give a special value, the other ten a normally distributed one, so
    // special values turn up even in the short arrays.
    switch (rng()() % 16) {
      case 0: x = 0; break;
      case 1: x = minus_zero ? -T(0) : T(0); break;
      case 2: x = nan ? (rng()() % 2 ? NAN : -NAN) : T(1.5); break;
      case 3: x = rng()() % 2 ? INFINITY : -INFINITY; break;
      case 4: x = denormal<T>(rng()() % 5 + 1); break;
      // Whole numbers from 0 to 3, which repeat often and add more plus zeros.
      case 5: x = T(rng()() % 4); break;
      default: x = static_cast<T>(normal(rng()));
    }
  }
  return v;
}

template <class T>
void check_real_kind(fint4 code) {
  struct Mix {
    bool minus_zero, nan;
  };
  for (Mix mix : {Mix{false, false}, Mix{true, false}, Mix{false, true}, Mix{true, true}})
    for (size_t n : {13u, 14u, 40u, 41u, 64u, 1000u, 3000u})
      for (Shape s : kShapes) {
        std::vector<T> v = real_values<T>(n, mix.minus_zero, mix.nan);
        if (!mix.nan) shape(v, s);  // NaNs have no sorted order to shape
        expect_same_as_reference(bytes_of(v), sizeof(T), code, greater_than<T>,
                                 std::to_string(sizeof(T)) + " " + name(s) + " n=" +
                                     std::to_string(n) + " -0=" +
                                     std::to_string(mix.minus_zero) +
                                     " nan=" + std::to_string(mix.nan));
      }
}

TEST(Sortqq, RealKindsMatchShellSort) {
  check_real_kind<float>(KAVMOR_SRT_REAL4);
  check_real_kind<double>(KAVMOR_SRT_REAL8);
}

// Signed zeros among many passes: large arrays where zeros are rare, half of
// everything, or everything, in every shape.
template <class T>
void check_signed_zeros_at_scale(fint4 code) {
  for (int zero_share : {1, 50, 100})
    for (Shape s : kShapes) {
      const size_t n = 100003;
      std::vector<T> v(n);
      std::normal_distribution<double> normal(0.0, 100.0);
      for (T &x : v) {
        if (static_cast<int>(rng()() % 100) < zero_share)
          x = rng()() % 2 ? -T(0) : T(0);
        else
          x = static_cast<T>(normal(rng()));
      }
      if (zero_share < 100) shape(v, s);  // the zeros keep their mixed signs
      expect_same_as_reference(bytes_of(v), sizeof(T), code, greater_than<T>,
                               std::to_string(sizeof(T)) + " " + name(s) + " zeros " +
                                   std::to_string(zero_share) + "%");
    }
}

// NaNs among many passes: each NaN's place depends on the numbers met in
// every pass, with few NaNs or many, zeros of both signs beside them.
template <class T>
void check_nans_at_scale(fint4 code) {
  for (int nan_share : {1, 20})
    for (size_t n : {size_t{4093}, size_t{20000}}) {
      std::vector<T> v(n);
      std::normal_distribution<double> normal(0.0, 100.0);
      for (T &x : v) {
        const int r = static_cast<int>(rng()() % 100);
        x = r < nan_share ? (rng()() % 2 ? T(NAN) : -T(NAN))
            : r < nan_share + 2 ? (rng()() % 2 ? -T(0) : T(0))
            : static_cast<T>(normal(rng()));
      }
      expect_same_as_reference(bytes_of(v), sizeof(T), code, greater_than<T>,
                               std::to_string(sizeof(T)) + " n=" + std::to_string(n) + " NaN " +
                                   std::to_string(nan_share) + "%");
    }
}

TEST(Sortqq, NansAtScale) {
  check_nans_at_scale<double>(KAVMOR_SRT_REAL8);
  check_nans_at_scale<float>(KAVMOR_SRT_REAL4);
}

TEST(Sortqq, SignedZerosAtScale) {
  check_signed_zeros_at_scale<double>(KAVMOR_SRT_REAL8);
  check_signed_zeros_at_scale<float>(KAVMOR_SRT_REAL4);
}

// With denormals-are-zero (flush-to-zero on Arm) a denormal equals zero yet
// differs from it.
TEST(Sortqq, RealKindsUnderDenormalsAreZero) {
  const bool saved = kavmor::arch::denormals_are_zero();
  kavmor::arch::set_denormals_are_zero(true);
  check_real_kind<double>(KAVMOR_SRT_REAL8);
  check_real_kind<float>(KAVMOR_SRT_REAL4);
  kavmor::arch::set_denormals_are_zero(saved);
}

TEST(Sortqq, ByteStringsMatchShellSort) {
  for (size_t w : {1u, 2u, 3u, 4u, 5u, 7u, 8u, 9u, 12u, 20u})
    for (Shape s : kShapes) {
      const size_t n = 2000;
      std::vector<std::string> v(n);
      for (std::string &x : v) {
        x.resize(w);
        // Five characters to draw from, the terminator left out. 0xff has to sort last, which
        // fails if bytes are compared as signed.
        for (char &c : x) c = "aB \xff\x01"[rng()() % 5];
      }
      shape(v, s);
      std::vector<unsigned char> data;
      for (const std::string &x : v) data.insert(data.end(), x.begin(), x.end());
      // For byte strings the code is simply the element's width, so w is passed twice.
      expect_same_as_reference(
          data, w, static_cast<fint4>(w),
          [w](const unsigned char *e, const unsigned char *k) { return memcmp(e, k, w) > 0; },
          "width " + std::to_string(w) + " " + name(s));
    }
}

// The address is the caller's: nothing may assume the element's alignment.
TEST(Sortqq, UnalignedArrays) {
  std::vector<int64_t> v(1000);
  for (int64_t &x : v) x = static_cast<int64_t>(rng()());
  const std::vector<unsigned char> raw = bytes_of(v);
  std::vector<unsigned char> shifted(raw.size() + 1);
  // Starting one byte in puts every element off its natural boundary, as the vector's own storage
  // is aligned.
  memcpy(shifted.data() + 1, raw.data(), raw.size());
  // The same 8000 bytes are read as 1000, 1000, 2000 and 500 elements in turn.
  for (fint4 code : {KAVMOR_SRT_INT8, KAVMOR_SRT_REAL8, KAVMOR_SRT_INT4, KAVMOR_SRT_REAL16}) {
    std::vector<unsigned char> a = shifted, expected(raw);
    const size_t w = code == KAVMOR_SRT_INT4 ? 4 : code == KAVMOR_SRT_REAL16 ? 16 : 8;
    fint8 addr = address(a.data() + 1), count = static_cast<fint8>(raw.size() / w);
    sortqq_(&addr, &count, &code);
    if (code != KAVMOR_SRT_REAL8) {  // a NaN key would never be found
      // The key is the element at index 7 of the sorted array itself. Positions count from 1, so 8
      // is expected, provided that no neighbour holds the same value.
      const fint8 key = address(a.data() + 1 + 7 * w);
      EXPECT_EQ(bsearchqq_(&key, &addr, &count, &code), 8) << code;
    }
    // There is no reference comparison for this type, so the search above is its only check.
    if (code == KAVMOR_SRT_REAL16) continue;
    const size_t n = raw.size() / w;
    if (w == 4)
      reference_shell_sort(expected.data(), n, w, greater_than<int32_t>);
    else if (code == KAVMOR_SRT_INT8)
      reference_shell_sort(expected.data(), n, w, greater_than<int64_t>);
    else
      reference_shell_sort(expected.data(), n, w, greater_than<double>);
    EXPECT_EQ(memcmp(a.data() + 1, expected.data(), raw.size()), 0) << code;
  }
}

TEST(Sortqq, SmallCases) {
  int8_t i1[] = {3, -1, 127, -128};
  fint8 addr = address(i1), count = 4;
  fint4 code = KAVMOR_SRT_INT1;
  sortqq_(&addr, &count, &code);
  // Signed order: read as unsigned bytes, -128 and -1 would come after 127.
  EXPECT_EQ(std::vector<int>(i1, i1 + 4), (std::vector<int>{-128, -1, 3, 127}));

  // Three elements of three bytes: "abc", "ABC" and "ab ". Capitals come before small letters, and
  // a blank before 'c'.
  char c3[] = "abcABCab ";
  addr = address(c3), count = 3, code = 3;
  sortqq_(&addr, &count, &code);
  EXPECT_STREQ(c3, "ABCab abc");

  // REAL(16): sign first, so minus zero sorts below plus zero.
  const uint32_t one[4] = {0, 0, 0, 0x3fff0000u}, mzero[4] = {0, 0, 0, 0x80000000u},
                 pzero[4] = {0, 0, 0, 0}, minf[4] = {0, 0, 0, 0xffff0000u};
  uint32_t q[4][4];
  // The words run from least to most significant, so the sign and exponent are in the last one.
  memcpy(q[0], one, 16), memcpy(q[1], mzero, 16), memcpy(q[2], pzero, 16), memcpy(q[3], minf, 16);
  addr = address(q), count = 4, code = KAVMOR_SRT_REAL16;
  sortqq_(&addr, &count, &code);
  EXPECT_EQ(memcmp(q[0], minf, 16), 0);
  EXPECT_EQ(memcmp(q[1], mzero, 16), 0);
  EXPECT_EQ(memcmp(q[2], pzero, 16), 0);
  EXPECT_EQ(memcmp(q[3], one, 16), 0);
}

// Every infinity and NaN of one sign has the same magnitude, so they keep
// their order among themselves; the fraction words order the others.
TEST(Sortqq, Real16EqualsAndLowWords) {
  const uint32_t nan[4] = {1, 0, 0, 0x7fff8000u}, inf[4] = {0, 0, 0, 0x7fff0000u},
                 big[4] = {0, 0, 0, 0x7ffe0000u}, one_plus[4] = {1, 0, 0, 0x3fff0000u},
                 one_more[4] = {0, 1, 0, 0x3fff0000u}, neg_nan[4] = {0, 0, 0, 0xffff8000u},
                 neg_one[4] = {0, 0, 0, 0xbfff0000u};
  const uint32_t *in[] = {nan, one_more, inf, neg_one, big, one_plus, neg_nan};
  // nan stays ahead of inf, as in the input, although its lowest word is larger. one_plus precedes
  // one_more because the second word outweighs the first.
  const uint32_t *out[] = {neg_nan, neg_one, one_plus, one_more, big, nan, inf};
  uint32_t q[7][4];
  for (int i = 0; i < 7; ++i) memcpy(q[i], in[i], 16);
  fint8 addr = address(q), count = 7;
  fint4 code = KAVMOR_SRT_REAL16;
  sortqq_(&addr, &count, &code);
  for (int i = 0; i < 7; ++i) EXPECT_EQ(memcmp(q[i], out[i], 16), 0) << i;

  fint8 key = address(inf);
  EXPECT_EQ(bsearchqq_(&key, &addr, &count, &code), 6);  // found as the equal NaN
  key = address(one_more);
  // Only the second word sets this key apart from its neighbour one_plus at position 3, so the
  // search must compare the fraction too.
  EXPECT_EQ(bsearchqq_(&key, &addr, &count, &code), 4);
}

TEST(Sortqq, Refusals) {
  struct Case {
    fint8 count;
    fint4 code;
    int err;
  };
  // A bad count wins over a bad code: -1 gives ENOMEM with four elements but EINVAL with a count
  // of -1. A single element needs no sorting, yet its code is still checked.
  const Case cases[] = {
      {0, KAVMOR_SRT_INT4, EINVAL},  {-3, KAVMOR_SRT_INT4, EINVAL}, {4, 0x70000, EINVAL},
      {1, 0x70000, EINVAL},          {INT64_MAX, 0x70000, EINVAL},
      {4, 32767, EINVAL},            {4, 0x90000, EINVAL},          {4, -1, ENOMEM},
      {-1, -1, EINVAL},
  };
  for (const Case &c : cases) {
    int32_t v[4] = {4, 3, 2, 1};
    fint8 addr = address(v), count = c.count;
    kvtest::clear_error_state();
    // A marker value: the error must reach errno and the recorded status but leave this variable
    // alone.
    portlib_local_errno = 77;
    sortqq_(&addr, &count, &c.code);
    EXPECT_EQ(count, 0) << c.code;
    EXPECT_EQ(errno, c.err) << c.code;
    EXPECT_EQ(kvtest::take_recorded(), c.err) << c.code;
    EXPECT_EQ(portlib_local_errno, 77);
    // The array was in descending order, so a 4 still in front shows that no sort took place.
    EXPECT_EQ(v[0], 4);
  }
  // Size 0: all elements are equal, nothing moves and nothing fails.
  char s[] = "dcba";
  fint8 addr = address(s), count = 4;
  fint4 code = 0;
  kvtest::clear_error_state();
  sortqq_(&addr, &count, &code);
  EXPECT_EQ(count, 4);
  EXPECT_EQ(errno, 0);
  EXPECT_STREQ(s, "dcba");
}

TEST(Bsearchqq, FindsByTypeOrdering) {
  const int32_t i4[] = {1, 3, 5, 7};
  // All three match and the expected answer is 2, so a search may return an equal element that is
  // not the first.
  const double r8[] = {1.0, 1.0, 1.0};
  // Minus zero finds the plus zero at position 2, since these reals compare by value; REAL(16)
  // above keeps the two zeros apart.
  const double signed_zero[] = {-1.0, 0.0, 1.0};
  const float r4[] = {-2.5f, 0.5f, 8.0f};
  // Cut to 32 bits all three would be zero, so finding the last one needs the full width.
  const int64_t i8[] = {-(int64_t(1) << 40), 0, int64_t(1) << 40};
  const int16_t i2[] = {-300, -2, 9, 300};
  const int8_t i1[] = {-128, 0, 127};
  // Three names of three bytes, "ab ", "abc" and "abd", with nothing between them.
  const char names[] = "ab abcabd";
  const int32_t k5 = 5, k4 = 4, k1 = 1;
  const double one = 1.0, mzero = -0.0, nan = NAN;
  const float k_r4 = 8.0f, nan4 = NAN;
  const int64_t k_i8 = int64_t(1) << 40;
  const int16_t k_i2 = -2;
  const int8_t k_i1 = -128;
  struct Case {
    const void *key, *array;
    fint8 count;
    fint4 code, result;
  };
  const Case cases[] = {
      {&k5, i4, 4, KAVMOR_SRT_INT4, 3},      {&k4, i4, 4, KAVMOR_SRT_INT4, 0},
      {&k1, i4, 4, KAVMOR_SRT_INT4, 1},      {&one, r8, 3, KAVMOR_SRT_REAL8, 2},
      {&mzero, signed_zero, 3, KAVMOR_SRT_REAL8, 2}, {&nan, signed_zero, 3, KAVMOR_SRT_REAL8, 0},
      {&k_r4, r4, 3, KAVMOR_SRT_REAL4, 3},   {&nan4, r4, 3, KAVMOR_SRT_REAL4, 0},
      {&k_i8, i8, 3, KAVMOR_SRT_INT8, 3},    {&k_i2, i2, 4, KAVMOR_SRT_INT2, 2},
      {&k_i1, i1, 3, KAVMOR_SRT_INT1, 1},    {"abd", names, 3, 3, 3},
      {"abc", names, 3, 3, 2},               {"abe", names, 3, 3, 0},
      {"zz", names, 3, 0, 2},  // size 0: every element equals the key
  };
  for (const Case &c : cases) {
    fint8 key = address(c.key), array = address(c.array), count = c.count;
    kvtest::clear_error_state();
    EXPECT_EQ(bsearchqq_(&key, &array, &count, &c.code), c.result) << c.code;
    // Not finding the key is no error: the result is 0 and errno stays clear.
    EXPECT_EQ(errno, 0);
  }
}

TEST(Bsearchqq, Refusals) {
  const int32_t v[] = {1, 2, 3};
  const int32_t k = 2;
  fint8 key = address(&k), array = address(v);
  // Here a negative code gives EINVAL, where sortqq_ with a valid count gives ENOMEM.
  for (fint4 code : {0x70000, 32767, -1, -8})
    for (fint8 count : {fint8(3), fint8(0)}) {
      kvtest::clear_error_state();
      EXPECT_EQ(bsearchqq_(&key, &array, &count, &code), 0);
      EXPECT_EQ(errno, EINVAL);
      EXPECT_EQ(kvtest::take_recorded(), EINVAL);
    }
  // With a valid code the empty array is refused on its own account. The result 0 looks the same
  // as a key not found, so only errno tells the two apart.
  const fint4 code = KAVMOR_SRT_INT4;
  const fint8 none = 0;
  kvtest::clear_error_state();
  EXPECT_EQ(bsearchqq_(&key, &array, &none, &code), 0);
  EXPECT_EQ(errno, EINVAL);
}

}  // namespace

// Which of several equal elements is found follows the halving exactly: every
// count from 1 to 70, arrays of heavy duplicates, each value and one between.
TEST(Bsearchqq, FoundIndexFollowsTheHalving) {
  const auto halving = [](const auto &v, auto key) -> fint4 {
    int64_t lo = 0, hi = static_cast<int64_t>(v.size()) - 1;
    while (lo <= hi) {
      const int64_t mid = (lo + hi) / 2;
      if (key < v[mid]) hi = mid - 1;
      else if (key > v[mid]) lo = mid + 1;
      else if (key == v[mid]) return static_cast<fint4>(mid + 1);
      else hi = mid - 1;  // unordered counts as below
    }
    return 0;
  };
  for (size_t n = 1; n <= 70; ++n) {
    std::vector<int32_t> i4(n);
    std::vector<double> r8(n);
    for (size_t i = 0; i < n; ++i) {
      i4[i] = static_cast<int32_t>(i / 4) * 2;
      r8[i] = static_cast<double>(i / 3) - 5.0;
    }
    const fint8 count = static_cast<fint8>(n), a4 = address(i4.data()), a8 = address(r8.data());
    const fint4 c4 = KAVMOR_SRT_INT4, c8 = KAVMOR_SRT_REAL8;
    for (int32_t k = -1; k <= i4.back() + 1; ++k) {
      const fint8 key = address(&k);
      EXPECT_EQ(bsearchqq_(&key, &a4, &count, &c4), halving(i4, k)) << n << ' ' << k;
    }
    for (double k : {-6.0, -5.0, -4.5, 0.0, -0.0, r8.back(), r8.back() + 1, double(NAN)}) {
      const fint8 key = address(&k);
      EXPECT_EQ(bsearchqq_(&key, &a8, &count, &c8), halving(r8, k)) << n << ' ' << k;
    }
  }
}
