// SPDX-License-Identifier: MIT
// Environment variables: lookups by name, setting and removing, prefix scans.
// Each test works on the environment of a forked child.
#include <errno.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <ostream>
#include <string>

#include "kavmor_test.h"

using kvtest::FChar;

extern char **environ;

namespace {

struct Scan {
  std::string name, value;
  bool operator==(const Scan &o) const { return name == o.name && value == o.value; }
};

std::ostream &operator<<(std::ostream &os, const Scan &s) {
  return os << '[' << s.name << "]=[" << s.value << ']';
}

Scan scan(const std::string &templ, size_t name_len = 12, size_t value_len = 12) {
  FChar t(templ);
  FChar name(name_len, '#'), value(value_len, '#');
  scanenv_(t.data(), name.data(), value.data(), t.len(), name.len(), value.len());
  return {name.str(), value.str()};
}

std::string pad(const std::string &s, size_t n = 12) { return s + std::string(n - s.size(), ' '); }

}  // namespace

TEST(Getenv, NameEndsAtTheFirstBlankAndValueIsCutOrPadded) {
  kvtest::expect_in_child([] {
    setenv("KAVMOR_TEST_VAR", "abcde", 1);
    setenv("HOME", "/home/kv", 1);
    struct Case {
      std::string name;
      size_t value_len;
      std::string value;
    } cases[] = {
        {"HOME      ", 10, "/home/kv  "},
        {"KAVMOR_TEST_VAR     ", 10, "abcde     "},
        {"KAVMOR_TEST_VAR X", 10, "abcde     "},  // an interior blank ends the name
        {"KAVMOR_TEST_VAR", 5, "abcde"},
        {"KAVMOR_TEST_VAR", 3, "abc"},  // cut without any error
        {"KAVMOR_TEST_UNSET", 4, "    "},
        {" KAVMOR_TEST_VAR", 4, "    "},  // a leading blank leaves an empty name
        {"", 4, "    "},
        {"KAVMOR_TEST_VAR" + std::string(300, ' '), 6, "abcde "},  // a long name buffer
    };
    for (const Case &c : cases) {
      kvtest::clear_error_state();
      FChar name(c.name);
      FChar value(c.value_len, '#');
      getenv_(name.data(), value.data(), name.len(), value.len());
      EXPECT_EQ(value.str(), c.value) << c.name;
      EXPECT_EQ(errno, 0) << c.name;
      EXPECT_EQ(kvtest::take_recorded(), 0) << c.name;
    }
  });
}

TEST(Getenvqq, ResultIsTheLengthPlacedAndACutReportsEinval) {
  kvtest::expect_in_child([] {
    setenv("KAVMOR_TEST_VAR", "abcde", 1);
    struct Case {
      std::string name;
      size_t value_len;
      std::string value;
      fint4 result;
      int err;
    } cases[] = {
        {"KAVMOR_TEST_VAR   ", 8, "abcde   ", 5, 0}, {"KAVMOR_TEST_VAR", 5, "abcde", 5, 0},
        {"KAVMOR_TEST_VAR", 3, "abc", 3, EINVAL},    {"KAVMOR_TEST_UNSET", 4, "    ", 0, 0},
        {"KAVMOR_TEST_VAR X", 4, "    ", 0, 0},  // interior blanks are kept
    };
    for (const Case &c : cases) {
      kvtest::clear_error_state();
      FChar name(c.name);
      FChar value(c.value_len, '#');
      EXPECT_EQ(getenvqq_(name.data(), value.data(), name.len(), value.len()), c.result) << c.name;
      EXPECT_EQ(value.str(), c.value) << c.name;
      EXPECT_EQ(errno, c.err) << c.name;
      EXPECT_EQ(kvtest::take_recorded(), c.err) << c.name;
      EXPECT_EQ(portlib_local_errno, 0);
    }
    FChar value(4, '#');
    EXPECT_EQ(getenvqq_(nullptr, value.data(), 3, value.len()), 0);
    EXPECT_EQ(value.str(), "####");
  });
}

TEST(Setenvqq, SetsRemovesAndRefuses) {
  kvtest::expect_in_child([] {
    struct Case {
      std::string text;
      flogical result;
      int recorded;
      const char *after;  // FOO afterwards, null when unset
    } cases[] = {
        {"FOO=bar   ", 1, 0, "bar"},
        {"FOO=", 1, 0, nullptr},  // empty value removes
        {"FOO=", 1, 0, nullptr},  // removing an unset variable succeeds
        {"FOO=a b", 1, 0, "a b"},
        {"FOO=   ", 1, 0, nullptr},
        {"FOO", 0, EINVAL, nullptr}, {"FOO=x=y", 0, 0, nullptr},  // the name would be FOO=x
        {"=x", 0, 0, nullptr},
    };
    for (const Case &c : cases) {
      kvtest::clear_error_state();
      FChar text(c.text);
      EXPECT_EQ(setenvqq_(text.data(), text.len()), c.result) << c.text;
      EXPECT_EQ(kvtest::take_recorded(), c.recorded) << c.text;
      const char *now = getenv("FOO");
      if (c.after == nullptr) {
        EXPECT_EQ(now, nullptr) << c.text;
      } else {
        EXPECT_STREQ(now, c.after) << c.text;
      }
    }
    // Only the low 32 bits of the hidden length count.
    FChar text("FOO=long");
    EXPECT_EQ(setenvqq_(text.data(), (fchar_len{1} << 32) + text.len()), 1);
    EXPECT_STREQ(getenv("FOO"), "long");
    EXPECT_EQ(portlib_local_errno, 0);
  });
}

TEST(Scanenv, StepsThroughMatchesThenGivesBlanks) {
  kvtest::expect_in_child([] {
    static char *env[] = {const_cast<char *>("PATH=/bin"),  const_cast<char *>("HOME=/root"),
                          const_cast<char *>("PATHEXT=.x"), const_cast<char *>("PATH_INFO=i"),
                          const_cast<char *>("PAT=no"),     nullptr};
    environ = env;
    const Scan path{pad("PATH"), pad("/bin")}, pathext{pad("PATHEXT"), pad(".x")},
        info{pad("PATH_INFO"), pad("i")}, home{pad("HOME"), pad("/root")}, none{pad(""), pad("")};

    EXPECT_EQ(scan("PATH"), path);
    EXPECT_EQ(scan("PATH  "), pathext);
    EXPECT_EQ(scan("PATH"), info);
    EXPECT_EQ(scan("PATH"), none);
    EXPECT_EQ(scan("PATH"), none);  // never wraps around

    // Another template in between starts the next PATH scan over.
    EXPECT_EQ(scan("HOME"), home);
    EXPECT_EQ(scan("PATH"), path);

    // Blanks leave the scan state alone.
    EXPECT_EQ(scan("      "), none);
    EXPECT_EQ(scan(""), none);
    EXPECT_EQ(scan("PATH"), pathext);

    // A shorter template that agrees with the stored one continues its scan.
    EXPECT_EQ(scan("HOME"), home);
    EXPECT_EQ(scan("PATHEXT"), pathext);
    EXPECT_EQ(scan("PATH"), info);

    // Leading blanks and trailing NULs are not part of the template.
    EXPECT_EQ(scan("HOME"), home);
    EXPECT_EQ(scan(std::string("  PATH\0\0 ", 9)), path);
  });
}

TEST(Scanenv, RestartsWhenTheLastMatchMovedOrVanished) {
  kvtest::expect_in_child([] {
    static char *env[] = {const_cast<char *>("PATH=/bin"), const_cast<char *>("PATHEXT=.x"),
                          nullptr, nullptr};
    environ = env;
    EXPECT_EQ(scan("PATH").name, pad("PATH"));
    // The entry before the scan position no longer matches: start over.
    env[0] = const_cast<char *>("HOME=/root");
    EXPECT_EQ(scan("PATH").name, pad("PATHEXT"));
    // The environment shrank below the scan position: start over.
    env[0] = const_cast<char *>("PATH_INFO=i");
    env[1] = nullptr;
    EXPECT_EQ(scan("PATH").name, pad("PATH_INFO"));
    env[0] = nullptr;
    EXPECT_EQ(scan("PATH").name, pad(""));
    environ = nullptr;
    EXPECT_EQ(scan("PATH").name, pad(""));
  });
}

TEST(Scanenv, NamesAndValuesAreCutOrPadded) {
  kvtest::expect_in_child([] {
    static char *env[] = {const_cast<char *>("A=B"), const_cast<char *>("NOEQUALS"),
                          const_cast<char *>("LONGNAME=longvalue"), nullptr};
    environ = env;
    Scan s = scan("A=");  // the name A is shorter than the template
    EXPECT_EQ(s.name, pad(""));
    s = scan("NOEQ");
    EXPECT_EQ(s.name, pad("NOEQUALS"));
    EXPECT_EQ(s.value, pad(""));
    errno = 0;
    s = scan("LONG", 4, 20);
    EXPECT_EQ(s.name, "LONG");
    EXPECT_EQ(s.value, pad("longvalue", 20));
    EXPECT_EQ(errno, 0);
    EXPECT_EQ(kvtest::take_recorded(), 0);
  });
}
