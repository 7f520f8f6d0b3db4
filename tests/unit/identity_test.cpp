// SPDX-License-Identifier: MIT
// Login name and host name into CHARACTER variables.
#include <errno.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <string>

#include "kavmor_test.h"

using kvtest::FChar;

// Calls the login-name and host-name routines with buffers longer than, equal to or shorter than
// the text and compares the whole buffer. Each buffer starts full of '#', so a position the
// routine leaves unwritten shows up as a mismatch. The expected names come from the system at run
// time.
TEST(Getlog, RealUsersNameCutOrPadded) {
  const struct passwd *pw = getpwuid(getuid());
  ASSERT_NE(pw, nullptr);
  const std::string login = pw->pw_name;
  ASSERT_FALSE(login.empty());
  FChar wide(login.size() + 5, '#');
  getlog_(wide.data(), wide.len());
  EXPECT_EQ(wide.str(), login + "     ");
  FChar one(1, '#');
  getlog_(one.data(), one.len());
  EXPECT_EQ(one.str(), login.substr(0, 1));
}

TEST(Getlog, UserWithoutEntryGivesBlanks) {
  // An id no user database holds; the child takes it on as its real user.
  const uid_t stranger = 54321;
  if (geteuid() != 0 || getpwuid(stranger) != nullptr) GTEST_SKIP() << "needs root and a free id";
  // The change of user runs in a child because a root process that calls setuid cannot go back.
  // setgid comes first, while the process still has the privilege for it. Exit code 2 means the
  // setup failed, 1 a wrong buffer.
  EXPECT_EQ(kvtest::child_exit_code([] {
              if (setgid(stranger) != 0 || setuid(stranger) != 0) return 2;
              FChar name(6, '#');
              getlog_(name.data(), name.len());
              return name.str() == "      " ? 0 : 1;
            }),
            0);
}

TEST(Hostnam, CopiesPadsOrCutsWithMinusOne) {
  char host[256] = {0};
  ASSERT_EQ(gethostname(host, sizeof host - 1), 0);
  const std::string h = host;
  ASSERT_FALSE(h.empty());
  for (auto *routine : {&hostnam_, &hostnm_}) {
    kvtest::clear_error_state();
    FChar wide(h.size() + 3, '#');
    EXPECT_EQ(routine(wide.data(), wide.len()), 0);
    EXPECT_EQ(wide.str(), h + "   ");
    FChar exact(h.size(), '#');
    EXPECT_EQ(routine(exact.data(), exact.len()), 0);
    EXPECT_EQ(exact.str(), h);
    // A one-character host name would leave a cut buffer of length zero, so that case is left out.
    if (h.size() > 1) {
      FChar cut(h.size() - 1, '#');
      EXPECT_EQ(routine(cut.data(), cut.len()), -1);
      EXPECT_EQ(cut.str(), h.substr(0, h.size() - 1));
    }
    EXPECT_EQ(kvtest::take_recorded(), 0);
    EXPECT_EQ(errno, 0);
  }
}
