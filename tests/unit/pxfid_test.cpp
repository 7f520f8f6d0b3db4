// SPDX-License-Identifier: MIT
// PXF user, group and process-group identity, and the login name.
#include <errno.h>
#include <gtest/gtest.h>
#include <sys/types.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "kavmor_test.h"
#include "posix_system_test.h"

using kvtest::FChar;

TEST(PxfId, GettersReportTheProcessIdentity) {
  struct Case {
    void (*routine)(fint4 *, fint4 *);
    // Ids are unsigned and may exceed INTEGER(4). Both sides are brought to fint4 before they are
    // compared, so a large id wraps to the same negative number on each.
    long expected;
  } cases[] = {{pxfgetuid_, static_cast<long>(getuid())},
               {pxfgeteuid_, static_cast<long>(geteuid())},
               {pxfgetgid_, static_cast<long>(getgid())},
               {pxfgetegid_, static_cast<long>(getegid())},
               {pxfgetpgrp_, static_cast<long>(getpgrp())}};
  for (const Case &c : cases) {
    fint4 id = -99, ierror = -99;
    c.routine(&id, &ierror);
    EXPECT_EQ(id, static_cast<fint4>(c.expected));
    EXPECT_EQ(ierror, 0);
  }
}

TEST(PxfId, GetgroupsCountsFillsAndRefuses) {
  fint4 size = 0, count = -99, ierror = -99;
  // With size 0 the routine reports the count alone; this element must keep its -7.
  fint4 untouched[1] = {-7};
  pxfgetgroups_(&size, untouched, &count, &ierror);
  EXPECT_EQ(ierror, 0);
  EXPECT_EQ(count, getgroups(0, nullptr));
  EXPECT_EQ(untouched[0], -7);

  ASSERT_GE(count, 0);
  // One slot more than needed keeps the vector non-empty for a process without supplementary
  // groups. With three groups the list has four slots and three are compared.
  std::vector<gid_t> expected(static_cast<size_t>(count < 0 ? 0 : count) + 1);
  const int n = getgroups(static_cast<int>(expected.size()), expected.data());
  std::vector<fint4> list(expected.size(), -7);
  size = static_cast<fint4>(list.size());
  pxfgetgroups_(&size, list.data(), &count, &ierror);
  EXPECT_EQ(ierror, 0);
  ASSERT_EQ(count, n);
  for (int i = 0; i < n; ++i) EXPECT_EQ(list[i], static_cast<fint4>(expected[i]));

  size = -1;
  pxfgetgroups_(&size, list.data(), &count, &ierror);
  EXPECT_EQ(count, -1);
  EXPECT_EQ(ierror, EINVAL);
}

TEST(PxfId, SettersChangeIdentityOrAreRefusedUnprivileged) {
  // Ids given up cannot be taken back, so all of this happens in a child.
  kvtest::expect_in_child([] {
    fint4 ierror = -99;
    // Must come before the drop to an ordinary user, after which the group could no longer be
    // changed to 4242.
    if (geteuid() == 0) {
      const fint4 gid = 4242;
      pxfsetgid_(&gid, &ierror);
      EXPECT_EQ(ierror, 0);
      EXPECT_EQ(getgid(), 4242u);
    }
    ASSERT_TRUE(kvtest::drop_to_nobody());
    const fint4 root = 0;
    pxfsetuid_(&root, &ierror);
    EXPECT_EQ(ierror, EPERM);
    pxfsetgid_(&root, &ierror);
    EXPECT_EQ(ierror, EPERM);
    // Setting the id the process already has is allowed without privilege.
    const fint4 self = static_cast<fint4>(getuid());
    pxfsetuid_(&self, &ierror);
    EXPECT_EQ(ierror, 0);
  });
}

TEST(PxfId, SessionsAndProcessGroups) {
  kvtest::expect_in_child([] {
    fint4 sid = -99, ierror = -99;
    // Works because a freshly forked child is not a process group leader. The new session takes
    // the child's process id as its own.
    pxfsetsid_(&sid, &ierror);
    EXPECT_EQ(ierror, 0);
    EXPECT_EQ(sid, static_cast<fint4>(getpid()));
    // Now a group leader: a second session is refused.
    pxfsetsid_(&sid, &ierror);
    EXPECT_EQ(sid, -1);
    EXPECT_EQ(ierror, EPERM);

    const fint4 self = 0, bad = -1;
    pxfsetpgid_(&self, &self, &ierror);
    EXPECT_EQ(ierror, EPERM);  // a session leader cannot change its group
    // The negative group is refused as an argument, hence EINVAL and not the EPERM of the call
    // before.
    pxfsetpgid_(&self, &bad, &ierror);
    EXPECT_EQ(ierror, EINVAL);
  });
  // Needs a new child, as the first is a session leader by now and can no longer change its group.
  kvtest::expect_in_child([] {
    const fint4 self = 0;
    fint4 ierror = -99, pgrp = -99;
    pxfsetpgid_(&self, &self, &ierror);
    EXPECT_EQ(ierror, 0);
    pxfgetpgrp_(&pgrp, &ierror);
    EXPECT_EQ(pgrp, static_cast<fint4>(getpid()));
  });
}

TEST(PxfId, LoginNameOrItsAbsence) {
  // A null from getlogin may or may not come with an error code; clearing errno first makes the
  // two cases distinct. Runs without a login terminal are common, so both outcomes are accepted.
  errno = 0;
  const char *login = getlogin();
  const int login_errno = errno;
  FChar name(40, '#');
  fint4 len = -99, ierror = -99;
  pxfgetlogin_(name.data(), &len, &ierror, name.len());
  if (login == nullptr) {
    EXPECT_EQ(ierror, login_errno != 0 ? login_errno : ENOENT);
    EXPECT_NE(ierror, 0);
    // Without a name the buffer is blanked while the length keeps its start value.
    EXPECT_EQ(name.str(), std::string(40, ' '));
    EXPECT_EQ(len, -99);
    return;
  }
  // Copied at once, because getlogin may return a static buffer that the next call overwrites.
  const std::string expected(login);
  EXPECT_EQ(ierror, 0);
  EXPECT_EQ(errno, 0);
  EXPECT_EQ(len, static_cast<fint4>(expected.size()));
  EXPECT_EQ(name.trimmed(), expected);
  FChar tiny(1);
  pxfgetlogin_(tiny.data(), &len, &ierror, tiny.len());
  EXPECT_EQ(len, static_cast<fint4>(expected.size()));
  // The length is the full one even when the name is cut: "root" in one character gives length 4
  // and IERROR 129, a one-letter name gives 0.
  EXPECT_EQ(ierror, expected.size() > 1 ? 129 : 0);
}
