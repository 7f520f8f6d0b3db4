// SPDX-License-Identifier: MIT
// signal_, kill_ and the by-reference dispatcher.
#include <errno.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include "kavmor_test.h"
#include "signals_child.h"

using kvsig::Note;

namespace {

// Larger than any signal number used here, so a returned value cannot be mistaken for a note made
// by the handler.
constexpr int64_t kResult = 1000;  // tag of a value noted by the child body

// Takes the number by reference, as a Fortran procedure does; a dispatcher passing it by value
// would make this read a bad address.
void note_signal(fint4 *signum) { kvsig::note(*signum, 0); }

int64_t address_of(void (*f)(int)) { return reinterpret_cast<intptr_t>(f); }

fint8 call_signal(fint4 number, kavmor_signal_proc proc, fint4 flag) {
  return signal_(&number, proc, &flag);
}

fint4 send(pid_t pid, fint4 number) {
  fint4 p = pid;
  return kill_(&p, &number);
}

}  // namespace

TEST(Signal, ProcedureIsCalledByReferenceAndPreviousDispositionsReturned) {
  const kvsig::Outcome out = kvsig::run([] {
    kvsig::note(kResult, call_signal(SIGUSR1, note_signal, -1));  // was default
    // A process that signals itself gets the signal before kill returns, so the handler's note
    // comes ahead of the note of the result 0.
    kvsig::note(kResult, send(getpid(), SIGUSR1));
    kvsig::note(kResult, call_signal(SIGUSR1, note_signal, -1));  // the dispatcher
    kvsig::note(kResult, call_signal(SIGUSR1, nullptr, 1));
    kvsig::note(kResult, send(getpid(), SIGUSR1));                // ignored now
    kvsig::note(kResult, call_signal(SIGUSR1, nullptr, 0));       // was ignored
    kvsig::note(kResult, call_signal(SIGUSR1, nullptr, 0));       // was default
  });
  ASSERT_TRUE(out.exited(0));
  // The previous disposition is the dispatcher's address and not that of note_signal, because the
  // dispatcher is what the system has installed.
  const int64_t dispatcher = address_of(portlib_handler);
  const std::vector<Note> expected = {
      {kResult, 0},          {SIGUSR1, 0},       {kResult, 0}, {kResult, dispatcher},
      {kResult, dispatcher}, {kResult, 0},       {kResult, 1}, {kResult, 0}};
  EXPECT_EQ(out.notes, expected);
}

TEST(Signal, RefusedArgumentsReturnEinvalAndChangeNothing) {
  // 66 is one past the highest number accepted. The SIGUSR2 rows have a good number and fail on
  // the flag alone.
  const struct {
    fint4 number, flag;
  } cases[] = {{66, -1}, {-1, -1}, {1 << 30, 0}, {SIGUSR2, 2}, {SIGUSR2, 7}};
  for (const auto &c : cases) {
    kvtest::clear_error_state();
    portlib_local_errno = 5;
    EXPECT_EQ(call_signal(c.number, note_signal, c.flag), EINVAL) << c.number << ' ' << c.flag;
    EXPECT_EQ(errno, EINVAL);
    EXPECT_EQ(kvtest::take_recorded(), EINVAL);
    EXPECT_EQ(portlib_local_errno, 5);
  }
  // Neither the procedure table nor the system's disposition may have changed after a refusal.
  EXPECT_EQ(sigForHandlers[SIGUSR2], nullptr);
  struct sigaction now;
  sigaction(SIGUSR2, nullptr, &now);
  EXPECT_EQ(now.sa_handler, SIG_DFL);
}

TEST(Signal, SystemRefusalShowsOnlyInResultAndErrno) {
  // 65 passes the range check; the system knows no such signal.  SIGKILL
  // cannot be caught, but its slot keeps the new procedure.
  kvtest::clear_error_state();
  EXPECT_EQ(call_signal(65, nullptr, 0), -1);
  EXPECT_EQ(errno, EINVAL);
  kvtest::clear_error_state();
  EXPECT_EQ(call_signal(SIGKILL, note_signal, -1), -1);
  EXPECT_EQ(errno, EINVAL);
  EXPECT_EQ(kvtest::take_recorded(), 0);
  EXPECT_EQ(sigForHandlers[SIGKILL], note_signal);
  // The table outlives this test, so the slot is emptied by hand.
  sigForHandlers[SIGKILL] = nullptr;
}

TEST(Signal, DispatcherIgnoresEmptySlotsAndUnknownNumbers) {
  // Nothing is compared: the test passes if all three calls return.
  portlib_handler(SIGUSR2);  // empty slot
  portlib_handler(66);
  portlib_handler(-3);
}

TEST(Signal, KillPassesTheSystemResultOn) {
  // Signal 0 delivers nothing and only asks whether the process can be signalled.
  EXPECT_EQ(send(getpid(), 0), 0);
  errno = 0;
  // Far above any process number Linux hands out, so no such process exists.
  EXPECT_EQ(send(0x7ffffff0, 0), -1);
  EXPECT_EQ(errno, ESRCH);
}
