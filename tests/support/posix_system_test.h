// Helpers for the signal, environment, identity and terminal tests.
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "kavmor_test.h"

namespace kvtest {

// Runs checks in a forked child (which may change its environment, identity
// or signal state freely) and expects it to end with no failed expectation.
inline void expect_in_child(const std::function<void()> &checks) {
  const int code = child_exit_code([&] {
    checks();
    return ::testing::Test::HasFailure() ? 1 : 0;
  });
  EXPECT_EQ(code, 0) << "the child's checks failed (see its output above)";
}

}  // namespace kvtest
