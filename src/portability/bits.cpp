// SPDX-License-Identifier: MIT
// Single-bit operations, shifts, complements and the merge under a mask.
// Bit numbers and counts are taken as unsigned, so a negative one is out of
// range; everything is done on unsigned words to keep each shift defined.
#include <string.h>

#include <type_traits>

#include "common/fortran.h"

namespace {

// Bit set, clear and test, shifts, complements and a masked merge, callable from Fortran. Operands
// come by address, except in the two routines with a leading underscore, which take values and
// share the double-shift helpers. For the single-bit routines the pointer type picks the template
// instance, word_of the unsigned word of that width, and in_range decides whether anything
// happens. A bit number out of range leaves the word unchanged or tests as 0, and a shift count
// out of range gives 0.
template <class I>
using word_of = typename std::conditional<sizeof(I) == 8, uint64_t, uint32_t>::type;

// One comparison checks both ends: -1 becomes 4294967295, which fails for 32 and 64 bits alike.
template <class I>
constexpr bool in_range(fint4 bit) {
  return static_cast<uint32_t>(bit) < 8 * sizeof(I);
}

// The 1 is built in the operand's own width, so bit 40 of an 8-byte word can be reached; a plain
// int 1 could not be shifted that far.
template <class I>
void set_bit(const fint4 *bit, I *word) {
  if (in_range<I>(*bit))
    *word = static_cast<I>(static_cast<word_of<I>>(*word) | word_of<I>(1) << *bit);
}

template <class I>
void clear_bit(const fint4 *bit, I *word) {
  if (in_range<I>(*bit))
    *word = static_cast<I>(static_cast<word_of<I>>(*word) & ~(word_of<I>(1) << *bit));
}

template <class I>
fint4 test_bit(const fint4 *bit, const I *word) {
  // Has to precede the shift, which is undefined for a count of the word's width or more.
  if (!in_range<I>(*bit)) return 0;
  return static_cast<fint4>(static_cast<word_of<I>>(*word) >> *bit & 1);
}

uint32_t shift_left(fint4 i, fint4 count) {
  const uint32_t c = static_cast<uint32_t>(count);
  // C++ leaves a 32-bit shift by 32 undefined, so 0 is supplied here.
  return c > 31 ? 0 : static_cast<uint32_t>(i) << c;
}

// The double shifts see i:j as one 128-bit value.
uint64_t double_left(uint64_t i, uint64_t j, uint64_t c) {
  // Counts 0 and 64 return early because one of the two shifts below would then be by 64, which is
  // undefined. A negative count arrives as a huge unsigned value and gives 0.
  if (c == 0) return i;
  if (c == 64) return j;
  if (c > 64) return 0;
  return i << c | j >> (64 - c);
}

uint64_t double_right(uint64_t i, uint64_t j, uint64_t c) {
  if (c == 0) return j;
  if (c == 64) return i;
  if (c > 64) return 0;
  // The low c bits of i enter at the top of j: i = 1, j = 0x20, c = 4 gives 0x1000000000000002.
  return j >> c | i << (64 - c);
}

}  // namespace

KAVMOR_EXPORT void bis_(const fint4 *bit, fint4 *word) { set_bit(bit, word); }
KAVMOR_EXPORT void bisi8_(const fint4 *bit, fint8 *word) { set_bit(bit, word); }
KAVMOR_EXPORT void bic_(const fint4 *bit, fint4 *word) { clear_bit(bit, word); }
KAVMOR_EXPORT void bici8_(const fint4 *bit, fint8 *word) { clear_bit(bit, word); }
KAVMOR_EXPORT fint4 bit_(const fint4 *bit, const fint4 *word) { return test_bit(bit, word); }
KAVMOR_EXPORT fint4 biti8_(const fint4 *bit, const fint8 *word) { return test_bit(bit, word); }

KAVMOR_EXPORT fint4 shiftl_(const fint4 *i, const fint4 *count) {
  return static_cast<fint4>(shift_left(*i, *count));
}

KAVMOR_EXPORT fint4 lshift_(const fint4 *i, const fint4 *count) {
  return static_cast<fint4>(shift_left(*i, *count));
}

// Logical shift: zeros come in, so -1 shifted by 28 gives 15.
KAVMOR_EXPORT fint4 shiftr_(const fint4 *i, const fint4 *count) {
  const uint32_t c = static_cast<uint32_t>(*count);
  return c > 31 ? 0 : static_cast<fint4>(static_cast<uint32_t>(*i) >> c);
}

// Arithmetic: copies of the sign bit come in; a count above 31 still gives 0.
KAVMOR_EXPORT fint4 rshift_(const fint4 *i, const fint4 *count) {
  const uint32_t c = static_cast<uint32_t>(*count);
  if (c > 31) return 0;
  const uint32_t u = static_cast<uint32_t>(*i) >> c;
  // The fill is c ones at the top. For -8 and a count of 1, u is 0x7FFFFFFC and fill 0x80000000,
  // which together make -4.
  const uint32_t fill = *i < 0 && c > 0 ? ~(~0u >> c) : 0;
  return static_cast<fint4>(u | fill);
}

KAVMOR_EXPORT fint8 dshiftl_(const fint8 *i, const fint8 *j, const fint8 *count) {
  return static_cast<fint8>(double_left(static_cast<uint64_t>(*i), static_cast<uint64_t>(*j),
                                        static_cast<uint64_t>(*count)));
}

KAVMOR_EXPORT fint8 dshiftr_(const fint8 *i, const fint8 *j, const fint8 *count) {
  return static_cast<fint8>(double_right(static_cast<uint64_t>(*i), static_cast<uint64_t>(*j),
                                         static_cast<uint64_t>(*count)));
}

KAVMOR_EXPORT int64_t _dshiftl(int64_t i, int64_t j, int64_t count) {
  return static_cast<int64_t>(double_left(static_cast<uint64_t>(i), static_cast<uint64_t>(j),
                                          static_cast<uint64_t>(count)));
}

KAVMOR_EXPORT int64_t _dshiftr(int64_t i, int64_t j, int64_t count) {
  return static_cast<int64_t>(double_right(static_cast<uint64_t>(i), static_cast<uint64_t>(j),
                                           static_cast<uint64_t>(count)));
}

KAVMOR_EXPORT fint4 complint_(const fint4 *i) { return ~*i; }

// The argument is any 4 bytes: it is read and complemented as raw bits.
KAVMOR_EXPORT freal4 complreal_(const void *x) {
  uint32_t bits;
  memcpy(&bits, x, sizeof bits);
  bits = ~bits;
  freal4 r;
  memcpy(&r, &bits, sizeof r);
  return r;
}

// A truth-value complement, not a bitwise one: any nonzero input gives 0.
KAVMOR_EXPORT fint4 compllog_(const flogical *l) { return *l == 0 ? 1 : 0; }

// Takes i where the mask bit is 1 and j where it is 0: i = 5, j = 10, mask = 3 gives 9.
KAVMOR_EXPORT fint4 csmg_(const fint4 *i, const fint4 *j, const fint4 *mask) {
  return (*i & *mask) | (*j & ~*mask);
}
