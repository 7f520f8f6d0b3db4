// SPDX-License-Identifier: MIT
// The floating-point control and status primitives over the calling
// thread's hardware state; fpu_arch.h (runtime/arch/<architecture>/) says
// which registers hold it and what each of them can keep.  A change reads
// the word back, so the result is what the hardware took.
#include "common/platform.h"
#include "fpu_arch.h"

#define RT_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

namespace arch = kavmor::arch;

unsigned control(unsigned new_word, unsigned mask) {
  if (mask == 0) return arch::read_control();
  arch::write_control((arch::read_control() & ~mask) | (new_word & mask));
  return arch::read_control();
}

unsigned clear() {
  const unsigned previous = arch::read_status();
  arch::clear_status();
  return previous;
}

}  // namespace

RT_EXPORT unsigned int _control87(unsigned int new_word, unsigned int mask) {
  return control(new_word, mask);
}
RT_EXPORT unsigned int _controlfp(unsigned int new_word, unsigned int mask) {
  return control(new_word, mask);
}
RT_EXPORT unsigned int _status87(void) { return arch::read_status(); }
RT_EXPORT unsigned int _statusfp(void) { return arch::read_status(); }
RT_EXPORT unsigned int _clear87(void) { return clear(); }
RT_EXPORT unsigned int _clearfp(void) { return clear(); }
