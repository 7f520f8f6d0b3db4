// SPDX-License-Identifier: MIT
// The QQ control and status words and matherrqq_.
#include <errno.h>
#include <fcntl.h>
#include <float.h>
#include <gtest/gtest.h>
#include <stdio.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

#include "fp_exceptions.h"
#include "fpu_arch.h"
#include "kavmor_test.h"

using kvfp::kAllMasks;

namespace {

// Drives the floating-point control and status words through real calls and arithmetic, and reads
// them back both through the QQ readers and through _control87. The trap masks are state that
// outlives a test case, so a case that may enable traps saves its results, masks everything again
// and then compares. The matherrqq_ tests capture what the routine prints by pointing descriptor 1
// at a file for the length of one call. The volatile keeps the operand below from being folded, so
// its addition happens at run time.
volatile double g_denormal = DBL_MIN / 4;

using FpQQ = kvfp::FpStateTest;

// The start value 0x7777 lies outside the table, whose largest word is 0x1F3F, so a reader that
// stores nothing shows up as a mismatch.
fint2 read_control(void (*reader)(fint2 *)) {
  fint2 w = 0x7777;
  reader(&w);
  return w;
}

// Standard output of fn, through a file under a temporary directory.
std::string stdout_of(const std::function<void()> &fn) {
  kvtest::TempDir dir;
  const std::string path = dir.file("out");
  // Text already buffered must leave through the real descriptor first, or it would land in the
  // captured file.
  fflush(stdout);
  const int saved = dup(1);
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  dup2(fd, 1);
  close(fd);
  fn();
  // Flushes while descriptor 1 still is the file; after the dup2 below, buffered output of fn
  // would go to the real standard output and the capture would miss it.
  fflush(stdout);
  dup2(saved, 1);
  close(saved);
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

TEST_F(FpQQ, EveryWordOfTheTableReadsBackAsSet) {
  int mismatches = 0;
  for (unsigned masks = 0; masks < 0x40; ++masks)
    for (unsigned prec : {0x000u, 0x200u, 0x300u})
      for (unsigned round : {0x000u, 0x400u, 0x800u, 0xC00u})
        for (unsigned affine : {0x0000u, 0x1000u}) {
          const fint2 word = static_cast<fint2>(masks | prec | round | affine);
          setcontrolfpqq_(&word);
          const fint2 a = read_control(getcontrolfpqq_);
          lcwrqq_(&word);
          const fint2 b = read_control(scwrqq_);
          _control87(kAllMasks, kAllMasks);  // no trap between cases
          const fint2 kept = static_cast<fint2>(kvfp::kept_qq(word));
          if (a != kept || b != kept) ++mismatches;
          EXPECT_EQ(a, kept) << std::hex << word;
          EXPECT_EQ(b, kept) << std::hex << word;
        }
  EXPECT_EQ(mismatches, 0);
}

TEST_F(FpQQ, WordsTranslateToThePrimitiveLayout) {
  const struct {
    fint2 set;
    unsigned primitive;  // masks, rounding, precision, infinity
    fint2 read;
  } cases[] = {
      {0x133F, 0x8001F | 0x40000, 0x133F},
      {0x0A3F, 0x8001F | 0x200 | 0x10000, 0x0A3F},
      {0x037F, 0x8001F, 0x033F},                     // 0x0040 is not in the table
      {0x013F, 0x8001F, 0x033F},                     // reserved precision reads as 64-bit
      {0x0100, 0x00000, 0x0300},                     // likewise with every trap enabled
      {0x0C01, 0x10 | 0x300 | 0x20000, 0x0C01},    // only invalid masked, 24-bit
      {0x0002, 0x80000 | 0x20000, 0x0002},
      {static_cast<fint2>(0xE03F), 0x8001F | 0x20000, 0x003F},  // bits above 0x1000 dropped
  };
  for (const auto &c : cases) {
    setcontrolfpqq_(&c.set);
    const unsigned primitive = _control87(0, 0) & 0xF031F;
    const fint2 read = read_control(getcontrolfpqq_);
    _control87(kAllMasks, kAllMasks);  // re-mask before anything else runs
    EXPECT_EQ(primitive, kvfp::kept_word(c.primitive)) << std::hex << c.set;
    EXPECT_EQ(read, static_cast<fint2>(kvfp::kept_qq(c.read))) << std::hex << c.set;
  }
}

TEST_F(FpQQ, StatusWordShowsRaisedFlagsUntilCleared) {
  const struct {
    const char *what;
    void (*operation)();
    fint2 bits;
  } cases[] = {
      {"divide", [] { kvfp::sink = kvfp::one / kvfp::zero; }, 0x0004},
      {"invalid", [] { kvfp::sink = kvfp::zero / kvfp::zero; }, 0x0001},
      {"overflow", [] { kvfp::sink = kvfp::big * kvfp::big; }, 0x0008 | 0x0020},
      {"underflow", [] { kvfp::sink = kvfp::tiny * kvfp::tiny; }, 0x0010 | 0x0020},
      {"inexact", [] { kvfp::sink = kvfp::one / kvfp::three; }, 0x0020},
#if defined(__aarch64__)
      // Arm flags a denormal operand only where flush-to-zero takes it as 0.
      {"denormal operand",
       [] {
         kavmor::arch::set_denormals_are_zero(true);
         kvfp::sink = g_denormal + kvfp::one;
         kavmor::arch::set_denormals_are_zero(false);
       },
       0x0002},
#else
      {"denormal operand", [] { kvfp::sink = g_denormal + kvfp::one; }, 0x0002 | 0x0020},
#endif
  };
  for (const auto &c : cases) {
    clearstatusfpqq_();
    c.operation();
    fint2 a = 0, b = 0;
    getstatusfpqq_(&a);
    sswrqq_(&b);
    EXPECT_EQ(a, c.bits) << c.what;
    EXPECT_EQ(b, c.bits) << c.what;
  }
  clearstatusfpqq_();
  fint2 s = -1;
  getstatusfpqq_(&s);
  EXPECT_EQ(s, 0);
}

TEST(MathErrQQ, ReportsNameAndErrorText) {
  // Types 1 to 6 pick a text; 9, -1 and 0 print the unknown text and leave type 0 behind. The
  // length cuts the name, so 2 turns LOG into LO, and trailing blanks are dropped.
  const struct {
    const char *name;
    fint2 length;
    fint4 type, type_after;
    const char *printed;
  } cases[] = {
      {"LOG", 3, 1, 1, "LOG: Domain error\n"},
      {"LOG", 2, 1, 1, "LO: Domain error\n"},
      {"SQRT  ", 6, 2, 2, "SQRT: Singularity error\n"},
      {"EXP", 3, 3, 3, "EXP: Overflow error\n"},
      {"EXP", 3, 4, 4, "EXP: Underflow error\n"},
      {"SIN", 3, 5, 5, "SIN: Total loss of precision\n"},
      {"COS", 3, 6, 6, "COS: Partial loss of precision\n"},
      {"LOG", 3, 9, 0, "LOG: Unknown error\n"},
      {"LOG", 3, -1, 0, "LOG: Unknown error\n"},
      {"LOG", 3, 0, 0, "LOG: Unknown error\n"},
      {"LOG", 40, 1, 1, "LOG: Domain error\n"},  // never past the argument
  };
  for (const auto &c : cases) {
    kvtest::FChar name(c.name);
    // The sevens show whether anything beyond the first element is written, and 55 below makes the
    // stored 0 visible.
    fint4 record[8] = {c.type, 7, 7, 7, 7, 7, 7, 7};
    fint2 code = 55;
    const std::string printed =
        stdout_of([&] { matherrqq_(name.data(), &c.length, record, &code, name.len()); });
    EXPECT_EQ(printed, c.printed) << c.name << ' ' << c.type;
    EXPECT_EQ(record[0], c.type_after);
    EXPECT_EQ(record[1], 7);
    EXPECT_EQ(code, 0);
  }
}

TEST(MathErrQQ, UnconvertibleNamePrintsNothing) {
  kvtest::clear_error_state();
  fint4 record[8] = {1};
  fint2 code = 55, length = 3;
  int err = 0;
  const std::string printed = stdout_of([&] {
    matherrqq_(nullptr, &length, record, &code, 3);
    // Saved at once, because the flush, descriptor and stream calls that follow in stdout_of may
    // change errno.
    err = errno;
  });
  EXPECT_EQ(printed, "");
  EXPECT_EQ(code, 0);
  EXPECT_EQ(err, EINVAL);
  EXPECT_EQ(kvtest::take_recorded(), EINVAL);
}
