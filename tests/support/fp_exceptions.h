// SPDX-License-Identifier: MIT
// Operations that raise each floating-point exception, and a fixture that
// leaves the calling thread's control word and flags as it found them.
#pragma once

#include <float.h>
#include <gtest/gtest.h>

extern "C" {
unsigned int _control87(unsigned int new_word, unsigned int mask);
unsigned int _clear87(void);
}

namespace kvfp {

// volatile, so that no operation is folded at compile time.
inline volatile double zero = 0.0, one = 1.0, three = 3.0, big = DBL_MAX, tiny = DBL_MIN;
inline volatile double sink;

// Every exception mask of the control word, the denormal operand included.
constexpr unsigned kAllMasks = 0x8001F;

// An integer division the compiler cannot remove or turn into a check.
// x86-64 traps on a zero divisor; Arm's sdiv gives 0 and raises nothing.
inline int integer_divide(int num, int den) {
#if defined(__x86_64__)
  int q, r;
  __asm__ volatile("cltd\n\tidivl %3" : "=a"(q), "=&d"(r) : "a"(num), "r"(den));
  return q + r;
#else
  int q;
  __asm__ volatile("sdiv %w0, %w1, %w2" : "=r"(q) : "r"(num), "r"(den));
  return q;
#endif
}
constexpr bool kIntegerDivideTraps =
#if defined(__x86_64__)
    true;
#else
    false;
#endif

// Whether the hardware keeps these exceptions' traps armed: most 64-bit Arm
// cores have no trap enables, and the control word reads them back masked.
inline bool traps_armable(unsigned masks) {
  const unsigned before = _control87(0, 0);
  const bool armed = (_control87(0, masks) & masks) == 0;
  _control87(before, masks);
  return armed;
}

// The exception masks the hardware keeps set whatever is asked.
inline unsigned unarmable_masks() {
  const unsigned before = _control87(0, 0);
  const unsigned kept = _control87(0, kAllMasks) & kAllMasks;
  _control87(before, kAllMasks);
  return kept;
}

// The word that reads back after a control word is set: x86-64 keeps every
// field.  64-bit Arm keeps rounding, and the masks that it can clear; its
// arithmetic is always 53-bit double (no precision control) and affine (no
// infinity bit to keep).
inline unsigned kept_word(unsigned word) {
#if defined(__aarch64__)
  return (word & 0x8001F) | unarmable_masks() | (word & 0x300) | 0x10000;
#else
  return word & 0xF031F;
#endif
}

// The same in the 16-bit QQ layout (masks 0x3F, precision 0x300, rounding
// 0xC00, infinity 0x1000); the reserved precision 0x100 reads as 64-bit.
inline unsigned short kept_qq(unsigned short qq) {
  unsigned prec = qq & 0x300u;
  if (prec == 0x100) prec = 0x300;
  qq = static_cast<unsigned short>((qq & 0x1C3Fu) | prec);
#if defined(__aarch64__)
  const unsigned unarmable = unarmable_masks();
  static const struct {
    unsigned word, qq;
  } kMasks[] = {{0x10, 0x01}, {0x80000, 0x02}, {0x8, 0x04}, {0x4, 0x08}, {0x2, 0x10}, {0x1, 0x20}};
  for (const auto &m : kMasks)
    if (unarmable & m.word) qq = static_cast<unsigned short>(qq | m.qq);
  qq = static_cast<unsigned short>((qq & 0x0C3Fu) | 0x0200u);
#endif
  return qq;
}

// One exception: its word, its control-word mask bit, an SSE operation that
// raises it, and the code its handler receives.
struct Exception {
  const char *word;
  unsigned mask;
  void (*raise)();
  int code;
};

inline const Exception kExceptions[] = {
    {"invalid", 0x10, [] { sink = zero / zero; }, 129},
    {"division", 0x8, [] { sink = one / zero; }, 131},
    {"overflow", 0x4, [] { sink = big * big; }, 132},
    {"underflow", 0x2, [] { sink = tiny * tiny; }, 133},
    {"inexact", 0x1, [] { sink = one / three; }, 134},
};

// Saves the control word and clears the flags before a test; puts both
// back after it.
class FpStateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = _control87(0, 0);
    _clear87();
  }
  void TearDown() override {
    _control87(saved_, 0xffffffffu);
    _clear87();
  }

 private:
  unsigned saved_ = 0;
};

}  // namespace kvfp
