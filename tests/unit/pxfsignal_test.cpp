// SPDX-License-Identifier: MIT
// PXF signal sets, the signal mask, pending and suspended signals and signal
// actions.  Everything that changes signal state runs in a forked child.
#include <errno.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <string.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "kavmor_test.h"
#include "posix_system_test.h"

using kvtest::create;
using kvtest::int_field;
using kvtest::set_int_field;

namespace {

fint4 member(fint4 set, fint4 sig) {
  fint4 is = -99, ierror = -99;
  pxfsigismember_(&set, &sig, &is, &ierror);
  return ierror == 0 ? is : -100 - ierror;
}

fint4 action(fint4 sig, fint4 act, fint4 old) {
  fint4 ierror = -99;
  pxfsigaction_(&sig, &act, &old, &ierror);
  return ierror;
}

fint4 procedure_handle(void (*sub)(fint4 *)) {
  fint4 handle = 0, ierror = -99;
  pxfgetsubhandle_(sub, &handle, &ierror);
  EXPECT_EQ(ierror, 0);
  return handle;
}

// An action record naming a procedure (or 0/1), with an optional mask record.
fint4 action_record(fint4 handler, fint4 mask = 0, fint4 flags = 0) {
  const fint4 act = create("sigaction");
  set_int_field(act, "sa_handler", handler);
  set_int_field(act, "sa_mask", mask);
  set_int_field(act, "sa_flags", flags);
  return act;
}

volatile sig_atomic_t g_calls = 0;
volatile sig_atomic_t g_seen = -1;
volatile sig_atomic_t g_usr2_blocked = -1;

void fortran_handler(fint4 *sig) {
  g_calls = g_calls + 1;
  g_seen = *sig;
  sigset_t now;
  sigprocmask(SIG_SETMASK, nullptr, &now);
  g_usr2_blocked = sigismember(&now, SIGUSR2);
}

void other_fortran_handler(fint4 *sig) { g_seen = 1000 + *sig; }

// A handler that, like one calling PXF routines, changes errno.
void errno_clobbering_handler(fint4 *sig) {
  g_seen = *sig;
  errno = 0;
}

volatile sig_atomic_t g_foreign_sig = -1;
volatile sig_atomic_t g_foreign_code = -1;

void foreign_handler(int sig) { g_foreign_sig = sig; }

void foreign_info_handler(int sig, siginfo_t *info, void *) {
  g_foreign_sig = sig;
  g_foreign_code = info != nullptr && info->si_signo == sig ? info->si_code : -2;
}

}  // namespace

TEST(PxfSignal, SetOperations) {
  const fint4 set = create("sigset");
  fint4 ierror = -99;
  pxfsigemptyset_(&set, &ierror);
  EXPECT_EQ(ierror, 0);
  EXPECT_EQ(member(set, 15), 0);
  const fint4 sig15 = 15;
  pxfsigaddset_(&set, &sig15, &ierror);
  EXPECT_EQ(ierror, 0);
  EXPECT_EQ(member(set, 15), 1);
  EXPECT_EQ(member(set, 14), 0);
  pxfsigdelset_(&set, &sig15, &ierror);
  EXPECT_EQ(member(set, 15), 0);
  pxfsigfillset_(&set, &ierror);
  EXPECT_EQ(ierror, 0);
  EXPECT_EQ(member(set, SIGINT), 1);

  // Signal numbers the system does not accept.
  for (fint4 bad : {0, 65, -3}) {
    fint4 is = -99;
    errno = 0;
    pxfsigismember_(&set, &bad, &is, &ierror);
    EXPECT_EQ(is, -1) << bad;
    EXPECT_EQ(ierror, EINVAL) << bad;
    pxfsigaddset_(&set, &bad, &ierror);
    EXPECT_EQ(ierror, EINVAL) << bad;
  }
}

TEST(PxfSignal, SetRoutinesCheckTheirHandle) {
  fint4 stat_rec = create("stat");
  fint4 freed = create("sigset");
  const fint4 stale = freed;
  fint4 ierror = -99;
  pxfstructfree_(&freed, &ierror);
  struct Case {
    fint4 handle;
    fint4 ierror;
  } cases[] = {{0, 127}, {stale, 127}, {4000, 127}, {stat_rec, EINVAL}};
  const fint4 sig = SIGINT;
  for (const Case &c : cases) {
    fint4 is = -99;
    errno = 0;
    pxfsigemptyset_(&c.handle, &ierror);
    EXPECT_EQ(ierror, c.ierror) << c.handle;
    EXPECT_EQ(errno, EINVAL);
    pxfsigfillset_(&c.handle, &ierror);
    EXPECT_EQ(ierror, c.ierror);
    pxfsigaddset_(&c.handle, &sig, &ierror);
    EXPECT_EQ(ierror, c.ierror);
    pxfsigdelset_(&c.handle, &sig, &ierror);
    EXPECT_EQ(ierror, c.ierror);
    pxfsigismember_(&c.handle, &sig, &is, &ierror);
    EXPECT_EQ(ierror, c.ierror);
    EXPECT_EQ(is, -99);
    pxfsigpending_(&c.handle, &ierror);
    EXPECT_EQ(ierror, c.ierror);
    // sigsuspend reports every unusable handle as ENOHANDLE; a child with an
    // alarm keeps a wrongly made suspension from hanging the test.
    kvtest::expect_in_child([&] {
      alarm(5);
      fint4 e = -99;
      pxfsigsuspend_(&c.handle, &e);
      EXPECT_EQ(e, 127);
    });
  }
  pxfstructfree_(&stat_rec, &ierror);
}

TEST(PxfSignal, MaskPendingAndRestore) {
  kvtest::expect_in_child([] {
    const fint4 handler = procedure_handle(fortran_handler);
    EXPECT_EQ(action(SIGINT, action_record(handler), 0), 0);

    const fint4 set = create("sigset"), old = create("sigset"), pending = create("sigset");
    fint4 ierror = -99;
    const fint4 sigint = SIGINT, block = SIG_BLOCK, setmask = SIG_SETMASK;
    pxfsigemptyset_(&set, &ierror);
    pxfsigaddset_(&set, &sigint, &ierror);
    fortran_pxfsigprocmask(&block, &set, &old, &ierror);
    EXPECT_EQ(ierror, 0);
    EXPECT_EQ(member(old, SIGINT), 0);

    raise(SIGINT);
    EXPECT_EQ(g_calls, 0);
    pxfsigpending_(&pending, &ierror);
    EXPECT_EQ(ierror, 0);
    EXPECT_EQ(member(pending, SIGINT), 1);
    EXPECT_EQ(member(pending, SIGUSR1), 0);

    // Restoring the old mask delivers the pending signal.
    const fint4 none = 0;
    fortran_pxfsigprocmask(&setmask, &old, &none, &ierror);
    EXPECT_EQ(ierror, 0);
    EXPECT_EQ(g_calls, 1);
    EXPECT_EQ(g_seen, SIGINT);

    // A set is always needed; a missing old set leaves errno alone, one of
    // another type is EINVAL, a bad "how" is the system's EINVAL.
    errno = 0;
    fortran_pxfsigprocmask(&block, &none, &none, &ierror);
    EXPECT_EQ(ierror, 127);
    EXPECT_EQ(errno, EINVAL);
    errno = 0;
    const fint4 missing = 3000;
    fortran_pxfsigprocmask(&block, &set, &missing, &ierror);
    EXPECT_EQ(ierror, 127);
    EXPECT_EQ(errno, 0);
    const fint4 stat_rec = create("stat");
    fortran_pxfsigprocmask(&block, &set, &stat_rec, &ierror);
    EXPECT_EQ(ierror, EINVAL);
    const fint4 bad_how = 7;
    fortran_pxfsigprocmask(&bad_how, &set, &none, &ierror);
    EXPECT_EQ(ierror, EINVAL);
    sigset_t now;
    sigprocmask(SIG_SETMASK, nullptr, &now);
    EXPECT_EQ(sigismember(&now, SIGINT), 0) << "refused calls left the mask alone";
  });
}

TEST(PxfSignal, SuspendReturnsAfterTheHandler) {
  kvtest::expect_in_child([] {
    alarm(5);  // ends the child if the suspension never returns
    EXPECT_EQ(action(SIGUSR1, action_record(procedure_handle(fortran_handler)), 0), 0);
    sigset_t block;
    sigemptyset(&block);
    sigaddset(&block, SIGUSR1);
    sigprocmask(SIG_BLOCK, &block, nullptr);
    raise(SIGUSR1);
    EXPECT_EQ(g_calls, 0);

    const fint4 empty = create("sigset");
    fint4 ierror = -99;
    pxfsigemptyset_(&empty, &ierror);
    pxfsigsuspend_(&empty, &ierror);
    EXPECT_EQ(ierror, EINTR);
    EXPECT_EQ(g_calls, 1);
    EXPECT_EQ(g_seen, SIGUSR1);
    sigset_t now;
    sigprocmask(SIG_SETMASK, nullptr, &now);
    EXPECT_EQ(sigismember(&now, SIGUSR1), 1) << "the mask is back after the suspension";
  });
}

TEST(PxfSignal, FortranHandlersAndTheirOldActions) {
  kvtest::expect_in_child([] {
    const fint4 first = procedure_handle(fortran_handler);
    const fint4 second = procedure_handle(other_fortran_handler);
    const fint4 old = action_record(-5);
    EXPECT_EQ(action(SIGUSR1, action_record(first), old), 0);
    EXPECT_EQ(int_field(old, "sa_handler"), 0);  // nothing installed before
    EXPECT_EQ(int_field(old, "sa_mask"), 0) << "no mask record: the old mask is not wanted";

    raise(SIGUSR1);
    EXPECT_EQ(g_calls, 1);
    EXPECT_EQ(g_seen, SIGUSR1);

    EXPECT_EQ(action(SIGUSR1, action_record(second), old), 0);
    EXPECT_EQ(int_field(old, "sa_handler"), first);
    raise(SIGUSR1);
    EXPECT_EQ(g_seen, 1000 + SIGUSR1);
    EXPECT_EQ(g_calls, 1);

    // The interrupted code's errno survives a handler that changes its own.
    EXPECT_EQ(action(SIGUSR1, action_record(procedure_handle(errno_clobbering_handler)), 0), 0);
    errno = 1234;
    raise(SIGUSR1);
    EXPECT_EQ(errno, 1234);
    EXPECT_EQ(g_seen, SIGUSR1);
    EXPECT_EQ(action(SIGUSR1, action_record(second), 0), 0);

    // Both handles 0: a successful no-op.
    EXPECT_EQ(action(SIGUSR1, 0, 0), 0);
    // SIG_DFL leaves the table alone; the old action then reports SIG_DFL.
    EXPECT_EQ(action(SIGUSR1, action_record(0), old), 0);
    EXPECT_EQ(int_field(old, "sa_handler"), second);
    EXPECT_EQ(action(SIGUSR1, 0, old), 0);
    EXPECT_EQ(int_field(old, "sa_handler"), 0);

    signal(SIGINT, SIG_IGN);
    EXPECT_EQ(action(SIGINT, 0, old), 0);
    EXPECT_EQ(int_field(old, "sa_handler"), 1);
  });
}

TEST(PxfSignal, FirstOldActionOfSigintIsWhatTheProgramStartedWith) {
  // Whatever the test runner inherited, each child starts SIGINT as a program
  // that installed nothing does (or one that ignores it).
  struct Case {
    void (*before)(int);
    fint4 reported;
  } cases[] = {{SIG_DFL, 0}, {SIG_IGN, 1}};
  for (const Case &c : cases) {
    kvtest::expect_in_child([&] {
      signal(SIGINT, c.before);
      const fint4 old = action_record(-5);
      EXPECT_EQ(action(SIGINT, action_record(procedure_handle(fortran_handler)), old), 0);
      EXPECT_EQ(int_field(old, "sa_handler"), c.reported);
      raise(SIGINT);
      EXPECT_EQ(g_calls, 1);
      EXPECT_EQ(g_seen, SIGINT);
    });
  }
}

TEST(PxfSignal, ActionMasksAndFlags) {
  kvtest::expect_in_child([] {
    const fint4 handler = procedure_handle(fortran_handler);
    const fint4 mask = create("sigset");
    fint4 ierror = -99;
    const fint4 usr2 = SIGUSR2;
    pxfsigemptyset_(&mask, &ierror);
    pxfsigaddset_(&mask, &usr2, &ierror);

    EXPECT_EQ(action(SIGUSR1, action_record(handler, mask, SA_RESTART), 0), 0);
    raise(SIGUSR1);
    EXPECT_EQ(g_usr2_blocked, 1);

    // The old action reports flags and, into its own mask record, the mask.
    const fint4 old_mask = create("sigset");
    pxfsigemptyset_(&old_mask, &ierror);
    const fint4 old = action_record(0, old_mask);
    EXPECT_EQ(action(SIGUSR1, action_record(handler, 0, 0), old), 0);
    EXPECT_EQ(int_field(old, "sa_flags") & SA_RESTART, SA_RESTART);
    EXPECT_EQ(member(old_mask, SIGUSR2), 1);
    EXPECT_EQ(int_field(old, "sa_handler"), handler);

    // An sa_mask of 0 blocks nothing more during the handler.
    raise(SIGUSR1);
    EXPECT_EQ(g_usr2_blocked, 0);
  });
}

TEST(PxfSignal, ActionRefusalsChangeNothing) {
  kvtest::expect_in_child([] {
    const fint4 handler = procedure_handle(fortran_handler);
    const fint4 set = create("sigset");
    const fint4 stat_rec = create("stat");
    const fint4 good = action_record(handler);
    const fint4 old = action_record(0);
    struct Case {
      const char *what;
      fint4 sig, act, old;
      fint4 ierror;
    } cases[] = {
        {"signal 66", 66, good, 0, EINVAL},
        {"negative signal", -1, good, 0, EINVAL},
        {"signal 0", 0, good, 0, EINVAL},
        {"signal 65", 65, good, 0, EINVAL},
        {"action not a record", SIGUSR1, 3000, 0, 127},
        {"action of another type", SIGUSR1, set, 0, EINVAL},
        {"unissued procedure handle", SIGUSR1, action_record(5000), 0, 127},
        {"reserved procedure handle", SIGUSR1, action_record(3), 0, 127},
        {"missing mask record", SIGUSR1, action_record(handler, 3000), 0, 127},
        {"mask of another type", SIGUSR1, action_record(handler, stat_rec), 0, EINVAL},
        {"old action missing", SIGUSR1, good, 3000, 127},
        {"old action of another type", SIGUSR1, good, stat_rec, EINVAL},
        {"old action's mask missing", SIGUSR1, good, action_record(0, 3000), 127},
        {"old action's mask of another type", SIGUSR1, good, action_record(0, stat_rec), EINVAL},
        {"SIGKILL", SIGKILL, good, 0, EINVAL},
    };
    for (const Case &c : cases) {
      errno = 0;
      EXPECT_EQ(action(c.sig, c.act, c.old), c.ierror) << c.what;
      EXPECT_EQ(errno, EINVAL) << c.what;
      struct sigaction now;
      sigaction(SIGUSR1, nullptr, &now);
      EXPECT_EQ(now.sa_handler, SIG_DFL) << c.what;
    }
    EXPECT_EQ(action(SIGUSR1, 0, old), 0);
    EXPECT_EQ(int_field(old, "sa_handler"), 0);
  });
}

TEST(PxfSignal, ForeignHandlerIsSavedAndReinstalledThroughTheWrapper) {
  kvtest::expect_in_child([] {
    struct sigaction foreign;
    memset(&foreign, 0, sizeof foreign);
    foreign.sa_handler = foreign_handler;
    sigaction(SIGUSR2, &foreign, nullptr);

    const fint4 saved = action_record(0);
    EXPECT_EQ(action(SIGUSR2, action_record(procedure_handle(fortran_handler)), saved), 0);
    const fint4 wrapper = int_field(saved, "sa_handler");
    EXPECT_GE(wrapper, 16);

    raise(SIGUSR2);
    EXPECT_EQ(g_calls, 1);
    EXPECT_EQ(g_foreign_sig, -1);

    // The wrapper is a Fortran procedure: calling it by handle reaches the
    // foreign handler with the number by value.
    fint4 h = wrapper, ival = SIGUSR2, ierror = -99;
    pxfcallsubhandle_(&h, &ival, &ierror);
    EXPECT_EQ(ierror, 0);
    EXPECT_EQ(g_foreign_sig, SIGUSR2);
    g_foreign_sig = -1;

    // Reinstalled, the record routes delivery through the dispatcher and the wrapper.
    const fint4 old = action_record(0);
    EXPECT_EQ(action(SIGUSR2, saved, old), 0);
    EXPECT_EQ(int_field(old, "sa_handler"), procedure_handle(fortran_handler));
    struct sigaction now;
    sigaction(SIGUSR2, nullptr, &now);
    EXPECT_NE(now.sa_handler, foreign_handler);
    raise(SIGUSR2);
    EXPECT_EQ(g_foreign_sig, SIGUSR2);
    EXPECT_EQ(g_calls, 1);

    // The old action of a reinstalled record is the wrapper again.
    EXPECT_EQ(action(SIGUSR2, 0, old), 0);
    EXPECT_EQ(int_field(old, "sa_handler"), wrapper);

    // Installed for a signal with no foreign handler recorded, the wrapper does nothing.
    EXPECT_EQ(action(SIGHUP, saved, 0), 0);
    g_foreign_sig = -1;
    raise(SIGHUP);
    EXPECT_EQ(g_foreign_sig, -1);
  });
}

TEST(PxfSignal, ForeignInfoHandlerGetsTheSystemsArguments) {
  kvtest::expect_in_child([] {
    struct sigaction foreign;
    memset(&foreign, 0, sizeof foreign);
    foreign.sa_sigaction = foreign_info_handler;
    foreign.sa_flags = SA_SIGINFO;
    sigaction(SIGUSR1, &foreign, nullptr);

    const fint4 saved = action_record(0);
    EXPECT_EQ(action(SIGUSR1, 0, saved), 0);
    EXPECT_EQ(int_field(saved, "sa_flags") & SA_SIGINFO, SA_SIGINFO);
    EXPECT_EQ(action(SIGUSR1, action_record(0), 0), 0);  // default for now
    EXPECT_EQ(action(SIGUSR1, saved, 0), 0);
    kill(getpid(), SIGUSR1);
    EXPECT_EQ(g_foreign_sig, SIGUSR1);
    EXPECT_EQ(g_foreign_code, SI_USER);
  });
}

// Threads installing actions for one signal at once: every call reports one of
// the procedures as the old action, and afterwards the procedure the library
// reports is the one a delivered signal reaches.
TEST(PxfSignal, ThreadsInstallingOneSignalKeepTableAndActionInAgreement) {
  kvtest::expect_in_child([] {
    const fint4 first = procedure_handle(fortran_handler);
    const fint4 second = procedure_handle(other_fortran_handler);
    const fint4 acts[2] = {action_record(first), action_record(second)};
    std::vector<std::thread> workers;
    for (int t = 0; t < 8; ++t)
      workers.emplace_back([t, &acts, first, second] {
        const fint4 old = create("sigaction");
        for (int i = 0; i < 200; ++i) {
          ASSERT_EQ(action(SIGUSR1, acts[(t + i) % 2], old), 0);
          const fint4 was = int_field(old, "sa_handler");
          ASSERT_TRUE(was == first || was == second || was == 0) << was;
        }
      });
    for (auto &w : workers) w.join();
    const fint4 old = create("sigaction");
    ASSERT_EQ(action(SIGUSR1, 0, old), 0);
    const fint4 now = int_field(old, "sa_handler");
    g_seen = -1;
    raise(SIGUSR1);
    EXPECT_EQ(g_seen, now == first ? SIGUSR1 : 1000 + SIGUSR1);
  });
}

// A query reads the action and the procedure table without the installers'
// lock; what it reports must still be one action as installed: a procedure
// with its own flags, never one procedure with the other's flags.
TEST(PxfSignal, QueriesDuringInstallsReportWholeActions) {
  kvtest::expect_in_child([] {
    const fint4 first = procedure_handle(fortran_handler);
    const fint4 second = procedure_handle(other_fortran_handler);
    const fint4 acts[2] = {action_record(first, 0, SA_RESTART), action_record(second, 0, 0)};
    std::atomic<bool> done{false};
    std::atomic<long> queries{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 3; ++t)
      threads.emplace_back([t, &acts] {
        for (int i = 0; i < 3000; ++i) ASSERT_EQ(action(SIGUSR1, acts[(t + i) % 2], 0), 0);
      });
    for (int t = 0; t < 3; ++t)
      threads.emplace_back([&, first, second] {
        const fint4 old = create("sigaction");
        while (!done.load()) {
          ASSERT_EQ(action(SIGUSR1, 0, old), 0);
          const fint4 h = int_field(old, "sa_handler"), flags = int_field(old, "sa_flags");
          ASSERT_TRUE((h == first && (flags & SA_RESTART)) || (h == second && !(flags & SA_RESTART)) ||
                      h == 0)
              << h << ' ' << flags;
          queries.fetch_add(1);
        }
      });
    for (int t = 0; t < 3; ++t) threads[t].join();
    done.store(true);
    for (size_t t = 3; t < threads.size(); ++t) threads[t].join();
    EXPECT_GT(queries.load(), 0);
  });
}

// The in-place membership test agrees with the system's for every number.
TEST(PxfSignal, MembershipAgreesWithTheSystem) {
  const fint4 set = create("sigset");
  fint4 ierror = -99;
  for (int pattern = 0; pattern < 3; ++pattern) {
    if (pattern == 0) pxfsigemptyset_(&set, &ierror);
    if (pattern == 1) pxfsigfillset_(&set, &ierror);
    if (pattern == 2) {
      pxfsigemptyset_(&set, &ierror);
      for (fint4 sig = 1; sig <= 64; sig += 3) pxfsigaddset_(&set, &sig, &ierror);
    }
    fint4 checks[] = {INT32_MIN, -1, 0, 65, 66, 128, 1024, INT32_MAX};
    sigset_t mirror;
    sigemptyset(&mirror);
    if (pattern == 1) sigfillset(&mirror);
    if (pattern == 2)
      for (int sig = 1; sig <= 64; sig += 3) sigaddset(&mirror, sig);
    for (fint4 sig = 1; sig <= 64; ++sig) {
      const int want = sigismember(&mirror, sig);
      EXPECT_EQ(member(set, sig), want) << "pattern " << pattern << " signal " << sig;
    }
    for (fint4 sig : checks) {
      fint4 is = -99;
      errno = 0;
      pxfsigismember_(&set, &sig, &is, &ierror);
      EXPECT_EQ(is, -1) << sig;
      EXPECT_EQ(ierror, EINVAL) << sig;
    }
  }
}
