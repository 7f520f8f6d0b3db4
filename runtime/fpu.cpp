// Floating-point control and status words over the x87 unit and SSE MXCSR.
//
// The portable control word (masks set = exception masked):
//   0x1 inexact  0x2 underflow  0x4 overflow  0x8 zero divide  0x10 invalid
//   0x80000 denormal operand; rounding 0x300; precision 0x30000; infinity 0x40000.
// Setting a word writes both units, so ordinary SSE code traps on an
// unmasked exception as x87 code does.  Masks and rounding are read from
// MXCSR, precision and infinity control from the x87 word.
#include <stdint.h>

#include "common/platform.h"

#define RT_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

constexpr unsigned kInexact = 0x1, kUnderflow = 0x2, kOverflow = 0x4, kZeroDivide = 0x8,
                   kInvalid = 0x10, kDenormal = 0x80000;
constexpr unsigned kRoundMask = 0x300, kPrecMask = 0x30000, kInfinity = 0x40000;

// Hardware exception bits, identical in the x87 masks/flags and in the low
// six bits of MXCSR's flags (the MXCSR masks are these shifted by 7).
constexpr unsigned kHwInvalid = 0x01, kHwDenormal = 0x02, kHwZeroDivide = 0x04,
                   kHwOverflow = 0x08, kHwUnderflow = 0x10, kHwInexact = 0x20;

struct BitPair {
  unsigned portable, hw;
};
constexpr BitPair kExceptions[] = {{kInvalid, kHwInvalid},     {kDenormal, kHwDenormal},
                                   {kZeroDivide, kHwZeroDivide}, {kOverflow, kHwOverflow},
                                   {kUnderflow, kHwUnderflow},  {kInexact, kHwInexact}};

unsigned to_hw(unsigned word) {
  unsigned hw = 0;
  for (const BitPair &b : kExceptions)
    if (word & b.portable) hw |= b.hw;
  return hw;
}

unsigned from_hw(unsigned hw) {
  unsigned word = 0;
  for (const BitPair &b : kExceptions)
    if (hw & b.hw) word |= b.portable;
  return word;
}

uint16_t get_x87_cw() {
  uint16_t cw;
  __asm__ __volatile__("fnstcw %0" : "=m"(cw));
  return cw;
}
void set_x87_cw(uint16_t cw) { __asm__ __volatile__("fldcw %0" : : "m"(cw)); }
uint16_t get_x87_sw() {
  uint16_t sw;
  __asm__ __volatile__("fnstsw %0" : "=m"(sw));
  return sw;
}
uint32_t get_mxcsr() {
  uint32_t m;
  __asm__ __volatile__("stmxcsr %0" : "=m"(m));
  return m;
}
void set_mxcsr(uint32_t m) { __asm__ __volatile__("ldmxcsr %0" : : "m"(m)); }

// Rounding: portable 0 nearest, 0x100 down, 0x200 up, 0x300 toward zero;
// hardware RC 0 nearest, 1 down, 2 up, 3 toward zero: the same order.
unsigned read_word() {
  const uint32_t mx = get_mxcsr();
  const uint16_t cw = get_x87_cw();
  unsigned word = from_hw((mx >> 7) & 0x3f);
  word |= ((mx >> 13) & 3u) << 8;
  switch ((cw >> 8) & 3u) {  // x87 PC: 0 24-bit, 2 53-bit, 3 64-bit
    case 0: word |= 0x20000; break;
    case 2: word |= 0x10000; break;
    default: break;
  }
  if (cw & 0x1000) word |= kInfinity;
  return word;
}

void write_word(unsigned word) {
  const unsigned hw = to_hw(word);
  const unsigned rc = (word & kRoundMask) >> 8;
  uint16_t cw = get_x87_cw();
  cw = static_cast<uint16_t>((cw & ~0x1f3fu) | hw | (rc << 10));
  switch (word & kPrecMask) {
    case 0x20000: break;                        // 24-bit
    case 0x10000: cw |= 0x200; break;           // 53-bit
    default: cw |= 0x300; break;                // 64-bit
  }
  if (word & kInfinity) cw |= 0x1000;
  set_x87_cw(cw);
  uint32_t mx = get_mxcsr();
  mx = (mx & ~((0x3fu << 7) | (3u << 13))) | (hw << 7) | (rc << 13);
  set_mxcsr(mx);
}

unsigned control(unsigned new_word, unsigned mask) {
  if (mask == 0) return read_word();
  const unsigned word = (read_word() & ~mask) | (new_word & mask);
  write_word(word);
  return read_word();
}

unsigned status() { return from_hw((get_x87_sw() & 0x3f) | (get_mxcsr() & 0x3f)); }

unsigned clear() {
  const unsigned previous = status();
  __asm__ __volatile__("fnclex");
  set_mxcsr(get_mxcsr() & ~0x3fu);
  return previous;
}

}  // namespace

RT_EXPORT unsigned int _control87(unsigned int new_word, unsigned int mask) {
  return control(new_word, mask);
}
RT_EXPORT unsigned int _controlfp(unsigned int new_word, unsigned int mask) {
  return control(new_word, mask);
}
RT_EXPORT unsigned int _status87(void) { return status(); }
RT_EXPORT unsigned int _statusfp(void) { return status(); }
RT_EXPORT unsigned int _clear87(void) { return clear(); }
RT_EXPORT unsigned int _clearfp(void) { return clear(); }
