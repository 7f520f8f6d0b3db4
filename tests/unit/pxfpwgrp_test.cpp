// SPDX-License-Identifier: MIT
// The user and group database: lookups into records that own their copies.
#include <errno.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>

#include <string>
#include <thread>
#include <vector>

#include "pxf_tables_test.h"

using kvtest::FChar;

namespace {

// The helpers pass a name with its hidden length and return the error code. ILEN 0 takes the whole
// name without trailing blanks, and a positive ILEN takes exactly that many characters. A nonzero
// padded sets the width of the Fortran variable, so blanks can follow the name.
class Database : public kvtest::FreshPxfTables {
 protected:
  fint4 grnam(const std::string &name, fint4 ilen, fint4 h, size_t padded = 0) {
    FChar n(name, padded ? padded : name.size());
    fint4 e = -7;
    pxfgetgrnam_(n.data(), &ilen, &h, &e, n.len());
    return e;
  }
  fint4 pwnam(const std::string &name, fint4 ilen, fint4 h, size_t padded = 0) {
    FChar n(name, padded ? padded : name.size());
    fint4 e = -7;
    pxfgetpwnam_(n.data(), &ilen, &h, &e, n.len());
    return e;
  }
};

TEST_F(Database, GroupZeroByNumberAndName) {
  const struct group *gr = getgrgid(0);
  ASSERT_NE(gr, nullptr);
  // The system's entry lives in storage that a later lookup may overwrite, so the name and members
  // are copied before the routine under test runs.
  const std::string name = gr->gr_name;
  std::vector<std::string> want;
  for (char **m = gr->gr_mem; *m; ++m) want.push_back(*m);
  fint4 g = create("group"), gid = 0, e = -7;
  pxfgetgrgid_(&gid, &g, &e);
  ASSERT_EQ(e, 0);
  EXPECT_EQ(str(g, "gr_name"), name);
  EXPECT_EQ(num(g, "gr_gid"), 0);
  EXPECT_EQ(num(g, "gr_nmem"), static_cast<fint4>(want.size()));
  EXPECT_EQ(members(g), want);
  // Past the last member.
  FChar c("gr_mem"), v(8);
  // Members count from 1, so one more than the count is the first bad index; for a group without
  // members that is 1.
  fint4 past = num(g, "gr_nmem") + 1, len = 0;
  pxfestrget_(&g, c.data(), &past, v.data(), &len, &e, c.len(), v.len());
  EXPECT_EQ(e, 125);
  fint4 g2 = create("group");
  EXPECT_EQ(grnam(name, 0, g2, name.size() + 6), 0);  // trailing blanks dropped
  EXPECT_EQ(num(g2, "gr_gid"), 0);
  release(g);
  release(g2);
}

TEST_F(Database, RefillReplacesMembers) {
  // A group with members, if this machine has one, then one without.
  const struct group *with = nullptr;
  setgrent();
  // Stops at the first group that has members, or with a null pointer at the end of the database.
  while ((with = getgrent()) != nullptr && with->gr_mem[0] == nullptr) {
  }
  std::string with_name = with ? with->gr_name : "";
  endgrent();
  fint4 g = create("group");
  // Skipped where no group has members; the copied record further down covers that case on every
  // machine.
  if (!with_name.empty()) {
    ASSERT_EQ(grnam(with_name, 0, g), 0);
    EXPECT_GT(num(g, "gr_nmem"), 0);
  }
  const struct group *none = nullptr;
  setgrent();
  while ((none = getgrent()) != nullptr && none->gr_mem[0] != nullptr) {
  }
  ASSERT_NE(none, nullptr);
  fint4 gid = static_cast<fint4>(none->gr_gid);
  // Number and name are both taken before endgrent and the lookups, which may reuse the storage
  // behind none.
  const std::string none_name = none->gr_name;
  endgrent();
  fint4 e = -7;
  pxfgetgrgid_(&gid, &g, &e);
  ASSERT_EQ(e, 0);
  EXPECT_EQ(num(g, "gr_nmem"), 0);
  EXPECT_TRUE(members(g).empty());
  FChar c("gr_mem"), v(8);
  fint4 first = 1, len = 0;
  // Index 1 was valid if the earlier group had members, so refusing it shows that none of them
  // stayed behind.
  pxfestrget_(&g, c.data(), &first, v.data(), &len, &e, c.len(), v.len());
  EXPECT_EQ(e, 125);
  // The same on any machine: members given by a copy, then each lookup in turn.
  const fint4 crew = foreign_group("crew", 4242, {"ann", "bob", "cy"});
  for (int by_name = 0; by_name < 2; ++by_name) {
    FChar type("group");
    // Done in each pass, because the lookup empties the member list: both the lookup by number and
    // the one by name must start from three members.
    pxfstructcopy_(type.data(), &crew, &g, &e, type.len());
    ASSERT_EQ(e, 0);
    ASSERT_EQ(num(g, "gr_nmem"), 3);
    if (by_name) {
      EXPECT_EQ(grnam(none_name, 0, g), 0);
    } else {
      pxfgetgrgid_(&gid, &g, &e);
      EXPECT_EQ(e, 0);
    }
    EXPECT_EQ(num(g, "gr_nmem"), 0) << by_name;
    EXPECT_TRUE(members(g).empty()) << by_name;
    EXPECT_EQ(num(g, "gr_gid"), gid) << by_name;
    EXPECT_EQ(str(g, "gr_name"), none_name) << by_name;
  }
  release(crew);
  release(g);
}

TEST_F(Database, RootUserByNumberAndName) {
  fint4 p = create("passwd"), uid = 0, e = -7;
  pxfgetpwuid_(&uid, &p, &e);
  ASSERT_EQ(e, 0);
  const struct passwd *pw = getpwuid(0);
  ASSERT_NE(pw, nullptr);
  EXPECT_EQ(str(p, "pw_name"), pw->pw_name);
  EXPECT_EQ(str(p, "pw_dir"), pw->pw_dir);
  EXPECT_EQ(str(p, "pw_shell"), pw->pw_shell);
  EXPECT_EQ(num(p, "pw_uid"), 0);
  EXPECT_EQ(num(p, "pw_gid"), static_cast<fint4>(pw->pw_gid));
  const std::string name = pw->pw_name;
  fint4 q = create("passwd");
  // The variable is four characters wider than the name, and ILEN 0 has to drop those blanks.
  EXPECT_EQ(pwnam(name, 0, q, name.size() + 4), 0);
  EXPECT_EQ(num(q, "pw_uid"), 0);
  // ILEN takes that many characters: "rootXYZ" with ILEN 4 is "root".
  fint4 r = create("passwd");
  EXPECT_EQ(pwnam(name + "XYZ", static_cast<fint4>(name.size()), r), 0);
  EXPECT_EQ(str(r, "pw_name"), name);
  pxfgetpwuid_(&uid, &q, &e);  // refilling releases the previous strings
  EXPECT_EQ(e, 0);
  release(p);
  release(q);
  release(r);
}

TEST_F(Database, MissingEntriesLeaveTheRecordAndReportEnoent) {
  fint4 p = create("passwd"), g = create("group"), uid = 0, gid = 0, e = -7;
  pxfgetpwuid_(&uid, &p, &e);
  pxfgetgrgid_(&gid, &g, &e);
  const std::string user = str(p, "pw_name"), group = str(g, "gr_name");
  // The system may report a missing entry without setting errno, so ENOENT has to come from the
  // routine itself even when errno was 0.
  errno = 0;
  EXPECT_EQ(pwnam("no-such-user-kv8", 0, p), ENOENT);
  EXPECT_EQ(grnam("no-such-group-kv8", 0, g), ENOENT);
  // Taken to belong to no user or group, and small enough for a 32-bit signed integer.
  fint4 nobody_id = 2000000123;
  pxfgetpwuid_(&nobody_id, &p, &e);
  EXPECT_EQ(e, ENOENT);
  pxfgetgrgid_(&nobody_id, &g, &e);
  EXPECT_EQ(e, ENOENT);
  // A stale errno from before the call does not leak into the answer.
  errno = EBADF;
  EXPECT_EQ(pwnam("no-such-user-kv8", 0, p), ENOENT);
  // By now p has been through three failed lookups and g through two, and both must still hold the
  // first entry.
  EXPECT_EQ(str(p, "pw_name"), user);
  EXPECT_EQ(str(g, "gr_name"), group);
  release(p);
  release(g);
}

TEST_F(Database, HandleTypeAndLengthErrors) {
  fint4 g = create("group"), p = create("passwd"), zero = 0, uid = 0, e = -7;
  // The calls run in order while the table is being built, and each comma expression makes its
  // call before reading e, so every row keeps its own result. "root" has 4 characters, so an ILEN
  // of 5 is too long; with handle 0 as well the answer is 22, not 127, which shows that the length
  // is checked before the handle.
  struct Case {
    const char *what;
    fint4 got;
    fint4 want;
  } cases[] = {
      {"pwuid on group", (pxfgetpwuid_(&uid, &g, &e), e), 22},
      {"pwuid on 0", (pxfgetpwuid_(&uid, &zero, &e), e), 127},
      {"grgid on passwd", (pxfgetgrgid_(&uid, &p, &e), e), 22},
      {"grgid on 0", (pxfgetgrgid_(&uid, &zero, &e), e), 127},
      {"pwnam ilen too long, handle 0", pwnam("root", 5, 0), 22},
      {"pwnam negative ilen", pwnam("root", -1, p), 22},
      {"pwnam on group", pwnam("root", 0, g), 22},
      {"grnam on passwd", grnam("root", 0, p), 22},
      {"grnam ilen too long", grnam("root", 9, g), 22},
      {"grnam on 0", grnam("root", 0, 0), 127},
  };
  for (const Case &c : cases) EXPECT_EQ(c.got, c.want) << c.what;
  // An ILEN beyond the name makes no lookup: the record keeps what it held.
  FChar comp("pw_name"), held("held");
  fint4 four = 4;
  // Plants a value that a lookup of root would replace, so a lookup made in spite of the bad
  // length would be noticed.
  pxfstrset_(&p, comp.data(), held.data(), &four, &e, comp.len(), held.len());
  ASSERT_EQ(e, 0);
  // Cleared so that the EINVAL found afterwards must have been set by this call.
  errno = 0;
  EXPECT_EQ(pwnam("root", 5, p), 22);
  EXPECT_EQ(errno, EINVAL);
  EXPECT_EQ(str(p, "pw_name"), "held");
  release(g);
  release(p);
}

}  // namespace

// Lookups from many threads at once, each into records of its own, all give
// the entry a lone lookup gives.
TEST_F(Database, ThreadsLookingUpAtOnceGetWholeEntries) {
  fint4 pw = create("passwd"), gr = create("group"), zero = 0, e = -7;
  pxfgetpwuid_(&zero, &pw, &e);
  ASSERT_EQ(e, 0);
  pxfgetgrgid_(&zero, &gr, &e);
  ASSERT_EQ(e, 0);
  // Taken before any thread starts; the workers only read these strings, so they need no lock.
  const std::string user = str(pw, "pw_name"), dir = str(pw, "pw_dir"), group = str(gr, "gr_name");
  std::vector<std::thread> workers;
  for (int t = 0; t < 8; ++t)
    workers.emplace_back([&, t] {
      // Records belong to one thread each, so what is shared is the handle tables and the system
      // database.
      const fint4 p = create("passwd"), g = create("group");
      for (int i = 0; i < 100; ++i) {
        fint4 id = 0, err = -7;
        // Even threads look the user up by number and odd ones by name, so both routes run against
        // each other, and every round adds a group lookup.
        if (t % 2 == 0) {
          pxfgetpwuid_(&id, &p, &err);
        } else {
          fint4 ilen = 0;
          FChar n(user);
          pxfgetpwnam_(n.data(), &ilen, &p, &err, n.len());
        }
        // A failed ASSERT returns from this lambda only; the other workers carry on.
        ASSERT_EQ(err, 0);
        pxfgetgrgid_(&id, &g, &err);
        ASSERT_EQ(err, 0);
        ASSERT_EQ(str(p, "pw_name"), user);
        ASSERT_EQ(str(p, "pw_dir"), dir);
        ASSERT_EQ(str(g, "gr_name"), group);
      }
      release(p);
      release(g);
    });
  // The workers hold references to locals of this test, so all must finish before it returns.
  for (auto &w : workers) w.join();
}
