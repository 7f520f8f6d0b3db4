// SPDX-License-Identifier: MIT
// The floating-point control and status words in the 16-bit x87 layout,
// translated to and from the primitives' word, and matherrqq_.
#include <stdint.h>
#include <stdio.h>

#include "common/cstr.h"
#include "common/platform.h"

namespace {

struct BitPair {
  unsigned qq, word;
};
// The six exception bits: masked in the control word, raised in the status word.
constexpr BitPair kExceptionBits[] = {{0x0001, 0x10}, {0x0002, 0x80000}, {0x0004, 0x8},
                                      {0x0008, 0x4},  {0x0010, 0x2},     {0x0020, 0x1}};
constexpr unsigned kAllFields = 0xF031F;

unsigned exceptions_to_qq(unsigned word) {
  unsigned qq = 0;
  for (const BitPair &b : kExceptionBits)
    if (word & b.word) qq |= b.qq;
  return qq;
}

// Reading the control word is a hot path, and reading the hardware's word
// keeps the processor from running ahead, so the translation's latency is
// what a caller waits for: shifts and masks only, no loop and no table load.
inline fint2 control_to_qq(unsigned word) {
  const unsigned masks = ((word >> 4) & 0x0001) |   // invalid 0x10
                         ((word >> 18) & 0x0002) |  // denormal 0x80000
                         ((word >> 1) & 0x0004) |   // zero divide 0x8
                         ((word << 1) & 0x0008) |   // overflow 0x4
                         ((word << 3) & 0x0010) |   // underflow 0x2
                         ((word << 5) & 0x0020);    // inexact 0x1
  // By the precision field 0, 0x10000, 0x20000, both: 64-, 53-, 24-, 53-bit.
  const unsigned precision =
      static_cast<unsigned>((0x0200000002000300ull >> (((word >> 16) & 3) * 16)) & 0xFFFF);
  return static_cast<fint2>(masks | precision | ((word & 0x300) << 2) |  // rounding
                            ((word >> 6) & 0x1000));                     // infinity 0x40000
}

unsigned control_from_qq(fint2 control) {
  const unsigned qq = static_cast<uint16_t>(control);
  unsigned word = 0;
  for (const BitPair &b : kExceptionBits)
    if (qq & b.qq) word |= b.word;
  switch (qq & 0x0300) {
    case 0x0000: word |= 0x20000; break;
    case 0x0200: word |= 0x10000; break;
    default: break;  // 64-bit, the reserved 0x0100 included
  }
  word |= (qq & 0x0C00) >> 2;
  if (qq & 0x1000) word |= 0x40000;
  return word;
}

void get_control(fint2 *control) { *control = control_to_qq(_controlfp(0, 0)); }
void set_control(const fint2 *control) { _controlfp(control_from_qq(*control), kAllFields); }
void get_status(fint2 *status) { *status = static_cast<fint2>(exceptions_to_qq(_statusfp())); }

const char *const kMathErrors[] = {"Unknown error",           "Domain error",
                                   "Singularity error",       "Overflow error",
                                   "Underflow error",         "Total loss of precision",
                                   "Partial loss of precision"};

}  // namespace

KAVMOR_EXPORT void getcontrolfpqq_(fint2 *control) { get_control(control); }
KAVMOR_EXPORT void scwrqq_(fint2 *control) { get_control(control); }
KAVMOR_EXPORT void setcontrolfpqq_(const fint2 *control) { set_control(control); }
KAVMOR_EXPORT void lcwrqq_(const fint2 *control) { set_control(control); }
KAVMOR_EXPORT void getstatusfpqq_(fint2 *status) { get_status(status); }
KAVMOR_EXPORT void sswrqq_(fint2 *status) { get_status(status); }
KAVMOR_EXPORT void clearstatusfpqq_(void) { _clearfp(); }

// The default report of a math-library error, on standard output.  The name
// is length characters long, never more than the CHARACTER argument holds.
KAVMOR_EXPORT void matherrqq_(const char *name, const fint2 *length, fint4 *record, fint2 *code,
                              fchar_len name_len) {
  fchar_len n = *length;
  if (name_len >= 0 && n > name_len) n = name_len;
  kavmor::CStr text(name, n);
  if (text) {
    fint4 type = record[0];
    if (type < 1 || type > 6) record[0] = type = 0;
    printf("%s: %s\n", text.get(), kMathErrors[type]);
  }
  *code = 0;
}
