// SPDX-License-Identifier: MIT
// The portable floating-point control and status word, as _control87 takes
// and returns it (masks: a set bit keeps the exception from trapping; the
// status word has the same bits, meaning raised).  Each architecture's
// fpu_arch.h translates between this word and its own registers, with the
// same functions in kavmor::arch:
//   read_control()  write_control(word)  read_status()  clear_status()
//   denormals_are_zero()  set_denormals_are_zero(on)
//   context_unmasked_raised(ucontext, &bits)
// All are static inline: the library and the run-time layer each keep their
// own copy, so joining either one's objects into a static archive never
// leaves a reference to a copy the linker drops from the other.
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
