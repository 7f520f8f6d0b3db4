// SPDX-License-Identifier: MIT
// sortqq_ and bsearchqq_: sorting and binary search of arrays of one of the
// element kinds named by a type code.
//
// The sort is defined as a Shell sort (gaps 1, 4, 13, 40, ...) whose result
// is observable wherever elements compare equal but differ: signed zeros and
// NaNs of the REAL kinds, infinities and NaNs of REAL(16).  Large arrays whose
// equal elements are identical bytes (the integer kinds, byte strings, and
// REAL(4)/REAL(8) arrays shown free of NaNs and minus zero) take a faster
// route that yields the same array: a run check, then a radix sort of
// order-preserving unsigned keys.  Everything else runs the Shell sort.
#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <type_traits>
#include <utility>

#include "common/errors.h"
#include "fpu_arch.h"

namespace {

enum class Kind { Real4, Real8, Int1, Int2, Int4, Int8, Real16, Bytes };

enum class Classified { Ok, Refused, NegativeSize };

struct FixedKind {
  fint4 code;
  Kind kind;
  size_t width;
};
constexpr FixedKind kFixedKinds[] = {
    {KAVMOR_SRT_REAL4, Kind::Real4, 4}, {KAVMOR_SRT_REAL8, Kind::Real8, 8},
    {KAVMOR_SRT_INT1, Kind::Int1, 1},   {KAVMOR_SRT_INT2, Kind::Int2, 2},
    {KAVMOR_SRT_INT4, Kind::Int4, 4},   {KAVMOR_SRT_INT8, Kind::Int8, 8},
    {KAVMOR_SRT_REAL16, Kind::Real16, 16},
};

// Codes 0 to 32766 that name no fixed kind are byte strings of that width.
// The fixed kinds' codes are multiples of 0x10000, the kind's number in the
// high half.
inline __attribute__((always_inline)) Classified classify(fint4 code, Kind *kind, size_t *width) {
  if ((code & 0xffff) == 0 && code > 0) {
    const size_t i = static_cast<size_t>(code >> 16) - 1;
    if (i < sizeof kFixedKinds / sizeof kFixedKinds[0] && kFixedKinds[i].code == code) {
      *kind = kFixedKinds[i].kind;
      *width = kFixedKinds[i].width;
      return Classified::Ok;
    }
  }
  for (const FixedKind &f : kFixedKinds) {
    if (f.code == code) {
      *kind = f.kind;
      *width = f.width;
      return Classified::Ok;
    }
  }
  if (code < 0) return Classified::NegativeSize;
  if (code >= 32767) return Classified::Refused;
  *kind = Kind::Bytes;
  *width = static_cast<size_t>(code);
  return Classified::Ok;
}

unsigned char *address_of(const fint8 *address) {
  return reinterpret_cast<unsigned char *>(static_cast<uintptr_t>(*address));
}

template <class T>
T load(const unsigned char *p) {
  T v;
  memcpy(&v, p, sizeof v);
  return v;
}

template <class T>
void store(unsigned char *p, T v) {
  memcpy(p, &v, sizeof v);
}

// ---- orderings -------------------------------------------------------------

// REAL(16) as four little-endian words; the top one holds sign, exponent and
// the leading fraction bits.  Sign first, then magnitude; every infinity or
// NaN of one sign has the same, greatest, magnitude.
struct Quad {
  uint32_t w[4];
};

int compare_quad(const Quad &a, const Quad &b) {
  const bool neg_a = a.w[3] >> 31, neg_b = b.w[3] >> 31;
  if (neg_a != neg_b) return neg_a ? -1 : 1;
  const uint32_t ta = a.w[3] & 0x7fffffffu, tb = b.w[3] & 0x7fffffffu;
  const bool top_a = (ta >> 16) == 0x7fff, top_b = (tb >> 16) == 0x7fff;
  int m = 0;
  if (top_a || top_b) {
    m = top_a == top_b ? 0 : (top_a ? 1 : -1);
  } else if (ta != tb) {
    m = ta < tb ? -1 : 1;
  } else {
    for (int i = 2; i >= 0 && m == 0; --i)
      if (a.w[i] != b.w[i]) m = a.w[i] < b.w[i] ? -1 : 1;
  }
  return neg_a ? -m : m;
}

// Whether the sort moves elem one gap up past key.  For the REAL kinds the
// move stops only when key >= elem holds, so a NaN on either side moves.
template <class T>
bool moves_past(const T &elem, const T &key) {
  if constexpr (std::is_floating_point<T>::value)
    return !(key >= elem);
  else
    return elem > key;
}
template <>
bool moves_past<Quad>(const Quad &elem, const Quad &key) {
  return compare_quad(elem, key) > 0;
}

// Search order: key above elem (1), equal (0), below (-1).  A key unordered
// with the element counts as below it, so a NaN key is never found.
template <class T>
int search_order(const T &key, const T &elem) {
  if (key > elem) return 1;
  if (key == elem) return 0;
  return -1;
}
template <>
int search_order<Quad>(const Quad &key, const Quad &elem) {
  return compare_quad(key, elem);
}

// ---- the Shell sort ----------------------------------------------------------

// Second-largest term of 1, 4, 13, 40, ... below n; 1 when there is none.
size_t first_gap(size_t n) {
  size_t gap = 1;
  while ((3 * gap + 1) * 3 + 1 < n) gap = 3 * gap + 1;
  return gap;
}

template <class T>
void shell_sort(unsigned char *a, size_t n) {
  constexpr size_t w = sizeof(T);
  for (size_t gap = first_gap(n);; gap = (gap - 1) / 3) {
    for (size_t i = gap; i < n; ++i) {
      const T key = load<T>(a + i * w);
      size_t j = i;
      for (; j >= gap; j -= gap) {
        const T elem = load<T>(a + (j - gap) * w);
        if (!moves_past(elem, key)) break;
        store(a + j * w, elem);
      }
      store(a + j * w, key);
    }
    if (gap == 1) break;
  }
}

// Byte strings; key is the caller's buffer of w bytes.
void shell_sort_bytes(unsigned char *a, size_t n, size_t w, unsigned char *key) {
  for (size_t gap = first_gap(n);; gap = (gap - 1) / 3) {
    for (size_t i = gap; i < n; ++i) {
      memcpy(key, a + i * w, w);
      size_t j = i;
      for (; j >= gap; j -= gap) {
        const unsigned char *elem = a + (j - gap) * w;
        if (memcmp(elem, key, w) <= 0) break;
        memcpy(a + j * w, elem, w);
      }
      memcpy(a + j * w, key, w);
    }
    if (gap == 1) break;
  }
}

// ---- the fast route -----------------------------------------------------------

// Below this many elements the Shell sort is as quick as anything else.
constexpr size_t kFastMinimum = 64;
// Below this many keys a comparison sort of them beats the radix passes,
// whose fixed cost is their histograms.
constexpr size_t kRadixMinimum = 4096;

// Codecs map an element to an unsigned key with the same order, and back.
// excluded() names elements whose equals may differ in their bytes.
template <class T>
struct SignedCodec {
  using U = typename std::make_unsigned<T>::type;
  static constexpr size_t width = sizeof(T);
  static constexpr bool screens = false;
  static constexpr U kTop = U(U(1) << (8 * sizeof(U) - 1));
  U encode(const unsigned char *p) const { return U(load<U>(p) ^ kTop); }
  void decode(U k, unsigned char *p) const { store<U>(p, U(k ^ kTop)); }
  bool excluded(const unsigned char *) const { return false; }
};

template <class T>
struct RealCodec {
  using U = typename std::conditional<sizeof(T) == 8, uint64_t, uint32_t>::type;
  static constexpr size_t width = sizeof(T);
  static constexpr bool screens = true;
  static constexpr int kBits = 8 * sizeof(U);
  static constexpr U kSign = U(1) << (kBits - 1);
  static constexpr U kInfinity = sizeof(T) == 8 ? U(0x7ff0000000000000ull) : U(0x7f800000u);
  static constexpr U kMinNormal = sizeof(T) == 8 ? U(0x0010000000000000ull) : U(0x00800000u);
  // With denormals-are-zero in force, a denormal equals a zero of either sign.
  bool denormals_are_zero = kavmor::arch::denormals_are_zero();

  // Negative values have all bits flipped, positive ones the sign bit.
  U encode(const unsigned char *p) const {
    const U u = load<U>(p);
    return u ^ ((U(0) - (u >> (kBits - 1))) | kSign);
  }
  void decode(U k, unsigned char *p) const { store<U>(p, (k & kSign) ? k ^ kSign : ~k); }
  bool excluded(const unsigned char *p) const {
    const U u = load<U>(p);
    const U magnitude = u & ~kSign;
    if (magnitude > kInfinity || u == kSign) return true;  // NaN, minus zero
    return denormals_are_zero && magnitude != 0 && magnitude < kMinNormal;
  }
};

// A byte string of W <= 8 bytes read as a big-endian number.
template <size_t W>
struct BytesCodec {
  using U = std::conditional_t<
      W == 1, uint8_t,
      std::conditional_t<W == 2, uint16_t, std::conditional_t<W <= 4, uint32_t, uint64_t>>>;
  static constexpr size_t width = W;
  static constexpr bool screens = false;
  U encode(const unsigned char *p) const {
    if constexpr (W == 8) return __builtin_bswap64(load<uint64_t>(p));
    if constexpr (W == 4) return __builtin_bswap32(load<uint32_t>(p));
    if constexpr (W == 2) return __builtin_bswap16(load<uint16_t>(p));
    U k = 0;
    for (size_t b = 0; b < W; ++b) k = U(k << 8 | p[b]);
    return k;
  }
  void decode(U k, unsigned char *p) const {
    if constexpr (W == 8) return store<uint64_t>(p, __builtin_bswap64(k));
    if constexpr (W == 4) return store<uint32_t>(p, __builtin_bswap32(k));
    if constexpr (W == 2) return store<uint16_t>(p, __builtin_bswap16(k));
    for (size_t b = W; b-- > 0;) {
      p[b] = static_cast<unsigned char>(k & 0xff);
      if constexpr (W > 1) k = U(k >> 8);
    }
  }
  bool excluded(const unsigned char *) const { return false; }
};

void reverse_elements(unsigned char *a, size_t n, size_t w) {
  unsigned char tmp[16];
  for (size_t i = 0, j = n - 1; i < j; ++i, --j) {
    memcpy(tmp, a + i * w, w);
    memcpy(a + i * w, a + j * w, w);
    memcpy(a + j * w, tmp, w);
  }
}

// LSD radix sort of keys, 8 bits a pass; hist holds each pass's counts.
// Passes in which every key has the same digit are skipped.  Returns where
// the sorted keys ended up.
template <class U>
U *radix_sort(U *keys, U *scratch, size_t n, size_t (*hist)[256]) {
  U *src = keys, *dst = scratch;
  for (size_t pass = 0; pass < sizeof(U); ++pass) {
    const unsigned shift = static_cast<unsigned>(8 * pass);
    size_t *h = hist[pass];
    if (h[(src[0] >> shift) & 0xff] == n) continue;
    size_t sum = 0;
    for (size_t b = 0; b < 256; ++b) {
      const size_t here = h[b];
      h[b] = sum;
      sum += here;
    }
    for (size_t i = 0; i < n; ++i) {
      const U k = src[i];
      dst[h[(k >> shift) & 0xff]++] = k;
    }
    std::swap(src, dst);
  }
  return src;
}

// Sorts a[0..n) when that can be done without changing the result; false
// leaves the array untouched for the Shell sort.
template <class Codec>
bool fast_sort(unsigned char *a, size_t n, const Codec &codec) {
  using U = typename Codec::U;
  constexpr size_t w = Codec::width;
  bool ascending = true, descending = true;
  if (codec.excluded(a)) return false;
  U prev = codec.encode(a);
  for (size_t i = 1; i < n; ++i) {
    const unsigned char *p = a + i * w;
    if (Codec::screens && codec.excluded(p)) return false;
    const U k = codec.encode(p);
    ascending = ascending && prev <= k;
    descending = descending && prev >= k;
    prev = k;
    if (!Codec::screens && !ascending && !descending) break;
  }
  if (ascending) return true;
  if (descending) {  // equal keys are equal bytes, so reversing is exact
    reverse_elements(a, n, w);
    return true;
  }
  size_t bytes;
  if (__builtin_mul_overflow(n, 2 * sizeof(U), &bytes)) return false;
  U *keys = static_cast<U *>(malloc(bytes));
  if (keys == nullptr) return false;
  if (n < kRadixMinimum) {  // equal keys are equal bytes: any order of them will do
    for (size_t i = 0; i < n; ++i) keys[i] = codec.encode(a + i * w);
    // (A comparison of our own keeps the instantiation inside the library.)
    std::sort(keys, keys + n, [](U x, U y) { return x < y; });
    for (size_t i = 0; i < n; ++i) codec.decode(keys[i], a + i * w);
    free(keys);
    return true;
  }
  size_t hist[sizeof(U)][256] = {};
  for (size_t i = 0; i < n; ++i) {
    const U k = codec.encode(a + i * w);
    keys[i] = k;
    for (size_t pass = 0; pass < sizeof(U); ++pass) ++hist[pass][(k >> (8 * pass)) & 0xff];
  }
  const U *sorted = radix_sort(keys, keys + n, n, hist);
  for (size_t i = 0; i < n; ++i) codec.decode(sorted[i], a + i * w);
  free(keys);
  return true;
}

// Byte strings longer than 8 bytes: sort (leading 8 bytes, index) pairs,
// breaking ties with the remaining bytes, then gather.
bool fast_sort_long_bytes(unsigned char *a, size_t n, size_t w) {
  struct Entry {
    uint64_t prefix;
    size_t index;
  };
  size_t entry_bytes, copy_bytes;
  if (__builtin_mul_overflow(n, sizeof(Entry), &entry_bytes) ||
      __builtin_mul_overflow(n, w, &copy_bytes))
    return false;
  Entry *entries = static_cast<Entry *>(malloc(entry_bytes));
  unsigned char *copy = static_cast<unsigned char *>(malloc(copy_bytes));
  if (entries == nullptr || copy == nullptr) {
    free(entries);
    free(copy);
    return false;
  }
  for (size_t i = 0; i < n; ++i)
    entries[i] = Entry{__builtin_bswap64(load<uint64_t>(a + i * w)), i};
  const size_t rest = w - 8;
  std::sort(entries, entries + n, [a, w, rest](const Entry &x, const Entry &y) {
    if (x.prefix != y.prefix) return x.prefix < y.prefix;
    return memcmp(a + x.index * w + 8, a + y.index * w + 8, rest) < 0;
  });
  for (size_t i = 0; i < n; ++i) memcpy(copy + i * w, a + entries[i].index * w, w);
  memcpy(a, copy, copy_bytes);
  free(entries);
  free(copy);
  return true;
}

bool fast_sort_bytes(unsigned char *a, size_t n, size_t w) {
  switch (w) {
    case 1: return fast_sort(a, n, BytesCodec<1>{});
    case 2: return fast_sort(a, n, BytesCodec<2>{});
    case 3: return fast_sort(a, n, BytesCodec<3>{});
    case 4: return fast_sort(a, n, BytesCodec<4>{});
    case 5: return fast_sort(a, n, BytesCodec<5>{});
    case 6: return fast_sort(a, n, BytesCodec<6>{});
    case 7: return fast_sort(a, n, BytesCodec<7>{});
    case 8: return fast_sort(a, n, BytesCodec<8>{});
    default: return fast_sort_long_bytes(a, n, w);
  }
}

// ---- REAL arrays whose zeros differ ---------------------------------------------
//
// Minus zero, plus zero (and, with denormals-are-zero, the denormals) compare
// equal and differ in their bytes, so where the Shell sort leaves each of
// them is seen.  Their order follows from counts alone: a gapped insertion
// pass sorts each chain (every gap-th element) stably, so afterwards a chain
// holds its negatives, then its zeros in the order they had, then its
// positives.  What the next pass sees is therefore fixed by each chain's
// count of negatives and its list of zeros; from the gap H = 3h + 1 to h,
// element k of old chain C lies in new chain (C + k) mod h, so the new
// counts come from the old ones by whole turns and one wrapped range each.
// The values themselves are then put in order by the radix route with every
// zero as plus zero, and the zero block is rewritten in the order the passes
// gave.  Arrays holding a NaN keep the Shell sort.

// The zeros after a pass of gap h: per chain the count of negatives and the
// zeros (numbered by their place in the input) in chain order.
struct ZeroState {
  size_t gap = 0;
  size_t *neg = nullptr;    // gap entries
  size_t *first = nullptr;  // gap + 1 entries: chain c's zeros are ids[first[c] .. first[c + 1])
  size_t *ids = nullptr;    // every zero
};

// One pass of gap h after the state of gap H = 3h + 1.  ids and chain_of
// are scratch for every zero; by_k for n / H + 3 counts.
void next_state(const ZeroState &old, size_t h, size_t n, size_t zeros, ZeroState *next,
                size_t *ids, size_t *chain_of, size_t *by_k) {
  const size_t H = old.gap;
  // Negatives: whole turns to every new chain, then one wrapped range.
  size_t *neg = next->neg;
  for (size_t c = 0; c <= h; ++c) neg[c] = 0;  // neg[h] ends the difference ranges
  size_t turns = 0;
  for (size_t C = 0; C < H; ++C) {
    const size_t len = old.neg[C];
    turns += len / h;
    const size_t r = len % h, start = C % h;
    if (r == 0) continue;
    ++neg[start];
    if (start + r <= h) {
      --neg[start + r];
    } else {
      ++neg[0];
      --neg[start + r - h];
    }
  }
  size_t run = turns;
  for (size_t c = 0; c < h; ++c) {
    run += neg[c];
    neg[c] = run;
  }
  next->gap = h;
  if (zeros == 0) return;
  // Zeros: into position order (by chain index k, then old chain), then by
  // new chain, both stable.
  const size_t kmax = n / H + 2;
  for (size_t k = 0; k <= kmax; ++k) by_k[k] = 0;
  for (size_t C = 0; C < H; ++C)
    for (size_t k = old.neg[C], e = k + (old.first[C + 1] - old.first[C]); k < e; ++k) ++by_k[k + 1];
  for (size_t k = 1; k <= kmax; ++k) by_k[k] += by_k[k - 1];
  for (size_t C = 0; C < H; ++C) {
    size_t k = old.neg[C];
    for (size_t i = old.first[C]; i < old.first[C + 1]; ++i, ++k) {
      const size_t at = by_k[k]++;
      ids[at] = old.ids[i];
      chain_of[at] = (C + k) % h;
    }
  }
  size_t *first = next->first;
  for (size_t c = 0; c <= h; ++c) first[c] = 0;
  for (size_t i = 0; i < zeros; ++i) ++first[chain_of[i] + 1];
  for (size_t c = 1; c <= h; ++c) first[c] += first[c - 1];
  for (size_t i = 0; i < zeros; ++i) next->ids[first[chain_of[i]]++] = ids[i];
  for (size_t c = h; c > 0; --c) first[c] = first[c - 1];
  first[0] = 0;
}

// Every zero as plus zero, so the radix route puts the zeros in one block.
template <class T>
struct ZeroBlockCodec : RealCodec<T> {
  using U = typename RealCodec<T>::U;
  static constexpr bool screens = false;
  U encode(const unsigned char *p) const {
    return load<T>(p) == T(0) ? RealCodec<T>::kSign : RealCodec<T>::encode(p);
  }
  bool excluded(const unsigned char *) const { return false; }
};

// The Shell sort's result for a REAL array without NaNs; false (array
// untouched) for one with a NaN or when memory is short.
template <class T>
bool sort_with_zero_order(unsigned char *a, size_t n) {
  constexpr size_t w = sizeof(T);
  size_t zeros = 0, negatives = 0;
  for (size_t p = 0; p < n; ++p) {
    const T x = load<T>(a + p * w);
    if (x != x) return false;
    zeros += x == T(0);
    negatives += x < T(0);
  }
  const size_t G = first_gap(n);
  const size_t counts = n / 4 + 4;
  size_t words = 0;
  if (__builtin_mul_overflow(zeros, size_t{4}, &words) ||
      __builtin_add_overflow(words, 4 * (G + 2) + counts + (zeros * w + 7) / 8, &words) ||
      __builtin_mul_overflow(words, sizeof(size_t), &words))
    return false;
  size_t *arena = static_cast<size_t *>(malloc(words));
  if (arena == nullptr) return false;
  size_t *ids[2] = {arena, arena + zeros};
  size_t *scratch_ids = arena + 2 * zeros, *chain_of = arena + 3 * zeros;
  ZeroState st[2];
  size_t *q = arena + 4 * zeros;
  for (ZeroState &z : st) {
    z.neg = q;
    z.first = q + G + 2;
    q += 2 * (G + 2);
  }
  size_t *by_k = q;
  unsigned char *zero_bytes = reinterpret_cast<unsigned char *>(q + counts);

  // The first pass works on the input itself: its chains in position order.
  ZeroState &s0 = st[0];
  s0.gap = G;
  s0.ids = ids[0];
  for (size_t c = 0; c <= G; ++c) s0.first[c] = s0.neg[c] = 0;
  for (size_t p = 0, c = 0; p < n; ++p) {
    const T x = load<T>(a + p * w);
    s0.neg[c] += x < T(0);
    s0.first[c + 1] += x == T(0);
    if (++c == G) c = 0;
  }
  for (size_t c = 1; c <= G; ++c) s0.first[c] += s0.first[c - 1];
  for (size_t p = 0, c = 0, id = 0; p < n; ++p) {
    if (load<T>(a + p * w) == T(0)) {
      memcpy(zero_bytes + id * w, a + p * w, w);
      s0.ids[s0.first[c]++] = id++;
    }
    if (++c == G) c = 0;
  }
  for (size_t c = G; c > 0; --c) s0.first[c] = s0.first[c - 1];
  s0.first[0] = 0;

  int cur = 0;
  for (size_t gap = G; gap > 1; gap = (gap - 1) / 3) {
    st[1 - cur].ids = ids[1 - cur];
    next_state(st[cur], (gap - 1) / 3, n, zeros, &st[1 - cur], scratch_ids, chain_of, by_k);
    cur = 1 - cur;
  }

  bool done = fast_sort(a, n, ZeroBlockCodec<T>{});
  if (done) {
    const size_t *order = st[cur].ids;
    for (size_t j = 0; j < zeros; ++j) memcpy(a + (negatives + j) * w, zero_bytes + order[j] * w, w);
  }
  free(arena);
  return done;
}

// ---- REAL arrays holding NaNs --------------------------------------------------
//
// A NaN key moves to the front of its chain and every number moves past a
// NaN, so in the plain Shell sort each NaN crosses its whole chain in every
// pass: an array of 10^7 with a few thousand NaNs takes hours.  The pass's
// result has a short form, though.  In each chain the numbers end stably
// sorted, and each NaN ends just before the first number equal to the
// smallest number that preceded it in the chain (after every number when
// none did); NaNs bound for the same place end in the reverse of their
// order.  So a chain holding a NaN is taken apart, its numbers sorted by the
// same insertion, and the NaNs put back where the pass would leave them;
// chains without one are sorted in place as before.

template <class T>
void insertion_pass(unsigned char *a, size_t first, size_t count, size_t stride) {
  constexpr size_t w = sizeof(T);
  for (size_t i = 1; i < count; ++i) {
    const T key = load<T>(a + (first + i * stride) * w);
    size_t j = i;
    for (; j >= 1; --j) {
      const T elem = load<T>(a + (first + (j - 1) * stride) * w);
      if (!moves_past(elem, key)) break;
      store(a + (first + j * stride) * w, elem);
    }
    store(a + (first + j * stride) * w, key);
  }
}

// A stable merge sort of numbers (no NaN among them) by the processor's
// comparison, with tmp of the same size: runs of 16 by insertion, then
// merges that take from the right run only what is below the left's head.
template <class T>
void stable_merge_sort(T *a, T *tmp, size_t n) {
  constexpr size_t kRun = 16;
  for (size_t lo = 0; lo < n; lo += kRun) {
    const size_t hi = lo + kRun < n ? lo + kRun : n;
    for (size_t i = lo + 1; i < hi; ++i) {
      const T key = a[i];
      size_t j = i;
      for (; j > lo && a[j - 1] > key; --j) a[j] = a[j - 1];
      a[j] = key;
    }
  }
  T *src = a, *dst = tmp;
  for (size_t width = kRun; width < n; width *= 2) {
    for (size_t lo = 0; lo < n; lo += 2 * width) {
      const size_t mid = lo + width < n ? lo + width : n;
      const size_t hi = lo + 2 * width < n ? lo + 2 * width : n;
      size_t i = lo, j = mid, k = lo;
      while (i < mid && j < hi) dst[k++] = src[j] < src[i] ? src[j++] : src[i++];
      while (i < mid) dst[k++] = src[i++];
      while (j < hi) dst[k++] = src[j++];
    }
    T *t = src;
    src = dst;
    dst = t;
  }
  if (src != a) memcpy(a, src, n * sizeof(T));
}

// The Shell sort's result for a REAL array with NaNs; false (array
// untouched) when memory is short.
template <class T>
bool shell_sort_with_nans(unsigned char *a, size_t n) {
  using U = typename std::conditional<sizeof(T) == 8, uint64_t, uint32_t>::type;
  constexpr size_t w = sizeof(T);
  struct Nan {
    T bound;       // the smallest number before it in the chain, if any
    bool bounded;
    size_t index;  // its index in the chain before the pass
    size_t place;  // index among the chain's sorted numbers it goes before
    U bits;
  };
  size_t nans = 0;
  for (size_t p = 0; p < n; ++p) {
    const T x = load<T>(a + p * w);
    nans += x != x;
  }
  const size_t G = first_gap(n);
  const size_t nums_bytes = (n * sizeof(T) + 15) & ~size_t{15};
  size_t bytes = 0;
  if (__builtin_add_overflow(2 * nums_bytes, nans * (sizeof(Nan) + sizeof(size_t)) + G + 16, &bytes))
    return false;
  unsigned char *arena = static_cast<unsigned char *>(malloc(bytes));
  if (arena == nullptr) return false;
  T *nums = reinterpret_cast<T *>(arena);
  T *merge_space = reinterpret_cast<T *>(arena + nums_bytes);
  Nan *entries = reinterpret_cast<Nan *>(arena + 2 * nums_bytes);
  size_t *where = reinterpret_cast<size_t *>(entries + nans);  // every NaN's position
  unsigned char *marked = reinterpret_cast<unsigned char *>(where + nans);
  for (size_t p = 0, k = 0; p < n; ++p) {
    const T x = load<T>(a + p * w);
    if (x != x) where[k++] = p;
  }
  for (size_t gap = G;; gap = (gap - 1) / 3) {
    memset(marked, 0, gap);
    for (size_t k = 0; k < nans; ++k) marked[where[k] % gap] = 1;
    size_t seen = 0;
    for (size_t c = 0; c < gap && c < n; ++c) {
      const size_t len = (n - c + gap - 1) / gap;
      if (!marked[c]) {
        insertion_pass<T>(a, c, len, gap);
        continue;
      }
      size_t u = 0, e = 0;
      bool any = false;
      T running = T(0);
      for (size_t k = 0; k < len; ++k) {
        const unsigned char *p = a + (c + k * gap) * w;
        const T x = load<T>(p);
        if (x != x) {
          entries[e++] = Nan{running, any, k, 0, load<U>(p)};
          continue;
        }
        if (!any || x < running) running = x;
        any = true;
        nums[u++] = x;
      }
      // The pass's insertion, on the numbers alone: a stable sort.  Where
      // the NaNs moved the numbers far from their order, the insertion would
      // move each many times; past a budget the rest goes to a merge sort,
      // which, being stable too, ends with the same order (the part already
      // inserted keeps its equal elements in their order).
      size_t budget = 8 * u + 64;
      for (size_t i = 1; i < u; ++i) {
        const T key = nums[i];
        size_t j = i;
        for (; j >= 1 && nums[j - 1] > key; --j) nums[j] = nums[j - 1];
        nums[j] = key;
        const size_t moved = i - j;
        if (moved > budget) {
          stable_merge_sort(nums, merge_space, u);
          break;
        }
        budget -= moved;
      }
      // Before the first number equal to the bound: after every smaller one.
      for (size_t i = 0; i < e; ++i)
        entries[i].place =
            entries[i].bounded
                ? static_cast<size_t>(std::lower_bound(nums, nums + u, entries[i].bound,
                                                       [](T x, T v) { return x < v; }) -
                                      nums)
                : u;
      std::sort(entries, entries + e, [](const Nan &x, const Nan &y) {
        return x.place != y.place ? x.place < y.place : x.index > y.index;
      });
      size_t out = 0, next = 0;
      for (size_t t = 0; t <= u; ++t) {
        for (; next < e && entries[next].place == t; ++next, ++out) {
          const size_t q = c + out * gap;
          store<U>(a + q * w, entries[next].bits);
          where[seen++] = q;
        }
        if (t < u) {
          store<T>(a + (c + out * gap) * w, nums[t]);
          ++out;
        }
      }
    }
    if (gap == 1) break;
  }
  free(arena);
  return true;
}

template <class T, class Codec>
void sort_typed(unsigned char *a, size_t n, const Codec &codec) {
  if (n >= kFastMinimum && fast_sort(a, n, codec)) return;
  if constexpr (std::is_floating_point<T>::value)
    if (n >= kFastMinimum && (sort_with_zero_order<T>(a, n) || shell_sort_with_nans<T>(a, n)))
      return;
  shell_sort<T>(a, n);
}

// The halving search: order_at(i) compares the key with element i; the
// result is the 1-based index of the first equal element the halving meets.
template <class OrderAt>
fint4 halving_search(int64_t n, OrderAt order_at) {
  int64_t lo = 0, hi = n - 1;
  while (lo <= hi) {
    const int64_t mid = lo + (hi - lo) / 2;
    const int order = order_at(mid);
    if (order < 0)
      hi = mid - 1;
    else if (order > 0)
      lo = mid + 1;
    else
      return static_cast<fint4>(mid + 1);
  }
  return 0;
}

template <class T>
fint4 search_typed(const unsigned char *key_address, const unsigned char *a, int64_t n) {
  const T key = load<T>(key_address);
  if constexpr (std::is_arithmetic<T>::value) {
    // The halving with the comparisons in line.  A key unordered with the
    // element (a NaN on either side) is neither above nor equal: below.
    // With end = hi + 1 every index stays unsigned and the halving is a shift.
    size_t lo = 0, end = static_cast<size_t>(n);
    while (lo < end) {
      const size_t mid = (lo + end - 1) / 2;
      const T elem = load<T>(a + mid * sizeof(T));
      if (key > elem)
        lo = mid + 1;
      else if (key == elem)
        return static_cast<fint4>(mid + 1);
      else
        end = mid;
    }
    return 0;
  } else {
    return halving_search(n, [&](int64_t i) {
      return search_order(key, load<T>(a + static_cast<size_t>(i) * sizeof(T)));
    });
  }
}

fint4 search_bytes(const unsigned char *key, const unsigned char *a, int64_t n, size_t w) {
  return halving_search(n, [&](int64_t i) {
    return w == 0 ? 0 : memcmp(key, a + static_cast<size_t>(i) * w, w);
  });
}

void refuse_sort(fint8 *count, int e) {
  *count = 0;
  kavmor::fail_errno(e);
}

}  // namespace

KAVMOR_EXPORT void sortqq_(const fint8 *array_address, fint8 *count, const fint4 *type_code) {
  const fint8 n = *count;
  if (n < 1) return refuse_sort(count, EINVAL);
  Kind kind = Kind::Bytes;
  size_t width = 0;
  switch (classify(*type_code, &kind, &width)) {
    case Classified::Ok: break;
    case Classified::Refused: return refuse_sort(count, EINVAL);
    case Classified::NegativeSize: return refuse_sort(count, ENOMEM);  // no buffer that size
  }
  unsigned char *a = address_of(array_address);
  if (a == nullptr) return refuse_sort(count, EINVAL);
  const size_t un = static_cast<size_t>(n);
  switch (kind) {
    case Kind::Real4: return sort_typed<float>(a, un, RealCodec<float>{});
    case Kind::Real8: return sort_typed<double>(a, un, RealCodec<double>{});
    case Kind::Int1: return sort_typed<int8_t>(a, un, SignedCodec<int8_t>{});
    case Kind::Int2: return sort_typed<int16_t>(a, un, SignedCodec<int16_t>{});
    case Kind::Int4: return sort_typed<int32_t>(a, un, SignedCodec<int32_t>{});
    case Kind::Int8: return sort_typed<int64_t>(a, un, SignedCodec<int64_t>{});
    case Kind::Real16: return shell_sort<Quad>(a, un);
    case Kind::Bytes: break;
  }
  if (width == 0) return;  // all elements equal
  unsigned char *key = static_cast<unsigned char *>(malloc(width));
  if (key == nullptr) return refuse_sort(count, ENOMEM);
  if (un < kFastMinimum || !fast_sort_bytes(a, un, width)) shell_sort_bytes(a, un, width, key);
  free(key);
}

KAVMOR_EXPORT fint4 bsearchqq_(const fint8 *key_address, const fint8 *array_address,
                               const fint8 *count, const fint4 *type_code) {
  const fint8 n = *count;
  Kind kind = Kind::Bytes;
  size_t width = 0;
  const unsigned char *key = address_of(key_address), *a = address_of(array_address);
  if (n < 1 || classify(*type_code, &kind, &width) != Classified::Ok || key == nullptr ||
      a == nullptr) {
    kavmor::fail_errno(EINVAL);
    return 0;
  }
  switch (kind) {
    case Kind::Real4: return search_typed<float>(key, a, n);
    case Kind::Real8: return search_typed<double>(key, a, n);
    case Kind::Int1: return search_typed<int8_t>(key, a, n);
    case Kind::Int2: return search_typed<int16_t>(key, a, n);
    case Kind::Int4: return search_typed<int32_t>(key, a, n);
    case Kind::Int8: return search_typed<int64_t>(key, a, n);
    case Kind::Real16: return search_typed<Quad>(key, a, n);
    case Kind::Bytes: break;
  }
  return search_bytes(key, a, n, width);
}
