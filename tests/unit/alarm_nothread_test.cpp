// SPDX-License-Identifier: MIT
// alarm_ in a process without thread creation: this program carries its
// own copy of the alarm routine, built with thread creation bound to a
// symbol that nothing defines.
#include <gtest/gtest.h>

#include "kavmor_test.h"

namespace {
void nothing() {}
}  // namespace

TEST(AlarmWithoutThreads, ArmingEndsWithDiagnostic1008) {
  const fint4 two = 2, zero = 0;
  EXPECT_EQ(alarm_(&zero, nothing), 0);  // idle and not arming: no thread needed
  EXPECT_EXIT(alarm_(&two, nothing), ::testing::ExitedWithCode(1008 & 0xff),
              "\\*\\*\\* E - 1008 - Portability function 'ALARM' can't work without 'lpthread' "
              "library");
}
