// SPDX-License-Identifier: MIT
// x86-64: the x87 control and status words and SSE's MXCSR.
//
// Writing the control word writes both units, so ordinary SSE code traps on
// an unmasked exception as x87 code does.  Masks and rounding are read from
// MXCSR, precision and infinity control (which only the x87 unit has) from
// the x87 word.  Denormals-are-zero is MXCSR's DAZ bit.
#pragma once

#include <stdint.h>
#include <ucontext.h>

#include "../fpu_word.h"

namespace kavmor {
namespace arch {

// Exception bits in the x87 masks and flags, and in the low six bits of
// MXCSR's flags (MXCSR's masks are these shifted up by 7): invalid 0x01,
// denormal 0x02, zero divide 0x04, overflow 0x08, underflow 0x10,
// inexact 0x20.  Translated through tables, both ways, on every read.
namespace detail {
struct BitPair {
  unsigned portable, hw;
};
constexpr BitPair kPairs[] = {{fpword::kInvalid, 0x01},  {fpword::kDenormal, 0x02},
                              {fpword::kZeroDivide, 0x04}, {fpword::kOverflow, 0x08},
                              {fpword::kUnderflow, 0x10}, {fpword::kInexact, 0x20}};

struct Tables {
  unsigned char to_hw[32];     // by the portable word's low five bits
  unsigned short from_hw[64];  // by the six hardware bits, denormal as 0x8 << 16
  constexpr Tables() : to_hw(), from_hw() {
    for (unsigned i = 0; i < 32; ++i)
      for (const BitPair &b : kPairs)
        if (i & b.portable) to_hw[i] = static_cast<unsigned char>(to_hw[i] | b.hw);
    for (unsigned i = 0; i < 64; ++i)
      for (const BitPair &b : kPairs)
        if (i & b.hw)
          from_hw[i] = static_cast<unsigned short>(
              from_hw[i] | (b.portable == fpword::kDenormal ? 0x8000u : b.portable));
  }
};
constexpr Tables kTables;

static inline unsigned to_hw(unsigned word) {
  return kTables.to_hw[word & 0x1f] | ((word & fpword::kDenormal) ? 0x02u : 0u);
}
static inline unsigned from_hw(unsigned hw) {
  const unsigned t = kTables.from_hw[hw & 0x3f];
  return (t & 0x1f) | ((t & 0x8000u) << 4);  // 0x8000 << 4 is the denormal bit 0x80000
}

static inline uint16_t x87_cw() {
  uint16_t cw;
  __asm__ __volatile__("fnstcw %0" : "=m"(cw));
  return cw;
}
static inline uint16_t x87_sw() {
  uint16_t sw;
  __asm__ __volatile__("fnstsw %0" : "=m"(sw));
  return sw;
}
static inline uint32_t mxcsr() {
  uint32_t m;
  __asm__ __volatile__("stmxcsr %0" : "=m"(m));
  return m;
}
static inline void set_mxcsr(uint32_t m) { __asm__ __volatile__("ldmxcsr %0" : : "m"(m)); }
}  // namespace detail

// What the hardware holds, in the portable layout.
static inline unsigned read_control() {
  const uint32_t mx = detail::mxcsr();
  const uint16_t cw = detail::x87_cw();
  // x87 PC field: 0 24-bit, 2 53-bit, 3 64-bit (1 reserved: read as 64-bit).
  static constexpr unsigned kPrec[4] = {fpword::kPrec24, 0, fpword::kPrec53, 0};
  // Rounding: the x87 and MXCSR RC fields share the portable order.
  return detail::from_hw((mx >> 7) & 0x3f) | (((mx >> 13) & 3u) << 8) | kPrec[(cw >> 8) & 3u] |
         ((cw & 0x1000) ? fpword::kInfinity : 0u);
}

static inline void write_control(unsigned word) {
  const unsigned hw = detail::to_hw(word);
  const unsigned rc = (word & fpword::kRoundMask) >> 8;
  unsigned cw = (detail::x87_cw() & ~0x1f3fu) | hw | (rc << 10);
  switch (word & fpword::kPrecMask) {
    case fpword::kPrec24: break;
    case fpword::kPrec53: cw |= 0x200; break;
    default: cw |= 0x300; break;  // 64-bit
  }
  if (word & fpword::kInfinity) cw |= 0x1000;
  const uint16_t cw16 = static_cast<uint16_t>(cw);
  __asm__ __volatile__("fldcw %0" : : "m"(cw16));
  detail::set_mxcsr((detail::mxcsr() & ~((0x3fu << 7) | (3u << 13))) | (hw << 7) | (rc << 13));
}

static inline unsigned read_status() {
  return detail::from_hw((detail::x87_sw() & 0x3f) | (detail::mxcsr() & 0x3f));
}

static inline void clear_status() {
  __asm__ __volatile__("fnclex");
  detail::set_mxcsr(detail::mxcsr() & ~0x3fu);
}

// Whether denormal operands are read as zero on this thread (MXCSR DAZ).
static inline bool denormals_are_zero() { return (detail::mxcsr() & 0x40) != 0; }
static inline void set_denormals_are_zero(bool on) {
  detail::set_mxcsr(on ? detail::mxcsr() | 0x40 : detail::mxcsr() & ~0x40u);
}

// The exceptions, in the portable layout, that a signal's saved state shows
// raised and not masked.  A signal sent by a process carries no cause of its
// own; the x87 state is what traps.  False when the context has no
// floating-point state.
static inline bool context_unmasked_raised(const void *context, unsigned *bits) {
  const ucontext_t *uc = static_cast<const ucontext_t *>(context);
  if (uc->uc_mcontext.fpregs == nullptr) return false;
  const unsigned cw = uc->uc_mcontext.fpregs->cwd, sw = uc->uc_mcontext.fpregs->swd;
  *bits = detail::from_hw(sw & ~cw & 0x3f);
  return true;
}

}  // namespace arch
}  // namespace kavmor
