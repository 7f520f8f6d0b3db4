// SPDX-License-Identifier: MIT
// ieee_flags_: its vocabulary, results and out texts.
#include <errno.h>
#include <gtest/gtest.h>

#include <string>

#include "fp_exceptions.h"
#include "kavmor_test.h"

using kvfp::kAllMasks;
using kvtest::FChar;

namespace {

// Drives ieee_flags_ with action, mode and input words and checks its numeric result, its out text
// and its effect on the floating-point control word. The helper packs the words into CHARACTER
// buffers and hands back result and trimmed out text as one value. The tests then read or preset
// the control word directly through _control87, so a set is not judged only by the matching get.
// The fixture also checks after every test that errno and the recorded error are still zero.
struct Answer {
  fint4 result;
  std::string out;
};

// The out buffer starts as '#' characters, so an empty out text means the routine really wrote
// blanks over them. Passing a smaller out_len shows how a long answer is cut.
Answer flags(const std::string &action, const std::string &mode, const std::string &in,
             size_t out_len = 20) {
  FChar a(action, 12), m(mode, 12), i(in, 12), out(out_len, '#');
  const fint4 r = ieee_flags_(a.data(), m.data(), i.data(), out.data(), a.len(), m.len(),
                              i.len(), out.len());
  return {r, out.trimmed()};
}

class IeeeFlags : public kvfp::FpStateTest {
 protected:
  // errno is zeroed after the base set-up, so nothing the base does can count against the test;
  // TearDown checks it before the base tear-down for the same reason.
  void SetUp() override {
    FpStateTest::SetUp();
    errno = 0;
  }
  void TearDown() override {
    EXPECT_EQ(errno, 0);  // no error state is ever touched
    EXPECT_EQ(kvtest::take_recorded(), 0);
    FpStateTest::TearDown();
  }
};

}  // namespace

TEST_F(IeeeFlags, DirectionAndPrecisionRoundTrip) {
  const struct {
    const char *mode, *word;
    unsigned field, bits;
    fint4 got;
  } cases[] = {
      {"direction", "nearest", 0x300, 0x000, 0},   {"direction", "negative", 0x300, 0x100, 1},
      {"direction", "positive", 0x300, 0x200, 2},  {"direction", "tozero", 0x300, 0x300, 3},
      {"precision", "single", 0x30000, 0x20000, 0}, {"precision", "double", 0x30000, 0x10000, 2},
      {"precision", "extended", 0x30000, 0x00000, 3},
  };
  // Where the hardware has no precision control, get reports the precision
  // it has (double), whatever was set.
  const bool precision_kept = kvfp::kept_word(0x20000) == 0x20000;
  for (const auto &c : cases) {
    const bool kept = c.field != 0x30000 || precision_kept;
    const Answer set = flags("set", c.mode, c.word);
    EXPECT_EQ(set.result, 0) << c.word;
    EXPECT_EQ(set.out, "") << c.word;
    EXPECT_EQ(_control87(0, 0) & c.field, kept ? c.bits : 0x10000) << c.word;
    const Answer got = flags("get", c.mode, "whatever");
    EXPECT_EQ(got.result, kept ? c.got : 2) << c.word;
    EXPECT_EQ(got.out, kept ? c.word : "double");
  }
  _control87(0x300, 0x300);
  EXPECT_EQ(flags("clear", "direction", "positive").result, 0);  // in is not read
  EXPECT_EQ(_control87(0, 0) & 0x300, 0u);
  _control87(0x20000, 0x30000);
  EXPECT_EQ(flags("clear", "precision", "").result, 0);
  EXPECT_EQ(_control87(0, 0) & 0x30000, kvfp::kept_word(0) & 0x30000);
}

TEST_F(IeeeFlags, WordsIgnoreCaseAndEndAtTheFirstBlank) {
  _control87(0x100, 0x300);
  EXPECT_EQ(flags("GET", "Direction", "").result, 1);
  EXPECT_EQ(flags("get exception", "direction", "").out, "negative");
  EXPECT_EQ(flags("set exception", "DIRECTION", "ToZero").result, 0);
  EXPECT_EQ(_control87(0, 0) & 0x300, 0x300u);
  // The field now holds 0x300, for which a good get returns 3, so 1 here can only be a refusal.
  // The result alone would not tell if the direction were negative, whose code is also 1.
  const Answer longer = flags("get", "directionx", "");
  EXPECT_EQ(longer.result, 1);
  EXPECT_EQ(longer.out, "mode not available");
  EXPECT_EQ(flags(" get", "direction", "").result, 1);
  EXPECT_EQ(flags("", "direction", "").result, 1);
}

// Words as the raw arguments give them: the hidden length, not blank padding,
// bounds a word; a NUL ends it like a blank; only 20 characters are read and
// only the low 32 bits of a hidden length count.
TEST_F(IeeeFlags, WordBoundsFromRawArguments) {
  _control87(0x200, 0x300);
  const struct {
    std::string mode;
    fchar_len len;
    fint4 result;
  } cases[] = {
      {"direction", 9, 2},
      {"directionXYZ", 9, 2},
      {"direction", 5, 1},                       // "direc"
      {std::string("direction\0x", 11), 11, 2},  // the NUL ends the word
      {std::string("dir\0ection", 10), 10, 1},
      {"DIRECTIONdirection", 18, 1},             // one word, longer than any
      {"directiondirectiondi", 20, 1},
      {"direction" + std::string(15, ' '), 24, 2},
      {std::string(20, ' ') + "direction", 29, 1},  // beyond the work area
      {"direction", (int64_t{1} << 32) + 9, 2},
      {"direction", 0, 1},
      {"direction", -3, 1},
  };
  for (const auto &c : cases) {
    char out[20];
    std::string mode = c.mode;
    const fint4 r = ieee_flags_("get", mode.data(), "", out, 3, c.len, 0, sizeof out);
    EXPECT_EQ(r, c.result) << '[' << c.mode << "] " << c.len;
    EXPECT_EQ(std::string(out, sizeof out).find_last_not_of(' ') + 1,
              c.result == 2 ? 8u : 18u)  // "positive" or "mode not available"
        << '[' << c.mode << "] " << c.len;
  }
}

// Words are tied to their mode: "single" is no direction and "nearest" no precision. Unlike the
// exception words of ieee_handler_, shortened ones such as "near" or "clearal" are refused. These
// refusals leave out blank, whereas get with an unknown mode writes a message.
TEST_F(IeeeFlags, RefusalsChangeNothing) {
  const unsigned before = _control87(0, 0);
  const struct {
    const char *action, *mode, *in;
  } cases[] = {
      {"set", "direction", ""},      {"set", "direction", "single"}, {"set", "precision", "nearest"},
      {"set", "exception", "near"},  {"set", "rounding", "nearest"}, {"clear", "exception", "x"},
      {"clear", "modes", "all"},     {"reset", "direction", "nearest"}, {"clearal", "", ""},
  };
  for (const auto &c : cases) {
    const Answer a = flags(c.action, c.mode, c.in);
    EXPECT_EQ(a.result, 1) << c.action << '/' << c.mode << '/' << c.in;
    EXPECT_EQ(a.out, "") << c.action << '/' << c.mode << '/' << c.in;
  }
  EXPECT_EQ(_control87(0, 0), before);
}

TEST_F(IeeeFlags, ExceptionWordsSetAndClearTheirTraps) {
  const struct {
    const char *word;
    unsigned bits;
  } cases[] = {{"inexact", 0x1},   {"division", 0x8}, {"underflow", 0x2}, {"overflow", 0x4},
               {"invalid", 0x10},  {"all", 0x8001F},  {"common", 0x1E}};
  for (const auto &c : cases) {
    _control87(kAllMasks, kAllMasks);
    const fint4 set = flags("set", "exception", c.word).result;
    const unsigned after_set = _control87(0, 0) & kAllMasks;
    _control87(0, kAllMasks);
    const fint4 clear = flags("clear", "exception", c.word).result;
    const unsigned after_clear = _control87(0, 0) & kAllMasks;
    _control87(kAllMasks, kAllMasks);
    EXPECT_EQ(set, 0) << c.word;
    EXPECT_EQ(after_set, kvfp::kept_word(kAllMasks & ~c.bits) & kAllMasks) << c.word;
    EXPECT_EQ(clear, 0) << c.word;
    EXPECT_EQ(after_clear, kvfp::kept_word(c.bits) & kAllMasks) << c.word;
  }
}

TEST_F(IeeeFlags, ClearallResetsModesAndFlagsAndMasksEveryTrap) {
  kvfp::sink = kvfp::one / kvfp::zero;
  const fint4 set = flags("set", "exception", "all").result;
  const unsigned after_set = _control87(0, 0) & kAllMasks;
  const fint4 clear = flags("clear", "exception", "common").result;
  const unsigned after_clear = _control87(0, 0) & kAllMasks;
  _control87(0x1, 0x1);  // inexact and denormal still trap: mask before any arithmetic
  _control87(0x80000, 0x80000);
  EXPECT_EQ(set, 0);
  EXPECT_EQ(after_set, kvfp::kept_word(0) & kAllMasks);
  EXPECT_EQ(clear, 0);
  EXPECT_EQ(after_clear, kvfp::kept_word(0x1E) & kAllMasks);

  _control87(0x200 | 0x20000, 0x30300);
  _control87(0, 0x10);
  EXPECT_EQ(flags("clearall", "x", "y").result, 0);
  EXPECT_EQ(_control87(0, 0) & (0x30300 | kAllMasks), kvfp::kept_word(kAllMasks));
  EXPECT_EQ(flags("get", "exception", "").result, 0);
}

TEST_F(IeeeFlags, GetExceptionReportsRaisedFlags) {
  Answer none = flags("get", "exception", "");
  EXPECT_EQ(none.result, 0);
  EXPECT_EQ(none.out, "");

  kvfp::sink = kvfp::tiny * kvfp::tiny;  // underflow and inexact
  // The result is the sum of the raised flags, here 16 for underflow plus 32 for inexact, whatever
  // in names. out gives the exception asked for if it is raised; otherwise it names the first
  // raised one in a fixed order, in which underflow precedes inexact.
  EXPECT_EQ(flags("get", "exception", "overflow").result, 48);
  EXPECT_EQ(flags("get", "exception", "overflow").out, "underflow");
  EXPECT_EQ(flags("get", "exception", "inexact").out, "inexact");
  EXPECT_EQ(flags("get", "exception", "all").out, "underflow");

  kvfp::sink = kvfp::one / kvfp::zero;
  kvfp::sink = kvfp::zero / kvfp::zero;
  kvfp::sink = kvfp::big * kvfp::big;
  // All five are raised now, so the sum is 61. Asking for division returns that word, while a
  // blank in falls back to invalid, which comes first in the order.
  const Answer all = flags("get", "exception", "Division");
  EXPECT_EQ(all.result, 1 + 4 + 8 + 16 + 32);
  EXPECT_EQ(all.out, "division");
  EXPECT_EQ(flags("get", "exception", "").out, "invalid");
  // Setting traps never clears flags; only clearall does.
  EXPECT_EQ(flags("clear", "exception", "all").result, 0);
  EXPECT_EQ(flags("get", "exception", "").result, 61);
}

TEST_F(IeeeFlags, ShortOutIsCutSilently) {
  _control87(0x100, 0x300);
  const Answer a = flags("get", "direction", "", 3);
  EXPECT_EQ(a.result, 1);
  EXPECT_EQ(a.out, "neg");
  // "mode" is also an unknown mode name, so the text being cut to four characters is "mode not
  // available".
  const Answer b = flags("get", "mode", "", 4);
  EXPECT_EQ(b.out, "mode");
  // With an out length of zero there is no room for text, yet the result still carries the
  // direction code.
  const Answer c = flags("get", "direction", "", 0);
  EXPECT_EQ(c.result, 1);
}
