// SPDX-License-Identifier: MIT
// ieee_handler_: word recognition, the slots, and the trap dispatcher that
// calls the procedure and ends the program.
#include <gtest/gtest.h>
#include <signal.h>
#include <string.h>
#include <unistd.h>

#include <string>

#include "fp_exceptions.h"
#include "fpu_arch.h"
#include "kavmor_test.h"
#include "signals_child.h"

using kvsig::Note;
using kvtest::FChar;

namespace {

// Tests ieee_handler_ from word matching through to the SIGFPE dispatcher. Cases that open traps
// or send signals run in a child, because the dispatcher ends the process. The child leaves notes
// in order: the procedure notes the signal number and code, and test steps note their values under
// this tag, chosen so that they cannot be mistaken for a signal. The parent then compares the list
// of notes and the exit status.
constexpr int64_t kResult = 1000;

void note_fpe(fint4 *signum, const fint4 *code) { kvsig::note(*signum, *code); }

// Both words get three trailing blanks, as a Fortran caller might pass them. The result is 64 bits
// wide because "get" returns the address of the recorded procedure, not just a status.
fint8 handler(const std::string &action, const std::string &exception,
              kavmor_fpe_proc proc = note_fpe) {
  FChar a(action, action.size() + 3), e(exception, exception.size() + 3);
  return ieee_handler_(a.data(), e.data(), proc, a.len(), e.len());
}

int64_t address(kavmor_fpe_proc p) { return reinterpret_cast<intptr_t>(p); }

using IeeeHandler = kvfp::FpStateTest;

#define SKIP_WITHOUT_TRAPS(masks)                                        \
  if (!kvfp::traps_armable(masks))                                       \
  GTEST_SKIP() << "this processor keeps no trap enables"

}  // namespace

// Fragments count if the first place they occur is the start of a listed word. "al" is met inside
// "invalid" before "all", and "o" inside "division" before "overflow", so both are refused, while
// "in" and "D" pass. Case is ignored and text after the first blank is not read. "all" and
// "common" fail with get, which can answer for only one kind.
TEST_F(IeeeHandler, WordsAreKnownByTheirFirstPlaceInTheList) {
  // clear is harmless here: it only masks traps that are masked already.
  const struct {
    const char *action, *exception;
    fint8 result;
  } cases[] = {
      {"clear", "division", 0}, {"CLEAR", "D", 0},          {"c", "inv", 0},
      {"cl", "Common", 0},      {"clear", "invalid all", 0}, {"clear", "in", 0},
      {"clear", "al", 1},       {"clear", "flow", 1},        {"clear", "o", 1},
      {"clear", "", 1},         {"clear", " invalid", 1},    {"clear", "inexactly", 1},
      {"get", "division", 0},   {"GET", "division", 0},      {"ge", "division", 0},
      {"get set", "division", 0}, {" get", "division", 1},   {"x", "division", 1},
      {"t", "division", 1},     {"gets", "division", 1},     {"", "division", 1},
      {"get", "all", 1},        {"get", "common", 1},
  };
  for (const auto &c : cases)
    EXPECT_EQ(handler(c.action, c.exception), c.result) << '[' << c.action << "] [" << c.exception
                                                        << ']';
}

TEST_F(IeeeHandler, ShortAndCapitalWordsNameTheirWord) {
  SKIP_WITHOUT_TRAPS(0x8);
  // A recorded procedure tells get from clear, and division from the rest.
  const kvsig::Outcome out = kvsig::run([] {
    kvsig::note(kResult, handler("set", "d"));
    kvsig::note(kResult, _control87(0, 0) & 0x8001F);
    _control87(0x8001F, 0x8001F);
    kvsig::note(kResult, handler("GET", "division"));
    kvsig::note(kResult, handler("ge", "D"));
    kvsig::note(kResult, handler("get", "inv"));
    kvsig::note(kResult, handler("get", "flow"));
  });
  ASSERT_TRUE(out.exited(0));
  const int64_t p = address(note_fpe);
  const std::vector<Note> expected = {{kResult, 0}, {kResult, 0x8001F & ~0x8}, {kResult, p},
                                      {kResult, p}, {kResult, 0},              {kResult, 1}};
  EXPECT_EQ(out.notes, expected);
}

// A null word with a nonzero length returns 1, just as an unknown word does; the recorded EINVAL
// is what tells them apart.
TEST_F(IeeeHandler, FailedConversionIsRefused) {
  kvtest::clear_error_state();
  EXPECT_EQ(ieee_handler_(nullptr, "all", note_fpe, 3, 3), 1);
  EXPECT_EQ(kvtest::take_recorded(), EINVAL);
  EXPECT_EQ(ieee_handler_("get", nullptr, note_fpe, 3, 3), 1);
  EXPECT_EQ(kvtest::take_recorded(), EINVAL);
}

TEST_F(IeeeHandler, SetRecordsProceduresAndEnablesTraps) {
  SKIP_WITHOUT_TRAPS(0x8001F);
  const kvsig::Outcome out = kvsig::run([] {
    kvsig::note(kResult, handler("set", "division"));
    kvsig::note(kResult, handler("get", "division"));
    kvsig::note(kResult, _control87(0, 0) & 0x8001F);
    struct sigaction now;
    sigaction(SIGFPE, nullptr, &now);
    kvsig::note(kResult, now.sa_flags & (SA_SIGINFO | SA_NODEFER | SA_RESTART));
    kvsig::note(kResult, handler("clear", "division"));
    kvsig::note(kResult, handler("get", "division"));
    kvsig::note(kResult, _control87(0, 0) & 0x8001F);
    kvsig::note(kResult, handler("set", "all"));
    kvsig::note(kResult, _control87(0, 0) & 0x8001F);
    _control87(0x8001F, 0x8001F);
    for (const char *kind : {"inexact", "division", "underflow", "overflow", "invalid"})
      kvsig::note(kResult, handler("get", kind));
    handler("clear", "common");
    for (const char *kind : {"inexact", "division", "underflow", "overflow", "invalid"})
      kvsig::note(kResult, handler("get", kind));
  });
  ASSERT_TRUE(out.exited(0));
  const int64_t p = address(note_fpe);
  const std::vector<Note> expected = {
      {kResult, 0}, {kResult, p}, {kResult, 0x8001F & ~0x8}, {kResult, SA_SIGINFO | SA_NODEFER},
      {kResult, 0}, {kResult, 0}, {kResult, 0x8001F},       {kResult, 0},
      {kResult, 0}, {kResult, p}, {kResult, p},             {kResult, p},
      {kResult, p}, {kResult, p}, {kResult, p},             {kResult, 0},
      {kResult, 0}, {kResult, 0}, {kResult, 0}};
  EXPECT_EQ(out.notes, expected);
}

TEST_F(IeeeHandler, TrapCallsTheProcedureOnceThenEndsWithStatus9) {
  SKIP_WITHOUT_TRAPS(0x1F);
  for (const kvfp::Exception &e : kvfp::kExceptions) {
    const kvsig::Outcome out = kvsig::run([&e] {
      handler("set", e.word);
      e.raise();
      kvsig::note(kResult, 0);  // not reached
    });
    EXPECT_TRUE(out.exited(9)) << e.word << " status " << out.status;
    EXPECT_EQ(out.notes, std::vector<Note>({{SIGFPE, e.code}})) << e.word;
  }
}

TEST_F(IeeeHandler, IntegerDivisionEndsWithStatus9AfterAnySet) {
  if (!kvfp::kIntegerDivideTraps) GTEST_SKIP() << "integer division by zero does not trap here";
  SKIP_WITHOUT_TRAPS(0x1F);
  const struct {
    const char *what;
    void (*prepare)();
    std::vector<Note> calls;
  } cases[] = {
      {"division procedure", [] { handler("set", "division"); }, {{SIGFPE, 131}}},
      {"other kind only", [] { handler("set", "invalid"); }, {}},
      {"after clear", [] { handler("set", "division"); handler("clear", "division"); }, {}},
  };
  for (const auto &c : cases) {
    const kvsig::Outcome out = kvsig::run([&c] {
      c.prepare();
      kvfp::sink = kvfp::integer_divide(7, static_cast<int>(kvfp::zero));
    });
    EXPECT_TRUE(out.exited(9)) << c.what << " status " << out.status;
    EXPECT_EQ(out.notes, c.calls) << c.what;
  }
}

TEST_F(IeeeHandler, SentSigfpeUsesTheSavedState) {
  SKIP_WITHOUT_TRAPS(0x8);
  // Nothing pending: no kind is found.  A raised, unmasked x87 zero divide
  // (left pending by fdiv, sent before the next x87 instruction) is found.
  const kvsig::Outcome plain = kvsig::run([] {
    handler("set", "division");
    kill(getpid(), SIGFPE);
  });
  EXPECT_TRUE(plain.exited(1)) << plain.status;
  EXPECT_TRUE(plain.notes.empty());

#if defined(__x86_64__)
  const kvsig::Outcome pending = kvsig::run([] {
    handler("set", "division");
    __asm__ volatile("fld1\n\tfldz\n\tfdivrp %%st, %%st(1)" ::: "st", "st(1)");
    kill(getpid(), SIGFPE);
  });
  EXPECT_TRUE(pending.exited(9)) << pending.status;
  EXPECT_EQ(pending.notes, std::vector<Note>({{SIGFPE, 131}}));
#endif

  const kvsig::Outcome raised = kvsig::run([] {
    handler("set", "division");
    raise(SIGFPE);  // a code the dispatcher does not know
  });
  EXPECT_TRUE(raised.exited(1)) << raised.status;
}

// Where the hardware keeps a trap masked (64-bit Arm cores without trap
// enables), set is refused and changes nothing: no slot, no SIGFPE action,
// no mask.  A mix of kinds is refused as a whole.
TEST_F(IeeeHandler, SetOfATrapThatCannotBeArmedIsRefused) {
  if (kvfp::traps_armable(0x8001F)) GTEST_SKIP() << "every trap can be armed here";
  const kvsig::Outcome out = kvsig::run([] {
    const unsigned before = _control87(0, 0);
    for (const char *kind : {"division", "all", "common", "inexact"}) {
      kvsig::note(kResult, handler("set", kind));
      kvsig::note(kResult, handler("get", kind == std::string("all") ? "invalid" : "division"));
    }
    kvsig::note(kResult, _control87(0, 0) == before);
    struct sigaction now;
    sigaction(SIGFPE, nullptr, &now);
    kvsig::note(kResult, now.sa_handler == SIG_DFL);
    // Masking needs no hardware support.
    kvsig::note(kResult, handler("clear", "all"));
  });
  ASSERT_TRUE(out.exited(0));
  const std::vector<Note> expected = {{kResult, 1}, {kResult, 0}, {kResult, 1}, {kResult, 0},
                                      {kResult, 1}, {kResult, 0}, {kResult, 1}, {kResult, 0},
                                      {kResult, 1}, {kResult, 1}, {kResult, 0}};
  EXPECT_EQ(out.notes, expected);
}

// The dispatcher finds the cause of a sent SIGFPE in the signal context's
// saved floating-point state: a real frame has one, and a made-up one gives
// the raised exceptions whose traps are enabled.
namespace {
bool g_found;
unsigned g_bits = ~0u;
void take_context(int, siginfo_t *, void *context) {
  g_found = kavmor::arch::context_unmasked_raised(context, &g_bits);
}
}  // namespace

TEST_F(IeeeHandler, SignalContextCarriesTheFloatingPointState) {
  const kvsig::Outcome out = kvsig::run([] {
    struct sigaction sa;
    memset(&sa, 0, sizeof sa);
    sa.sa_sigaction = take_context;
    sa.sa_flags = SA_SIGINFO;
    sigaction(SIGUSR1, &sa, nullptr);
    kvfp::sink = kvfp::one / kvfp::zero;  // raised, masked: not a cause
    raise(SIGUSR1);
    kvsig::note(kResult, g_found);
    kvsig::note(kResult, g_bits);
  });
  ASSERT_TRUE(out.exited(0));
  EXPECT_EQ(out.notes, std::vector<Note>({{kResult, 1}, {kResult, 0}}));

  ucontext_t uc;
  memset(&uc, 0, sizeof uc);
  unsigned bits = ~0u;
#if defined(__x86_64__)
  EXPECT_FALSE(kavmor::arch::context_unmasked_raised(&uc, &bits));  // no fpregs
  struct _libc_fpstate fp;
  memset(&fp, 0, sizeof fp);
  fp.cwd = 0x037F & ~0x04 & ~0x20;  // zero divide and inexact unmasked
  fp.swd = 0x04 | 0x20 | 0x08;      // and raised, with a masked overflow
  uc.uc_mcontext.fpregs = &fp;
#elif defined(__aarch64__)
  EXPECT_FALSE(kavmor::arch::context_unmasked_raised(&uc, &bits));  // no records
  // An unknown record first, then FPSIMD: magic, size, FPSR, FPCR.
  uint32_t records[] = {0x12345678, 16, 0, 0, 0x46508001, 528, 0x02 | 0x10 | 0x04,
                        (0x02 | 0x10) << 8};
  memcpy(uc.uc_mcontext.__reserved, records, sizeof records);
#endif
  ASSERT_TRUE(kavmor::arch::context_unmasked_raised(&uc, &bits));
  EXPECT_EQ(bits, 0x8u | 0x1u);  // zero divide and inexact, the portable bits
}
