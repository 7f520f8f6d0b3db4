// SPDX-License-Identifier: MIT
// ieee_handler_: Fortran procedures for trapped floating-point exceptions,
// and the SIGFPE handler that calls them and ends the program.
#include <signal.h>
#include <stdlib.h>
#include <string.h>

#include "common/cstr.h"
#include "common/platform.h"
#include "fpu_arch.h"

// Const data needs the extern "C" form for its visibility to hold.
KAVMOR_EXPORT const int32_t valFPE_INVALID = 129;
KAVMOR_EXPORT const int32_t valFPE_ZERODIVIDE = 131;
KAVMOR_EXPORT const int32_t valFPE_OVERFLOW = 132;
KAVMOR_EXPORT const int32_t valFPE_UNDERFLOW = 133;
KAVMOR_EXPORT const int32_t valFPE_INEXACT = 134;

namespace {

enum Kind { kInvalid, kZeroDivide, kOverflow, kUnderflow, kInexact, kKinds, kNone = -1 };

// One slot per kind: invalid_handler, zerodivide_handler, overflow_handler,
// underflow_handler, inexact_handler.
kavmor_fpe_proc slots[kKinds];

const int32_t *const kCodes[kKinds] = {&valFPE_INVALID, &valFPE_ZERODIVIDE, &valFPE_OVERFLOW,
                                       &valFPE_UNDERFLOW, &valFPE_INEXACT};

// A word is named by where its text first occurs in its list, so a leading
// part of a word is accepted only when it is not found earlier.
const char kActions[] = " get set clear";
const char kExceptions[] = " inexact division underflow overflow invalid all common";

enum Action { kGet = 1, kSet = 5, kClear = 9 };

struct ExceptionWord {
  long position;
  unsigned bits;  // control-word mask bits
  unsigned kinds;  // bit k for slot k
};
constexpr unsigned kCommonKinds =
    1u << kInvalid | 1u << kZeroDivide | 1u << kOverflow | 1u << kUnderflow;
constexpr ExceptionWord kExceptionWords[] = {
    {1, 0x1, 1u << kInexact},      {9, 0x8, 1u << kZeroDivide}, {18, 0x2, 1u << kUnderflow},
    {28, 0x4, 1u << kOverflow},    {37, 0x10, 1u << kInvalid},  {45, 0x8001F, 0x1f},
    {49, 0x1E, kCommonKinds}};

void lower(char *s) {
  for (; *s; ++s)
    if (*s >= 'A' && *s <= 'Z') *s = static_cast<char>(*s - 'A' + 'a');
}

long position_in(const char *list, const char *text) {
  const char *found = strstr(list, text);
  return found != nullptr ? found - list : -1;
}

Kind only_kind(unsigned kinds) {
  for (int k = 0; k < kKinds; ++k)
    if (kinds == 1u << k) return static_cast<Kind>(k);
  return kNone;
}

Kind kind_from_code(int code, void *context) {
  switch (code) {
    case FPE_INTDIV:
    case FPE_FLTDIV: return kZeroDivide;
    case FPE_INTOVF:
    case FPE_FLTOVF: return kOverflow;
    case FPE_FLTUND: return kUnderflow;
    case FPE_FLTRES: return kInexact;
    case FPE_FLTINV: return kInvalid;
    default: break;
  }
  if (code != 0 || context == nullptr) return kNone;
  // Sent by a process: an exception the saved state shows raised and
  // unmasked, the first in the order below.
  unsigned raised;
  if (!kavmor::arch::context_unmasked_raised(context, &raised)) return kNone;
  static const struct {
    unsigned bit;
    Kind kind;
  } order[] = {{0x10, kInvalid}, {0x8, kZeroDivide}, {0x4, kOverflow}, {0x2, kUnderflow},
               {0x1, kInexact}};
  for (const auto &o : order)
    if (raised & o.bit) return o.kind;
  return kNone;
}

// Runs in signal context.  The program does not resume after a trapped
// exception: the faulting instruction would only trap again.
void general_handler(int signum, siginfo_t *info, void *context) {
  const Kind kind = kind_from_code(info != nullptr ? info->si_code : 0, context);
  if (kind == kNone) exit(1);
  const kavmor_fpe_proc proc = __atomic_load_n(&slots[kind], __ATOMIC_ACQUIRE);
  if (proc != nullptr) {
    fint4 number = signum;
    proc(&number, kCodes[kind]);
  }
  exit(9);
}

}  // namespace

// Returns the recorded procedure for get, 0 for set and clear, 1 on refusal.
KAVMOR_EXPORT fint8 ieee_handler_(const char *action, const char *exception,
                                  kavmor_fpe_proc handler, fchar_len action_len,
                                  fchar_len exception_len) {
  long act, exc;
  {
    kavmor::CStr a(action, static_cast<int32_t>(action_len));
    if (!a) return 1;
    kavmor::CStr e(exception, static_cast<int32_t>(exception_len));
    if (!e) return 1;
    lower(a.data());
    lower(e.data());
    act = position_in(kActions, a.get());
    exc = position_in(kExceptions, e.get());
  }
  if (act != kGet && act != kSet && act != kClear) return 1;
  const ExceptionWord *word = nullptr;
  for (const ExceptionWord &w : kExceptionWords)
    if (w.position == exc) word = &w;
  if (word == nullptr) return 1;

  if (act == kGet) {
    const Kind k = only_kind(word->kinds);
    if (k == kNone) return 1;
    return static_cast<fint8>(reinterpret_cast<intptr_t>(slots[k]));
  }
  if (act == kSet) {
    kavmor_fpe_proc previous[kKinds];
    for (int k = 0; k < kKinds; ++k) {
      previous[k] = slots[k];
      if (word->kinds & (1u << k)) __atomic_store_n(&slots[k], handler, __ATOMIC_RELEASE);
    }
    struct sigaction sa, old;
    memset(&sa, 0, sizeof sa);
    sa.sa_sigaction = general_handler;
    sa.sa_flags = SA_SIGINFO | SA_NODEFER;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGFPE, &sa, &old);
    const unsigned before = _control87(0, 0);
    if ((_control87(0, word->bits) & word->bits) == 0) return 0;
    // The hardware kept one of these exceptions masked (most 64-bit Arm
    // cores have no trap enables): no trap is armed, so the call is refused
    // and leaves everything as it found it.
    _control87(before, word->bits);
    sigaction(SIGFPE, &old, nullptr);
    for (int k = 0; k < kKinds; ++k) __atomic_store_n(&slots[k], previous[k], __ATOMIC_RELEASE);
    return 1;
  }
  _control87(word->bits, word->bits);
  for (int k = 0; k < kKinds; ++k)
    if (word->kinds & (1u << k)) __atomic_store_n(&slots[k], kavmor_fpe_proc{}, __ATOMIC_RELEASE);
  return 0;
}
