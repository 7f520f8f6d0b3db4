// The portable floating-point control and status word, as _control87 takes
// and returns it (masks: a set bit keeps the exception from trapping; the
// status word has the same bits, meaning raised).  Each architecture's
// fpu_arch.h translates between this word and its own registers.
#pragma once

namespace kavmor {
namespace fpword {

constexpr unsigned kInexact = 0x1, kUnderflow = 0x2, kOverflow = 0x4, kZeroDivide = 0x8,
                   kInvalid = 0x10, kDenormal = 0x80000;
constexpr unsigned kExceptions = kInexact | kUnderflow | kOverflow | kZeroDivide | kInvalid | kDenormal;
constexpr unsigned kRoundMask = 0x300;  // 0 nearest, 0x100 down, 0x200 up, 0x300 toward zero
constexpr unsigned kRoundDown = 0x100, kRoundUp = 0x200, kRoundZero = 0x300;
constexpr unsigned kPrecMask = 0x30000;  // 0 64-bit, 0x10000 53-bit, 0x20000 24-bit
constexpr unsigned kPrec53 = 0x10000, kPrec24 = 0x20000;
constexpr unsigned kInfinity = 0x40000;  // affine

}  // namespace fpword
}  // namespace kavmor
