// SPDX-License-Identifier: MIT
// rindex_: the last occurrence of a substring, trailing blanks significant;
// lnblnk_: the last character that is not a blank.
#include <gtest/gtest.h>

#include <string>

#include "kavmor_test.h"

namespace {

TEST(Rindex, Table) {
  struct Case {
    std::string string, substring;
    int64_t result;
  };
  const Case cases[] = {
      {"abcabc", "bc", 5},  {"abc", "abcd", 0},    {"abc", "abc", 1},  {"aaaa", "aa", 3},
      {"ab  ", " ", 4},     {"ab  ", "b ", 2},     {"abc", "", 4},     {"", "", 1},
      {"", "a", 0},         {"xyz", "q", 0},       {std::string("a\0b\0b", 5), std::string("\0b", 2), 4},
  };
  for (const Case &c : cases) {
    kvtest::clear_error_state();
    kvtest::FChar s(c.string), t(c.substring);
    EXPECT_EQ(rindex_(s.data(), t.data(), s.len(), t.len()), c.result)
        << c.string << " / " << c.substring;
    EXPECT_EQ(kvtest::take_recorded(), 0);
  }
}

TEST(Lnblnk, OnlyBlanksCount) {
  struct Case {
    std::string text;
    fint4 result;
  };
  const Case cases[] = {{"abc  ", 3}, {"", 0},  {"    ", 0}, {" a", 2},
                        {"a\t ", 2},  {std::string("a\0 ", 3), 2}};
  for (const Case &c : cases) {
    kvtest::FChar s(c.text);
    EXPECT_EQ(lnblnk_(s.data(), s.len()), c.result) << c.text;
  }
}

// Every length up to five words and every position of the last non-blank,
// with bytes that are close to a blank but are not one.
TEST(Lnblnk, EveryPositionAcrossWords) {
  for (const char last : {'x', '\0', '\t', static_cast<char>(0xa0), static_cast<char>(0x21)}) {
    for (size_t length = 0; length <= 40; ++length) {
      for (size_t at = 0; at <= length; ++at) {  // at: characters up to the last non-blank
        std::string text(length, ' ');
        for (size_t i = 0; i + 1 < at; ++i) text[i] = static_cast<char>('a' + i % 26);
        if (at > 0) text[at - 1] = last;
        kvtest::FChar s(text);
        ASSERT_EQ(lnblnk_(s.data(), s.len()), static_cast<fint4>(at))
            << "length " << length << ", last non-blank " << at << ", byte " << int(last);
      }
    }
  }
}

}  // namespace
