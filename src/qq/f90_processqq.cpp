// SPDX-License-Identifier: MIT
// sleepqq_, beepqq_, establishqq_, seterrormodeqq_.
#include <stdio.h>
#include <sys/select.h>

#include "common/fortran.h"
#include "common/platform.h"

// Waits with select() on no descriptors; a caught signal ends the wait early.
KAVMOR_EXPORT void sleepqq_(const fint4 *milliseconds) {
  if (milliseconds == nullptr || *milliseconds < 0) return;
  struct timeval tv;
  tv.tv_sec = *milliseconds / 1000;
  tv.tv_usec = (*milliseconds % 1000) * 1000;
  select(0, nullptr, nullptr, nullptr, &tv);
}

// The bell reaches the terminal when standard output is next flushed.
KAVMOR_EXPORT void beepqq_(void) { fputc('\a', stdout); }

KAVMOR_EXPORT flogical establishqq_(void *handler, void *context, void *prev_handler,
                                    void *prev_context) {
  return for__intermediate_establish(handler, context, prev_handler, prev_context) != 0 ? 1 : 0;
}

// Error modes have no meaning here; callers' settings are accepted and ignored.
KAVMOR_EXPORT void seterrormodeqq_(void) {}
