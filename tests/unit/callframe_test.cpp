// SPDX-License-Identifier: MIT
// CHARACTER conversion, error queries, diagnostics and version routines.
#include <errno.h>
#include <gtest/gtest.h>
#include <string.h>

#include <regex>
#include <string>

#include "kavmor_test.h"

using kvtest::FChar;

// Exercises the conversion between blank-padded Fortran text and C strings, together with the
// error, version and diagnostic routines. Tests on this fixture start with the error state
// cleared, then look at up to three places: errno, the value handed out by take_recorded, and
// portlib_local_errno. The Version and Diagnostics tests do not use the fixture, so they set errno
// themselves or expect a definite new value. Tests that would change the working directory or end
// the process do that work in a child.
class CallFrame : public ::testing::Test {
 protected:
  void SetUp() override { kvtest::clear_error_state(); }
};

TEST_F(CallFrame, AllocCstrTrimsOnlyTrailingBlanks) {
  struct Case {
    std::string in;
    std::string out;
  } cases[] = {
      {"abc   ", "abc"},     {"      ", ""},          {"  a b  ", "  a b"},
      {"", ""},              {"tab\t", "tab\t"},      {std::string("nul\0", 4), std::string("nul")},
  };
  for (const Case &c : cases) {
    char *s = allocCstr(c.in.data(), static_cast<fchar_len>(c.in.size()));
    ASSERT_NE(s, nullptr) << c.in;
    // A trailing NUL is kept as a character: the string's storage holds it.
    EXPECT_EQ(std::string(s), c.out) << '[' << c.in << ']';
    deallocCstr(s);
  }
  // A negative length counts as empty text, not as an error: the result is still an allocated
  // string that has to be released.
  char *neg = allocCstr("abc", -5);
  ASSERT_NE(neg, nullptr);
  EXPECT_STREQ(neg, "");
  deallocCstr(neg);
  EXPECT_EQ(errno, 0);
  EXPECT_EQ(kvtest::take_recorded(), 0);
}

TEST_F(CallFrame, AllocCstrRefusesNullAndLeavesLocalErrno) {
  // The marker value 77 shows that the failure reaches errno and the recorder but leaves this
  // variable alone.
  portlib_local_errno = 77;
  EXPECT_EQ(allocCstr(nullptr, 3), nullptr);
  EXPECT_EQ(errno, EINVAL);
  EXPECT_EQ(kvtest::take_recorded(), EINVAL);
  EXPECT_EQ(portlib_local_errno, 77);
  deallocCstr(nullptr);  // does nothing
}

// The result counts the characters taken from the source, without the padding: "abc" into 5 places
// gives 3. A cut copy still delivers what fits, so 2 places receive "ab", and only the error tells
// the caller that text was lost.
TEST_F(CallFrame, CstrToFstrPadsCopiesAndReportsCuts) {
  struct Case {
    const char *src;
    fchar_len src_len;
    size_t dest_len;
    std::string dest;
    fchar_len result;
    int err;
  } cases[] = {
      {"abc", 3, 5, "abc  ", 3, 0},
      {"abc", 3, 3, "abc", 3, 0},
      {"abc", 3, 2, "ab", 2, EINVAL},
      {"ab\0cd", 5, 5, "ab   ", 2, 0},     // stops at the first NUL
      {"abcdef", 3, 5, "abc  ", 3, 0},     // src_length bounds the copy
      {"abc", 0, 4, "    ", 0, 0},         // nothing to take
      {"abc", -1, 2, "  ", 0, 0},
      {"abc", 4, 3, "abc", 3, 0},          // full, and the terminator follows
  };
  for (const Case &c : cases) {
    // Successful calls are expected to show errno 0, so an EINVAL left by the cut case must not
    // reach the next row.
    kvtest::clear_error_state();
    FChar dest(c.dest_len, '#');
    EXPECT_EQ(CstrToFstr(dest.data(), c.src, dest.len(), c.src_len), c.result) << c.src;
    EXPECT_EQ(dest.str(), c.dest) << c.src;
    EXPECT_EQ(errno, c.err) << c.src;
    EXPECT_EQ(kvtest::take_recorded(), c.err) << c.src;
  }
}

TEST_F(CallFrame, CstrToFstrEdgeArguments) {
  FChar dest(4, '#');
  // A null source acts as empty text and blanks the destination, whereas a null destination is
  // refused with EINVAL.
  EXPECT_EQ(CstrToFstr(dest.data(), nullptr, dest.len(), 10), 0);
  EXPECT_EQ(dest.str(), "    ");
  EXPECT_EQ(errno, 0);

  EXPECT_EQ(CstrToFstr(nullptr, "abc", 3, 3), 0);
  EXPECT_EQ(errno, EINVAL);
  EXPECT_EQ(kvtest::take_recorded(), EINVAL);

  kvtest::clear_error_state();
  char one = '#';
  EXPECT_EQ(CstrToFstr(&one, "x", 0, 1), 0);  // nothing fits
  EXPECT_EQ(errno, EINVAL);
  kvtest::clear_error_state();
  EXPECT_EQ(CstrToFstr(&one, "", 0, 1), 0);  // empty text fits anywhere
  EXPECT_EQ(errno, 0);
  // A negative destination length returns quietly, unlike length 0 with text to store, which
  // reports EINVAL. Neither may touch the character.
  EXPECT_EQ(CstrToFstr(&one, "x", -3, 1), 0);
  EXPECT_EQ(errno, 0);
  EXPECT_EQ(one, '#');
}

TEST_F(CallFrame, ErrorQueries) {
  errno = ERANGE;
  EXPECT_EQ(getlasterror_(), ERANGE);
  EXPECT_EQ(getlasterrorqq_(), ERANGE);
  portlib_local_errno = 13;
  // With errno at 0, the 13 can only have come from portlib_local_errno, so ierrno_ is shown to
  // read a different place from the two queries above.
  errno = 0;
  EXPECT_EQ(ierrno_(), 13);
  EXPECT_EQ(for_getsystemerror_dummy(5), 6);
  EXPECT_EQ(for_getsystemerror_dummy(-1), 0);
}

TEST_F(CallFrame, SuccessKeepsTheLastRecordedError) {
  // The second chdir_ succeeds and would move the whole test process to the root directory, so
  // both calls run in a child.
  kvtest::expect_in_child([] {
    kvtest::FChar missing("/nonexistent/kavmor"), root("/");
    EXPECT_EQ(chdir_(missing.data(), missing.len()), ENOENT);
    EXPECT_EQ(chdir_(root.data(), root.len()), 0);
    EXPECT_EQ(ierrno_(), ENOENT);
  });
}

TEST(Version, BannerFormat) {
  const std::string banner = for__portlib_version_string;
  const std::regex form(
      "@\\(#\\)Zelqo Fortran portability library\tVersion 5\\.0\\.0\t"
      "(Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) [ 123][0-9] [0-9]{4}");
  EXPECT_TRUE(std::regex_match(banner, form)) << banner;
  // The banner ends in a day of two places, a blank and a four-digit year, so the seventh
  // character from the end is the first place of the day. Days below 10 must have a blank there,
  // not a zero.
  EXPECT_NE(banner.substr(banner.size() - 7, 1), "0");
}

TEST(Version, KavmorVersionCopiesAndPads) {
  FChar ten(10, '#');
  // The result is 4 both for this cut copy and for the complete one below, so it cannot be used to
  // detect truncation.
  EXPECT_EQ(for_kavmor_version_(ten.data(), ten.len()), 4);
  EXPECT_EQ(ten.str(), "Zelqo Fort");

  // The first four characters, "@(#)", are not part of the text the routine delivers.
  const std::string banner = std::string(for__portlib_version_string).substr(4);
  FChar wide(banner.size() + 6, '#');
  errno = 0;
  EXPECT_EQ(for_kavmor_version_(wide.data(), wide.len()), 4);
  EXPECT_EQ(wide.str(), banner + "      ");
  EXPECT_EQ(errno, 0);
}

TEST(Version, TusnelVersionIsTheRuntimeText) {
  FChar text(60, '#');
  EXPECT_GT(for_tusnel_version_(text.data(), text.len()), 0);
  EXPECT_NE(text.trimmed(), "");
  // A blank in the last place means the text was shorter than 60 characters and the rest was
  // padded.
  EXPECT_EQ(text.str().back(), ' ');
}

TEST(Diagnostics, WarningPrintsAndReturnsCount) {
  ::testing::internal::CaptureStderr();
  const int32_t n = _zelqo_lib_warn(1006);
  const std::string out = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(out, "*** W - 1006 - Output was truncated, buffer provided was too small\n");
  EXPECT_EQ(n, static_cast<int32_t>(out.size()));
  // The warning leaves its own code in errno, even though 1006 is not a system error number.
  EXPECT_EQ(errno, 1006);
}

TEST(Diagnostics, CodesOutsideTheTableUseTheBlankMessage) {
  ::testing::internal::CaptureStderr();
  _zelqo_lib_warn(2000);
  _zelqo_lib_warn(-1);
  // The blank message is itself one space, which follows the space of the separator; hence two
  // spaces before each newline.
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "*** W - 2000 -  \n*** W - -1 -  \n");
  EXPECT_STREQ(err_array[0], " ");
  EXPECT_STREQ(err_array[9], " ");
}

TEST(DiagnosticsDeathTest, ErrorPrintsAndExitsWithTheCode) {
  // A process can return only the low eight bits of its exit status, so 1008 is seen as 240, 1002
  // as 234 and 99999 as 159.
  EXPECT_EXIT(_zelqo_lib_err(1008), ::testing::ExitedWithCode(1008 & 0xff),
              "^\\*\\*\\* E - 1008 - Portability function 'ALARM' can't work without "
              "'lpthread' library\n$");
  EXPECT_EXIT(_zelqo_lib_err(1002), ::testing::ExitedWithCode(1002 & 0xff),
              "\\*\\*\\* E - 1002 - Logical unit number is invalid or not open\\.\n");
  EXPECT_EXIT(_zelqo_lib_err(99999), ::testing::ExitedWithCode(99999 & 0xff),
              "\\*\\*\\* E - 99999 -  \n");
}
