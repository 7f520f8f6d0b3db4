// SPDX-License-Identifier: MIT
// signalqq_, raiseqq_ and the by-value dispatcher with its SIGFPE subcodes.
#include <errno.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include "fp_exceptions.h"
#include "kavmor_test.h"
#include "signals_child.h"

using kvsig::Note;

namespace {

// Installs handlers and raises signals in a child process, since some cases end in death by SIGFPE
// and handler tables would otherwise leak between tests. Handlers and test bodies append to one
// list of notes that the parent compares, so the order of handler runs and returns is checked
// along with the values. A note tagged with this constant carries a return value or flags; other
// notes start with the signal number the handler received.
constexpr int64_t kResult = 1000;
// Stands in the subcode place for a handler that receives no subcode, and differs from -1, which
// is a real subcode here.
constexpr int64_t kOneArgument = -999;

void note_one(fint4 signum) { kvsig::note(signum, kOneArgument); }
void note_two(fint4 signum, fint4 subcode) { kvsig::note(signum, subcode); }

// note_one lacks the second parameter of the handler type, so the cast goes through void
// (*)(void), which compilers accept as a generic function pointer without a mismatch warning.
kavmor_signalqq_proc one_argument() {
  return reinterpret_cast<kavmor_signalqq_proc>(reinterpret_cast<void (*)(void)>(note_one));
}

fint8 install(fint4 qq, kavmor_signalqq_proc proc) { return signalqq_(&qq, proc); }
fint4 raise_qq(fint4 qq) { return raiseqq_(&qq); }

}  // namespace

TEST(SignalQQ, TableTranslatesQQNumbers) {
  // Pairs of QQ number and system number: 16 and 17 become SIGUSR1 (10) and SIGUSR2 (12), and 22
  // becomes SIGABRT (6).
  const int32_t expected[9][2] = {{2, 2},   {4, 4},   {8, 8},   {11, 11}, {15, 15},
                                  {16, 10}, {17, 12}, {20, 63}, {22, 6}};
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(sigXlatTable[i][0], expected[i][0]);
    EXPECT_EQ(sigXlatTable[i][1], expected[i][1]);
  }
}

TEST(SignalQQ, SentSignalCallsHandlerWithQQNumberAndResumes) {
  const kvsig::Outcome out = kvsig::run([] {
    kvsig::note(kResult, install(16, one_argument()));
    struct sigaction now;
    sigaction(SIGUSR1, nullptr, &now);
    kvsig::note(kResult, now.sa_flags & (SA_SIGINFO | SA_RESTART | SA_NODEFER));
    kvsig::note(kResult, raise_qq(16));
    // The second raise shows that the handler stays installed after it has run.
    kvsig::note(kResult, raise_qq(16));
  });
  ASSERT_TRUE(out.exited(0));
  // The handler's note comes before the result of raise_qq, because the signal is handled before
  // that call returns.
  const std::vector<Note> expected = {{kResult, 0},  {kResult, SA_SIGINFO | SA_RESTART | SA_NODEFER},
                                      {16, kOneArgument}, {kResult, 0},
                                      {16, kOneArgument}, {kResult, 0}};
  EXPECT_EQ(out.notes, expected);
  EXPECT_EQ(sigQQForHandlers[5], nullptr);  // the parent's table is untouched
}

TEST(SignalQQ, UnknownQQNumbersAreRefusedSilently) {
  // 10 and 63 are system numbers in the table's second column, so they must not be taken for QQ
  // numbers; 21 and 23 sit beside valid ones.
  for (fint4 qq : {0, 1, 10, 21, 23, -2, 63}) {
    errno = 1234;
    EXPECT_EQ(install(qq, note_two), -1) << qq;
    EXPECT_EQ(raise_qq(qq), -1) << qq;
    EXPECT_EQ(errno, 1234);
  }
  EXPECT_EQ(kvtest::take_recorded(), 0);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(sigQQForHandlers[i], nullptr);

  // With a handler on every signal of the table, a refused number sends nothing.
  const kvsig::Outcome out = kvsig::run([] {
    for (const auto &pair : sigXlatTable) install(pair[0], one_argument());
    for (fint4 qq : {0, 21, 23}) kvsig::note(kResult, raise_qq(qq));
  });
  ASSERT_TRUE(out.exited(0));
  // Exactly three notes: had a refused number sent a signal, a handler would have added another.
  EXPECT_EQ(out.notes, std::vector<Note>(3, Note{kResult, -1}));
}

TEST(SignalQQ, FloatingPointTrapsGiveSubcodesThenReachTheRunTime) {
  const auto trapped = [](unsigned unmask, void (*operation)()) {
    return kvsig::run([=] {
      install(8, note_two);
      _control87(0, unmask);
      operation();
      kvsig::note(kResult, 0);  // not reached
    });
  };
  for (const kvfp::Exception &e : kvfp::kExceptions) {
    if (!kvfp::traps_armable(e.mask)) continue;  // most Arm cores: no trap enables
    const kvsig::Outcome out = trapped(e.mask, e.raise);
    EXPECT_TRUE(out.killed_by(SIGFPE)) << e.word << " status " << out.status;
    EXPECT_EQ(out.notes, std::vector<Note>({{8, e.code}})) << e.word;
  }
  if (!kvfp::kIntegerDivideTraps) return;
  const kvsig::Outcome out =
      trapped(0, [] { kvfp::sink = kvfp::integer_divide(1, static_cast<int>(kvfp::zero)); });
  EXPECT_TRUE(out.killed_by(SIGFPE)) << "integer divide status " << out.status;
  EXPECT_EQ(out.notes, std::vector<Note>({{8, -1}}));
}

TEST(SignalQQ, SentSigfpeHasNoSubcodeAndResumes) {
  const kvsig::Outcome out = kvsig::run([] {
    install(8, note_two);
    // A raised SIGFPE has no faulting instruction to run again, so the child goes on and notes the
    // result.
    kvsig::note(kResult, raise_qq(8));
  });
  ASSERT_TRUE(out.exited(0));
  EXPECT_EQ(out.notes, std::vector<Note>({{8, -1}, {kResult, 0}}));
}
