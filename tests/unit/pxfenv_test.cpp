// SPDX-License-Identifier: MIT
// PXF environment variables and command-line arguments.
#include <errno.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <string>

#include "kavmor_test.h"
#include "posix_system_test.h"

using kvtest::FChar;

extern "C" int32_t for_nargs(void);  // the run-time library's count of words

namespace {

struct Lookup {
  fint4 ierror = -99;
  fint4 len = -99;
  std::string value;
};

Lookup getenv_of(const std::string &name, fint4 n, size_t value_len) {
  FChar nm(name);
  FChar value(value_len, '#');
  Lookup r;
  pxfgetenv_(nm.data(), &n, value.data(), &r.len, &r.ierror, nm.len(), value.len());
  r.value = value.str();
  return r;
}

fint4 setenv_of(const std::string &name, fint4 nlen, const std::string &value, fint4 vlen,
                fint4 overwrite) {
  FChar nm(name);
  FChar val(value);
  fint4 ierror = -99;
  pxfsetenv_(nm.data(), &nlen, val.data(), &vlen, &overwrite, &ierror, nm.len(), val.len());
  return ierror;
}

}  // namespace

TEST(PxfEnv, GetenvNameRule) {
  kvtest::expect_in_child([] {
    setenv("KVHOME", "plain", 1);
    setenv("  KVHOME", "leading", 1);
    setenv("HOME", "/kv/home", 1);
    unsetenv("  HOME");
    struct Case {
      const char *name;
      fint4 n;
      fint4 ierror;
      std::string value;
    } cases[] = {
        {"  KVHOME  ", 0, 0, "plain"},      // both ends trimmed
        {"  KVHOME  ", 8, 0, "leading"},    // leading blanks kept
        {"  KVHOME  ", 6, EINVAL, ""},      // '  KVHO' is not set
        {"  KVHOME  ", 50, 0, "leading"},   // longer than the argument: the whole argument
        {"  KVHOME  ", -1, 0, "leading"},   // negative: the whole argument as well
        {"  HOME  ", 0, 0, "/kv/home"},
        {"  HOME  ", 6, EINVAL, ""},        // '  HOME' is not set
    };
    for (const Case &c : cases) {
      errno = 0;
      Lookup r = getenv_of(c.name, c.n, 10);
      EXPECT_EQ(r.ierror, c.ierror) << '[' << c.name << "] n=" << c.n;
      EXPECT_EQ(r.value, FChar(c.value, 10).str()) << '[' << c.name << "] n=" << c.n;
      if (c.ierror == 0) {
        EXPECT_EQ(r.len, static_cast<fint4>(c.value.size())) << '[' << c.name << "] n=" << c.n;
        EXPECT_EQ(errno, 0);
      } else {
        EXPECT_EQ(r.len, -99) << "length is not written when the variable is unset";
        EXPECT_EQ(errno, EINVAL);
      }
    }
    // Names of every size around the lookup's own buffer.
    for (size_t size : {size_t{254}, size_t{255}, size_t{256}, size_t{4000}}) {
      const std::string name(size, 'L');
      setenv(name.c_str(), "long", 1);
      Lookup r = getenv_of("  " + name + "  ", 0, 6);
      EXPECT_EQ(r.ierror, 0) << size;
      EXPECT_EQ(r.value, "long  ") << size;
      r = getenv_of(name + "Q", 0, 6);
      EXPECT_EQ(r.ierror, EINVAL) << size;
    }
  });
}

TEST(PxfEnv, GetenvCutsLongValuesAndReportsEmptyOnes) {
  kvtest::expect_in_child([] {
    setenv("KVLONG", "abcdefghij", 1);
    setenv("KVEMPTY", "", 1);
    errno = 0;
    Lookup r = getenv_of("KVLONG", 0, 4);
    EXPECT_EQ(r.ierror, 129);
    EXPECT_EQ(errno, 129);
    EXPECT_EQ(r.len, 10);
    EXPECT_EQ(r.value, "abcd");

    errno = 5;
    r = getenv_of("KVEMPTY", 0, 3);
    EXPECT_EQ(r.ierror, 0);
    EXPECT_EQ(errno, 0);
    EXPECT_EQ(r.len, 0);
    EXPECT_EQ(r.value, "   ");

    // An all-blank name is the empty name, which is never set.
    r = getenv_of("    ", 0, 3);
    EXPECT_EQ(r.ierror, EINVAL);
    EXPECT_EQ(r.value, "   ");
  });
}

// A negative hidden length of the name has no "whole argument" to stand for:
// the lookup is refused before any byte of the name is read, whatever its low
// 32 bits say (-1 used to become a copy of SIZE_MAX bytes, -2^32 + 6 a lookup
// of six characters).
TEST(PxfEnv, GetenvRefusesANegativeHiddenLength) {
  kvtest::expect_in_child([] {
    setenv("KVHOME", "plain", 1);
    const fchar_len lengths[] = {-1, -6, INT64_MIN, -(int64_t{1} << 32) + 6,
                                 -(int64_t{1} << 32) - 1};
    for (const fchar_len hidden : lengths) {
      for (const fint4 n : {fint4{-1}, fint4{0}, fint4{6}}) {
        FChar value(8, '#');
        fint4 len = -99, ierror = -99;
        errno = 0;
        pxfgetenv_("KVHOME", &n, value.data(), &len, &ierror, hidden, value.len());
        EXPECT_EQ(ierror, EINVAL) << "hidden " << hidden << " n " << n;
        EXPECT_EQ(errno, EINVAL);
        EXPECT_EQ(len, -99);
        EXPECT_EQ(value.str(), std::string(8, ' '));
      }
    }
  });
}

TEST(PxfEnv, SetenvTextRuleAndLengthChecks) {
  kvtest::expect_in_child([] {
    struct Case {
      std::string value;
      fint4 vlen;
      const char *stored;
    } cases[] = {{"  x  ", 0, "x"}, {"  x  ", 5, "  x"}, {"  x  ", 2, ""}, {"y\t", 0, "y"}};
    for (const Case &c : cases) {
      EXPECT_EQ(setenv_of("KVSET", 0, c.value, c.vlen, 1), 0);
      const char *got = getenv("KVSET");
      ASSERT_NE(got, nullptr);
      EXPECT_STREQ(got, c.stored) << '[' << c.value << "] " << c.vlen;
    }

    // Lengths beyond the argument, or negative, are refused before anything changes.
    errno = 0;
    EXPECT_EQ(setenv_of("KVNEW", 6, "v", 0, 1), EINVAL);
    EXPECT_EQ(errno, EINVAL);
    EXPECT_EQ(setenv_of("KVNEW", 0, "v", 2, 1), EINVAL);
    EXPECT_EQ(setenv_of("KVNEW", -1, "v", 0, 1), EINVAL);
    EXPECT_EQ(getenv("KVNEW"), nullptr);

    // Overwrite flag 0 keeps an existing value and succeeds.
    EXPECT_EQ(setenv_of("KVSET", 0, "other", 0, 0), 0);
    EXPECT_STREQ(getenv("KVSET"), "y");
    EXPECT_EQ(setenv_of("KVSET", 0, "other", 0, 7), 0);
    EXPECT_STREQ(getenv("KVSET"), "other");

    // The system refuses an empty name and one holding '='.
    EXPECT_EQ(setenv_of("   ", 0, "v", 0, 1), EINVAL);
    EXPECT_EQ(setenv_of("A=B", 0, "v", 0, 1), EINVAL);
  });
}

TEST(PxfEnv, ClearenvRemovesEveryVariable) {
  kvtest::expect_in_child([] {
    const std::string long_name(150, 'N');
    setenv(long_name.c_str(), "long", 1);
    setenv("KVA", "1", 1);
    fint4 ierror = -99;
    pxfclearenv_(&ierror);
    EXPECT_EQ(ierror, 0);
    EXPECT_TRUE(environ == nullptr || environ[0] == nullptr);
    EXPECT_EQ(getenv(long_name.c_str()), nullptr);
    // Clearing an empty environment succeeds too.
    pxfclearenv_(&ierror);
    EXPECT_EQ(ierror, 0);
  });
}

TEST(PxfEnv, ClearenvStopsAtAnEntryItCannotRemove) {
  kvtest::expect_in_child([] {
    static char stuck[] = "NOEQUALS";
    static char other[] = "KVB=2";
    static char *env[] = {stuck, other, nullptr};
    environ = env;
    fint4 ierror = -99;
    pxfclearenv_(&ierror);
    EXPECT_EQ(ierror, EINVAL);
    ASSERT_NE(environ, nullptr);
    EXPECT_STREQ(environ[0], "NOEQUALS");
  });
}

TEST(PxfEnv, ArgumentsBeyondTheCommandLine) {
  // The words themselves are checked from a Fortran program (fortran/pxfargs.f90);
  // here the run-time library has no command line beyond what for_nargs reports.
  EXPECT_EQ(ipxfargc_(), for_nargs() - 1);
  FChar value(4, '#');
  fint4 len = -99, ierror = -99;
  const fint4 past = for_nargs() + 3;
  errno = 0;
  pxfgetarg_(&past, value.data(), &len, &ierror, value.len());
  EXPECT_EQ(ierror, EINVAL);
  EXPECT_EQ(errno, EINVAL);
  EXPECT_EQ(len, 0);
}
