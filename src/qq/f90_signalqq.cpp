// SPDX-License-Identifier: MIT
// signalqq_, raiseqq_ and the dispatcher that calls a QQ handler with its
// arguments by value.
#include <signal.h>
#include <string.h>
#include <unistd.h>

#include "common/platform.h"
#include "common/sigxlat.h"

KAVMOR_EXPORT_DATA kavmor_signalqq_proc sigQQForHandlers[16] = {};

namespace {

// The second value a SIGFPE handler receives, from the trap's code.
fint4 fpe_subcode(int code) {
  switch (code) {
    case FPE_FLTDIV: return valFPE_ZERODIVIDE;
    case FPE_FLTOVF: return valFPE_OVERFLOW;
    case FPE_FLTUND: return valFPE_UNDERFLOW;
    case FPE_FLTRES: return valFPE_INEXACT;
    case FPE_FLTINV: return valFPE_INVALID;
    default: return -1;
  }
}

// Runs in signal context.  A signal the system raised (a fault, not a kill)
// would only recur on return, so it goes on to the run-time library.
void portlib_signalQQhandler(int signum, siginfo_t *info, void *context) {
  const int pos = kavmor::sigxlat_find_system(signum);
  if (pos < 0) return;
  kavmor_signalqq_proc proc = __atomic_load_n(&sigQQForHandlers[pos], __ATOMIC_ACQUIRE);
  if (proc != nullptr) {
    if (signum == SIGFPE && info != nullptr) {
      proc(SIGFPE, fpe_subcode(info->si_code));
    } else {
      // Non-SIGFPE handlers take the QQ number alone.
      auto one = reinterpret_cast<void (*)(fint4)>(reinterpret_cast<void (*)(void)>(proc));
      one(sigXlatTable[pos][0]);
    }
  }
  if (info != nullptr && info->si_code != 0) for__signal_handler(signum, info, context);
}

}  // namespace

KAVMOR_EXPORT fint8 signalqq_(const fint4 *signum, kavmor_signalqq_proc handler) {
  const int pos = kavmor::sigxlat_find_qq(*signum);
  if (pos < 0) return -1;
  __atomic_store_n(&sigQQForHandlers[pos], handler, __ATOMIC_RELEASE);
  struct sigaction action;
  memset(&action, 0, sizeof action);
  action.sa_sigaction = portlib_signalQQhandler;
  action.sa_flags = SA_SIGINFO | SA_RESTART | SA_NODEFER;
  sigemptyset(&action.sa_mask);
  sigaction(sigXlatTable[pos][1], &action, nullptr);
  return 0;
}

KAVMOR_EXPORT fint4 raiseqq_(const fint4 *signum) {
  const int pos = kavmor::sigxlat_find_qq(*signum);
  if (pos < 0) return -1;
  return kill(getpid(), sigXlatTable[pos][1]);
}
