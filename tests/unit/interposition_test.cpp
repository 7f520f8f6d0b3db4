// SPDX-License-Identifier: MIT
// A program may define functions with the names the library exports; the
// library's own calls still reach its own definitions.
#include <gtest/gtest.h>
#include <string.h>

#include "kavmor_test.h"

static int user_calls = 0;

// The program's own allocCstr and pxfconst_, unrelated to the library's.
extern "C" char *allocCstr(const char *, fchar_len) {
  ++user_calls;
  return nullptr;
}

extern "C" void pxfconst_(const char *, fint4 *ival, fint4 *ierror, fchar_len) {
  ++user_calls;
  *ival = -1;
  *ierror = 0;
}

TEST(Interposition, LibraryCallsStayInsideTheLibrary) {
  kvtest::FChar dir("/");
  kvtest::expect_in_child([&] { EXPECT_EQ(chdir_(dir.data(), dir.len()), 0); });
  kvtest::FChar name("EINVAL", 10);
  EXPECT_EQ(ipxfconst_(name.data(), name.len()), 22);
  EXPECT_EQ(user_calls, 0);
}
