// SPDX-License-Identifier: MIT
// ieee_flags_, ieee_handler_ and the QQ word routines over a double of the
// floating-point primitives: it keeps every bit it is given (the precision
// field 0x30000 included, which the hardware cannot hold) and logs each
// call, so the primitive and the arguments each routine uses can be seen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kavmor_test.h"

using kvtest::FChar;

namespace {

// Replaces the control and status primitives with software versions and checks which of them each
// routine calls, with what arguments and in what order. The replacements share one control word,
// one status word and one call log. A test runs a routine and compares the log with an exact list.
// The fixture resets all three before each test.
struct Call {
  std::string name;
  unsigned new_word, mask;
  bool operator==(const Call &o) const {
    return name == o.name && new_word == o.new_word && mask == o.mask;
  }
};

// GoogleTest uses this to print calls when a comparison fails, in hexadecimal so that the bit
// fields can be read.
std::ostream &operator<<(std::ostream &os, const Call &c) {
  return os << c.name << '(' << std::hex << c.new_word << ", " << c.mask << ')';
}

unsigned g_word, g_status;
std::vector<Call> g_calls;

// Only bits under mask are replaced, so a mask of 0 is a plain read. From 0x8001F, new_word 0x100
// with mask 0x300 gives 0x8011F. The call is logged with the arguments as passed, before any
// masking.
unsigned control(const char *name, unsigned new_word, unsigned mask) {
  g_calls.push_back({name, new_word, mask});
  g_word = (g_word & ~mask) | (new_word & mask);
  return g_word;
}

unsigned status(const char *name) {
  g_calls.push_back({name, 0, 0});
  return g_status;
}

// Returns the status as it was before zeroing it, so a caller can still learn which flags were up.
unsigned clear(const char *name) {
  g_calls.push_back({name, 0, 0});
  const unsigned previous = g_status;
  g_status = 0;
  return previous;
}

class Primitives : public ::testing::Test {
 protected:
  void SetUp() override {
    g_word = 0x8001F;
    g_status = 0;
    g_calls.clear();
  }
};

fint4 flags(const char *action, const char *mode, const char *in, std::string *out) {
  FChar a(action, 10), m(mode, 10), i(in, 10), o(20, '#');
  const fint4 r = ieee_flags_(a.data(), m.data(), i.data(), o.data(), a.len(), m.len(), i.len(),
                              o.len());
  *out = o.trimmed();
  return r;
}

}  // namespace

extern "C" {
// C linkage gives these the plain names the library routines call, so those calls land here and
// not on the hardware versions.
unsigned int _control87(unsigned int new_word, unsigned int mask) {
  return control("_control87", new_word, mask);
}
unsigned int _controlfp(unsigned int new_word, unsigned int mask) {
  return control("_controlfp", new_word, mask);
}
unsigned int _status87(void) { return status("_status87"); }
unsigned int _statusfp(void) { return status("_statusfp"); }
unsigned int _clear87(void) { return clear("_clear87"); }
unsigned int _clearfp(void) { return clear("_clearfp"); }
}

// Both precision bits at once match none of the three named settings. ieee_flags_ answers with 1
// and a blank text, while the QQ routine still yields a value: 0x3F for the masks plus 0x200 for
// the precision.
TEST_F(Primitives, PrecisionFieldHoldingBothBits) {
  g_word = 0x8001F | 0x30000;
  std::string out;
  EXPECT_EQ(flags("get", "precision", "", &out), 1);
  EXPECT_EQ(out, "");
  fint2 qq = 0;
  getcontrolfpqq_(&qq);
  EXPECT_EQ(qq, 0x023F);  // reads as 53-bit
}

TEST_F(Primitives, EachRoutineUsesItsPrimitives) {
  std::string out;
  // The QQ setters must translate this layout: 0x3F becomes 0x8001F, 0x200 becomes 0x10000, 0x800
  // becomes 0x200 and 0x1000 becomes 0x40000, in all 0xD021F. Their mask 0xF031F covers all those
  // fields, so nothing of the old settings survives.
  const fint2 word = 0x1A3F;  // all masked, 53-bit, toward plus infinity, affine
  fint2 got;
  FChar clear_action("clear", 5), all("all", 3);
  // Each list is compared for order and length as well as content. clearall must clear the flags,
  // then reset direction and precision in one call, then mask the traps; the reading routines must
  // make one call that changes nothing.
  const struct {
    const char *what;
    std::function<void()> call;
    std::vector<Call> calls;
  } cases[] = {
      {"clearall",
       [&] { flags("clearall", "", "", &out); },
       {{"_clear87", 0, 0}, {"_control87", 0, 0x30300}, {"_control87", 0x8001F, 0x8001F}}},
      {"set direction", [&] { flags("set", "direction", "negative", &out); },
       {{"_control87", 0x100, 0x300}}},
      {"set precision", [&] { flags("set", "precision", "single", &out); },
       {{"_control87", 0x20000, 0x30000}}},
      {"set exception", [&] { flags("set", "exception", "common", &out); },
       {{"_control87", 0, 0x1E}}},
      {"clear exception", [&] { flags("clear", "exception", "inexact", &out); },
       {{"_control87", 0x1, 0x1}}},
      {"get direction", [&] { flags("get", "direction", "", &out); }, {{"_control87", 0, 0}}},
      {"get exception", [&] { flags("get", "exception", "", &out); }, {{"_status87", 0, 0}}},
      {"ieee_handler clear",
       [&] {
         // clear is given a null procedure, since it has none to record.
         ieee_handler_(clear_action.data(), all.data(), nullptr, clear_action.len(), all.len());
       },
       {{"_control87", 0x8001F, 0x8001F}}},
      {"setcontrolfpqq", [&] { setcontrolfpqq_(&word); },
       {{"_controlfp", 0x8001F | 0x10000 | 0x200 | 0x40000, 0xF031F}}},
      {"lcwrqq", [&] { lcwrqq_(&word); },
       {{"_controlfp", 0x8001F | 0x10000 | 0x200 | 0x40000, 0xF031F}}},
      {"getcontrolfpqq", [&] { getcontrolfpqq_(&got); }, {{"_controlfp", 0, 0}}},
      {"scwrqq", [&] { scwrqq_(&got); }, {{"_controlfp", 0, 0}}},
      {"getstatusfpqq", [&] { getstatusfpqq_(&got); }, {{"_statusfp", 0, 0}}},
      {"sswrqq", [&] { sswrqq_(&got); }, {{"_statusfp", 0, 0}}},
      {"clearstatusfpqq", [] { clearstatusfpqq_(); }, {{"_clearfp", 0, 0}}},
  };
  for (const auto &c : cases) {
    // Only the log is emptied between rows. The control word carries over, which is harmless
    // because the expected arguments depend on the inputs and not on the current word.
    g_calls.clear();
    c.call();
    EXPECT_EQ(g_calls, c.calls) << c.what;
  }
}
