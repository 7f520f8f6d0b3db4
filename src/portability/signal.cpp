// SPDX-License-Identifier: MIT
// signal_, kill_ and the dispatcher that calls a Fortran handler with the
// signal number by reference.
#include <errno.h>
#include <signal.h>
#include <stdint.h>

#include "common/errors.h"

KAVMOR_EXPORT_DATA kavmor_signal_proc sigForHandlers[66] = {};

// Runs in signal context.  The slot is read atomically because signal_ may
// be storing into it on another thread.
KAVMOR_EXPORT void portlib_handler(int signum) {
  if (static_cast<unsigned>(signum) > 65) return;
  kavmor_signal_proc proc = __atomic_load_n(&sigForHandlers[signum], __ATOMIC_ACQUIRE);
  if (proc == nullptr) return;
  fint4 number = signum;
  proc(&number);
}

// Flag negative: the procedure handles the signal; 0: default; 1: ignored.
// Returns the previous disposition as the system reports it.
KAVMOR_EXPORT fint8 signal_(const fint4 *signum, kavmor_signal_proc handler, const fint4 *flag) {
  const fint4 number = *signum;
  const fint4 mode = *flag;
  if (static_cast<uint32_t>(number) > 65 || mode >= 2) {
    kavmor::fail_errno(EINVAL);
    return EINVAL;
  }
  sighandler_t previous;
  if (mode < 0) {
    // Stored first, so a signal that arrives as soon as the dispatcher is
    // in place finds its procedure.
    __atomic_store_n(&sigForHandlers[number], handler, __ATOMIC_RELEASE);
    previous = signal(number, portlib_handler);
  } else {
    previous = signal(number, mode == 0 ? SIG_DFL : SIG_IGN);
  }
  return static_cast<fint8>(reinterpret_cast<intptr_t>(previous));
}

KAVMOR_EXPORT fint4 kill_(const fint4 *pid, const fint4 *signum) { return kill(*pid, *signum); }
