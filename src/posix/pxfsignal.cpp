// SPDX-License-Identifier: MIT
// PXF signal sets, the process signal mask, pending and suspended signals,
// and signal actions with Fortran procedures as handlers.
#include <errno.h>
#include <pthread.h>
#include <signal.h>
#include <stdint.h>
#include <string.h>

#include "common/fortran.h"
#include "posix/pxf_internal.h"

using namespace kavmor::pxf;

// Fortran handlers take the signal number by reference; foreign handlers,
// recorded when an old action is reported, take it by value.
typedef void (*FortranHandler)(fint4 *, siginfo_t *, void *);
typedef void (*ForeignHandler)(int, siginfo_t *, void *);

namespace {
constexpr int kSignalSlots = 66;
}

// Indexed by signal number.  Each entry is one pointer, stored and loaded as
// a whole so that the dispatcher never sees a torn value.
extern "C" KAVMOR_HIDDEN FortranHandler fortran_signal_handlers[kSignalSlots];
extern "C" KAVMOR_HIDDEN ForeignHandler fortran_old_handlers[kSignalSlots];
FortranHandler fortran_signal_handlers[kSignalSlots];
ForeignHandler fortran_old_handlers[kSignalSlots];

// The system-level handler of every signal whose action names a Fortran
// procedure.  Runs in signal context: no allocation, locks or stdio.  errno
// is kept for the interrupted code, which may be about to read it: a handler
// that calls PXF routines changes it.
extern "C" KAVMOR_HIDDEN void posixlib_signal_handler(int sig, siginfo_t *info, void *context) {
  if (sig < 1 || sig >= kSignalSlots) return;
  FortranHandler p = __atomic_load_n(&fortran_signal_handlers[sig], __ATOMIC_ACQUIRE);
  if (p == nullptr) return;
  const int saved_errno = errno;
  fint4 number = sig;
  p(&number, info, context);
  errno = saved_errno;
}

// Stands, as a Fortran procedure, for a handler that other code installed.
extern "C" KAVMOR_HIDDEN void posixlib_fortran_wrapper(fint4 *sig, siginfo_t *info, void *context) {
  const fint4 s = *sig;
  if (s < 1 || s >= kSignalSlots) return;
  ForeignHandler h = __atomic_load_n(&fortran_old_handlers[s], __ATOMIC_ACQUIRE);
  if (h == nullptr) return;
  h(s, info, context);
}

namespace {

// Installing an action and recording its Fortran procedure happen as one step
// for every thread, so the table always names the procedure of the action in
// force.  Signals stay blocked meanwhile: a handler that itself calls
// pxfsigaction_ cannot find the lock held by the code it interrupted.
//
// A query (no new action) takes no lock: it reads the action and the table
// between two readings of g_installs, which an installer makes odd before it
// calls the system and even again after the table agrees.  The same count
// on both sides, and even, means no installation overlapped the query; else
// the query is made again under the lock.  An installer holds the count odd
// only with every signal blocked, so a handler never waits on the thread it
// interrupted.
pthread_mutex_t g_action_lock = PTHREAD_MUTEX_INITIALIZER;
unsigned long g_installs;

class ActionLock {
 public:
  explicit ActionLock(bool installs) : installs_(installs) {
    sigset_t all;
    sigfillset(&all);
    pthread_sigmask(SIG_SETMASK, &all, &saved_);
    pthread_mutex_lock(&g_action_lock);
    if (installs_) __atomic_fetch_add(&g_installs, 1, __ATOMIC_ACQ_REL);
  }
  ~ActionLock() {
    if (installs_) __atomic_fetch_add(&g_installs, 1, __ATOMIC_ACQ_REL);
    pthread_mutex_unlock(&g_action_lock);
    pthread_sigmask(SIG_SETMASK, &saved_, nullptr);
  }
  ActionLock(const ActionLock &) = delete;
  ActionLock &operator=(const ActionLock &) = delete;

 private:
  bool installs_;
  sigset_t saved_;
};

// The old action of s and the Fortran procedure entry s named with it, as
// one consistent reading: 0, or -1 with errno when the system refused.
int read_old_action(int s, struct sigaction *old, FortranHandler *fortran) {
  for (int attempt = 0; attempt < 2; ++attempt) {
    const unsigned long before = __atomic_load_n(&g_installs, __ATOMIC_ACQUIRE);
    if (before & 1) break;
    if (sigaction(s, nullptr, old) != 0) return -1;
    *fortran = __atomic_load_n(&fortran_signal_handlers[s], __ATOMIC_ACQUIRE);
    __atomic_thread_fence(__ATOMIC_ACQUIRE);
    if (__atomic_load_n(&g_installs, __ATOMIC_RELAXED) == before) return 0;
  }
  ActionLock hold(false);
  if (sigaction(s, nullptr, old) != 0) return -1;
  *fortran = __atomic_load_n(&fortran_signal_handlers[s], __ATOMIC_ACQUIRE);
  return 0;
}

// Resolves a set handle for the set routines: 0 or the IERROR to report.
fint4 set_of(fint4 handle, sigset_t **set) {
  SigsetRecord *rec = nullptr;
  const fint4 e = resolve(handle, &rec);
  *set = e == 0 ? &rec->set : nullptr;
  return e;
}

template <int (*op)(sigset_t *, int)>
void edit_set(const fint4 *jsigset, const fint4 *isigno, fint4 *ierror) {
  sigset_t *set = nullptr;
  if ((*ierror = set_of(*jsigset, &set)) != 0) return;
  *ierror = op(set, *isigno) == 0 ? 0 : errno;
}

}  // namespace

KAVMOR_EXPORT void pxfsigemptyset_(const fint4 *jsigset, fint4 *ierror) {
  sigset_t *set = nullptr;
  if ((*ierror = set_of(*jsigset, &set)) != 0) return;
  *ierror = sigemptyset(set) == 0 ? 0 : errno;
}

KAVMOR_EXPORT void pxfsigfillset_(const fint4 *jsigset, fint4 *ierror) {
  sigset_t *set = nullptr;
  if ((*ierror = set_of(*jsigset, &set)) != 0) return;
  *ierror = sigfillset(set) == 0 ? 0 : errno;
}

KAVMOR_EXPORT void pxfsigaddset_(const fint4 *jsigset, const fint4 *isigno, fint4 *ierror) {
  edit_set<sigaddset>(jsigset, isigno, ierror);
}

KAVMOR_EXPORT void pxfsigdelset_(const fint4 *jsigset, const fint4 *isigno, fint4 *ierror) {
  edit_set<sigdelset>(jsigset, isigno, ierror);
}

// A signal the system accepts is one bit of the set, read here in place; any
// other number goes to sigismember, for its EINVAL.
KAVMOR_EXPORT void pxfsigismember_(const fint4 *jsigset, const fint4 *isigno, fint4 *ismember,
                                   fint4 *ierror) {
  sigset_t *set = nullptr;
  if ((*ierror = set_of(*jsigset, &set)) != 0) return;
  const fint4 sig = *isigno;
#if defined(__GLIBC__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
  // glibc keeps signal n as bit n - 1 of an array of words; little-endian,
  // that is bit (n - 1) % 8 of byte (n - 1) / 8.
  const unsigned bit = static_cast<unsigned>(sig) - 1;
  if (bit < 64) {
    const unsigned char byte = reinterpret_cast<const unsigned char *>(set)[bit / 8];
    *ismember = (byte >> (bit % 8)) & 1;
    return;
  }
#endif
  const int r = sigismember(set, sig);
  *ismember = r;
  *ierror = r == -1 ? errno : 0;
}

// The old set is checked before the mask changes; a missing one leaves errno alone.
KAVMOR_EXPORT void fortran_pxfsigprocmask(const fint4 *ihow, const fint4 *jsigset,
                                          const fint4 *josigset, fint4 *ierror) {
  sigset_t *set = nullptr;
  if ((*ierror = set_of(*jsigset, &set)) != 0) return;
  sigset_t *old_set = nullptr;
  if (*josigset != 0) {
    const int saved = errno;
    if ((*ierror = set_of(*josigset, &old_set)) == ENOHANDLE) errno = saved;
    if (*ierror != 0) return;
  }
  sigset_t previous;
  if (sigprocmask(*ihow, set, old_set != nullptr ? &previous : nullptr) != 0) {
    *ierror = errno;
    return;
  }
  if (old_set != nullptr) *old_set = previous;
  *ierror = 0;
}

KAVMOR_EXPORT void pxfsigpending_(const fint4 *jsigset, fint4 *ierror) {
  sigset_t *set = nullptr;
  if ((*ierror = set_of(*jsigset, &set)) != 0) return;
  *ierror = sigpending(set) == 0 ? 0 : errno;
}

// Any unusable handle is ENOHANDLE here, also a record of another type.
KAVMOR_EXPORT void pxfsigsuspend_(const fint4 *jsigset, fint4 *ierror) {
  sigset_t *set = nullptr;
  if (set_of(*jsigset, &set) != 0) {
    errno = EINVAL;
    *ierror = ENOHANDLE;
    return;
  }
  sigsuspend(set);
  *ierror = errno;
}

namespace {

// Step 5: fills the old action's record, if any, from what the system gave;
// previous is the procedure the table named for s along with that action.
void report_old_action(int s, const struct sigaction &old, FortranHandler previous,
                       SigactionRecord *old_rec, SigsetRecord *old_mask, fint4 *ierror) {
  fint4 result = 0;
  if (old_rec != nullptr) {
    old_rec->sa_flags = old.sa_flags;
    if (old_mask != nullptr) old_mask->set = old.sa_mask;
    if (old.sa_handler == SIG_DFL) {
      old_rec->sa_handler_ = 0;
    } else if (old.sa_handler == SIG_IGN) {
      old_rec->sa_handler_ = 1;
    } else if (old.sa_sigaction == posixlib_signal_handler) {
      fint4 h = 0;
      if (previous != nullptr && (h = static_handle(reinterpret_cast<void *>(previous))) == 0) {
        errno = ENOMEM;
        result = ENOHANDLE;
      } else {
        old_rec->sa_handler_ = h;
      }
    } else {
      const fint4 h = static_handle(reinterpret_cast<void *>(posixlib_fortran_wrapper));
      if (h == 0) {
        result = ENOHANDLE;
      } else {
        old_rec->sa_handler_ = h;
        __atomic_store_n(&fortran_old_handlers[s], old.sa_sigaction, __ATOMIC_RELEASE);
      }
    }
  }
  *ierror = result;
}

}  // namespace

// Every handle is checked before the system is called, including the old
// action's sa_mask, so a refused call changes nothing.  The handler table is
// brought in line with the installed action even when the old action cannot
// be reported for want of a static handle.
KAVMOR_EXPORT void pxfsigaction_(const fint4 *isig, const fint4 *jsigact, const fint4 *josigact,
                                 fint4 *ierror) {
  const fint4 s = *isig;
  if (static_cast<uint32_t>(s) >= static_cast<uint32_t>(kSignalSlots)) {
    errno = EINVAL;
    *ierror = EINVAL;
    return;
  }

  struct sigaction act;
  FortranHandler procedure = nullptr;
  if (*jsigact != 0) {
    memset(&act, 0, sizeof act);
    SigactionRecord *rec = nullptr;
    if ((*ierror = resolve(*jsigact, &rec)) != 0) return;
    const int64_t h = rec->sa_handler_;
    if (h == 0) {
      act.sa_handler = SIG_DFL;
    } else if (h == 1) {
      act.sa_handler = SIG_IGN;
    } else {
      void *p = h > 1 && h <= INT32_MAX ? static_address(static_cast<fint4>(h)) : nullptr;
      if (p == nullptr) {
        errno = EINVAL;
        *ierror = ENOHANDLE;
        return;
      }
      procedure = reinterpret_cast<FortranHandler>(p);
      act.sa_sigaction = posixlib_signal_handler;
    }
    if (rec->sa_mask != 0) {
      SigsetRecord *mask = nullptr;
      if ((*ierror = resolve(rec->sa_mask, &mask)) != 0) return;
      act.sa_mask = mask->set;
    } else {
      sigemptyset(&act.sa_mask);
    }
    act.sa_flags = rec->sa_flags;
  }

  SigactionRecord *old_rec = nullptr;
  SigsetRecord *old_mask = nullptr;
  if (*josigact != 0) {
    if ((*ierror = resolve(*josigact, &old_rec)) != 0) return;
    if (old_rec->sa_mask != 0 && (*ierror = resolve(old_rec->sa_mask, &old_mask)) != 0) return;
  }

  // The system fills every field of an old action but the part of its mask
  // beyond the signals it has; that part reaches a record only through old_mask.
  struct sigaction old;
  if (old_mask != nullptr) memset(&old, 0, sizeof old);
  FortranHandler previous = nullptr;
  if (*jsigact == 0) {
    const int r = old_rec != nullptr ? read_old_action(s, &old, &previous)
                                     : sigaction(s, nullptr, nullptr);
    if (r != 0) {
      *ierror = errno;
      return;
    }
    if (old_rec == nullptr || old.sa_handler == SIG_DFL || old.sa_handler == SIG_IGN) {
      report_old_action(s, old, previous, old_rec, old_mask, ierror);
    } else {  // issues a static handle, and may record a foreign handler
      ActionLock hold(false);
      report_old_action(s, old, previous, old_rec, old_mask, ierror);
    }
    return;
  }
  ActionLock hold(true);
  previous = __atomic_load_n(&fortran_signal_handlers[s], __ATOMIC_ACQUIRE);
  if (sigaction(s, &act, old_rec != nullptr ? &old : nullptr) != 0) {
    *ierror = errno;
    return;
  }
  report_old_action(s, old, previous, old_rec, old_mask, ierror);
  if (procedure != nullptr)
    __atomic_store_n(&fortran_signal_handlers[s], procedure, __ATOMIC_RELEASE);
}

