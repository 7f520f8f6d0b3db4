// SPDX-License-Identifier: MIT
// 64-bit Arm: FPCR (trap enables, rounding mode, flush-to-zero) and FPSR
// (the cumulative exception flags).
//
// FPCR's trap enables are the inverse of the portable masks.  Most cores do
// not implement them: the bits read back as zero, so a trap asked for reads
// back masked, and a program sees that no trap was armed.  There is no
// precision control (double arithmetic rounds to 53 bits, whatever is asked)
// and no infinity control (arithmetic is affine; the bit is not kept).
// Flush-to-zero (FPCR.FZ) is what x86 calls denormals-are-zero: a denormal
// operand is taken as zero, and the input-denormal flag (IDC) is the
// portable denormal bit.
#pragma once

#include <stdint.h>
#include <ucontext.h>

#include "../fpu_word.h"

namespace kavmor {
namespace arch {

namespace detail {
// FPSR cumulative flags and FPCR trap enables (the flags shifted up by 8).
constexpr unsigned kIOC = 0x01, kDZC = 0x02, kOFC = 0x04, kUFC = 0x08, kIXC = 0x10, kIDC = 0x80;
constexpr unsigned kFlags = kIOC | kDZC | kOFC | kUFC | kIXC | kIDC;
constexpr unsigned kEnableShift = 8;
constexpr unsigned kRModeShift = 22, kRModeMask = 3u << kRModeShift;  // 0 RN, 1 RP, 2 RM, 3 RZ
constexpr unsigned kFZ = 1u << 24;

struct BitPair {
  unsigned portable, hw;
};
constexpr BitPair kPairs[] = {{fpword::kInvalid, kIOC},  {fpword::kDenormal, kIDC},
                              {fpword::kZeroDivide, kDZC}, {fpword::kOverflow, kOFC},
                              {fpword::kUnderflow, kUFC}, {fpword::kInexact, kIXC}};

struct Tables {
  unsigned char to_hw[32];     // by the portable word's low five bits (IDC apart)
  unsigned char from_hw[32];   // by the flags' low five bits (IDC apart)
  constexpr Tables() : to_hw(), from_hw() {
    for (unsigned i = 0; i < 32; ++i)
      for (const BitPair &b : kPairs) {
        if (b.portable == fpword::kDenormal) continue;
        if (i & b.portable) to_hw[i] = static_cast<unsigned char>(to_hw[i] | b.hw);
        if (i & b.hw) from_hw[i] = static_cast<unsigned char>(from_hw[i] | b.portable);
      }
  }
};
constexpr Tables kTables;

static inline unsigned to_hw(unsigned word) {
  return kTables.to_hw[word & 0x1f] | ((word & fpword::kDenormal) ? kIDC : 0u);
}
static inline unsigned from_hw(unsigned hw) {
  return kTables.from_hw[hw & 0x1f] | ((hw & kIDC) ? fpword::kDenormal : 0u);
}

// The portable rounding order is nearest, down, up, toward zero; RMode's is
// nearest, up, down, toward zero: the middle two swap, both ways.
static inline unsigned swap_rounding(unsigned two_bits) {
  return ((two_bits & 1u) << 1) | ((two_bits >> 1) & 1u);
}

static inline uint64_t fpcr() {
  uint64_t v;
  __asm__ __volatile__("mrs %0, fpcr" : "=r"(v));
  return v;
}
static inline void set_fpcr(uint64_t v) { __asm__ __volatile__("msr fpcr, %0" : : "r"(v)); }
static inline uint64_t fpsr() {
  uint64_t v;
  __asm__ __volatile__("mrs %0, fpsr" : "=r"(v));
  return v;
}
static inline void set_fpsr(uint64_t v) { __asm__ __volatile__("msr fpsr, %0" : : "r"(v)); }

// A signal frame's records (uc_mcontext.__reserved): a header of magic and
// size, then the record; FPSIMD's holds FPSR and FPCR first.  The list ends
// with a record of magic 0.
constexpr uint32_t kFpsimdMagic = 0x46508001;
struct RecordHead {
  uint32_t magic, size;
};
struct FpsimdHead {
  RecordHead head;
  uint32_t fpsr, fpcr;
};
}  // namespace detail

// What the hardware holds, in the portable layout.
static inline unsigned read_control() {
  const unsigned cr = static_cast<unsigned>(detail::fpcr());
  const unsigned enabled = (cr >> detail::kEnableShift) & detail::kFlags;
  return (detail::from_hw(~enabled & detail::kFlags)) |
         (detail::swap_rounding((cr & detail::kRModeMask) >> detail::kRModeShift) << 8) |
         fpword::kPrec53;
}

// Takes the masks and the rounding field; precision and infinity control
// have nothing to go to.
static inline void write_control(unsigned word) {
  const uint64_t keep = detail::fpcr() & ~(uint64_t(detail::kFlags) << detail::kEnableShift) &
                        ~uint64_t(detail::kRModeMask);
  const unsigned enable = ~detail::to_hw(word) & detail::kFlags;
  const unsigned rmode = detail::swap_rounding((word & fpword::kRoundMask) >> 8);
  detail::set_fpcr(keep | (uint64_t(enable) << detail::kEnableShift) |
                   (uint64_t(rmode) << detail::kRModeShift));
}

static inline unsigned read_status() {
  return detail::from_hw(static_cast<unsigned>(detail::fpsr()));
}

static inline void clear_status() { detail::set_fpsr(detail::fpsr() & ~uint64_t(detail::kFlags)); }

// Whether denormal operands are read as zero on this thread (FPCR.FZ).
static inline bool denormals_are_zero() { return (detail::fpcr() & detail::kFZ) != 0; }
static inline void set_denormals_are_zero(bool on) {
  detail::set_fpcr(on ? detail::fpcr() | detail::kFZ : detail::fpcr() & ~uint64_t(detail::kFZ));
}

// The exceptions, in the portable layout, that a signal's saved state shows
// raised (FPSR) with their trap enabled (FPCR).  False when the context has
// no FPSIMD record.
static inline bool context_unmasked_raised(const void *context, unsigned *bits) {
  const ucontext_t *uc = static_cast<const ucontext_t *>(context);
  const unsigned char *p = uc->uc_mcontext.__reserved;
  const unsigned char *const end = p + sizeof uc->uc_mcontext.__reserved;
  while (p + sizeof(detail::RecordHead) <= end) {
    const detail::RecordHead *h = reinterpret_cast<const detail::RecordHead *>(p);
    if (h->magic == 0 || h->size < sizeof(detail::RecordHead) ||
        h->size > static_cast<size_t>(end - p))
      break;
    if (h->magic == detail::kFpsimdMagic && h->size >= sizeof(detail::FpsimdHead)) {
      const detail::FpsimdHead *f = reinterpret_cast<const detail::FpsimdHead *>(p);
      *bits = detail::from_hw(f->fpsr & (f->fpcr >> detail::kEnableShift) & detail::kFlags);
      return true;
    }
    p += h->size;
  }
  return false;
}

}  // namespace arch
}  // namespace kavmor
