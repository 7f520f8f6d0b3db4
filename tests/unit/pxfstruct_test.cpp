// SPDX-License-Identifier: MIT
// Structure records: create, copy, free, and procedure handles.
#include <errno.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <atomic>
#include <thread>
#include <vector>

#include "pxf_tables_test.h"

using kvtest::FChar;

namespace {

// Checks the record routines through their Fortran-style calls, where arguments go by address and
// hidden character lengths follow by value. A handle is a number in a shared table; routines look
// it up, check what it names, then report through ierror and, for some failures, errno. The two
// helpers wrap string setting and copying, so tests read as steps: create, fill, copy, change or
// free the source, then read the copy. Tests that expect handle 1 need a table with no live
// records at their start. Later tests cover procedure handles and two threads freeing one record.
class Records : public kvtest::FreshPxfTables {
 protected:
  // ASSERT_EQ returns from this helper alone, so after a failed set the calling test still runs
  // on.
  void set_str(fint4 h, const std::string &comp, const std::string &value) {
    FChar c(comp), v(value);
    fint4 len = static_cast<fint4>(v.len()), e = -7;
    pxfstrset_(&h, c.data(), v.data(), &len, &e, c.len(), v.len());
    ASSERT_EQ(e, 0) << comp;
  }
  void copy(const std::string &name, fint4 from, fint4 to, fint4 want) {
    FChar n(name);
    // The -7 is a sentinel: a routine that returns without writing ierror fails the comparison
    // with want.
    fint4 e = -7;
    pxfstructcopy_(n.data(), &from, &to, &e, n.len());
    EXPECT_EQ(e, want) << name;
  }
};

// Holds the argument of the last call to twice. A test sets it to 0 first to show that a rejected
// handle calls nothing.
int g_called_with = 0;
// Saves the incoming value before doubling it in place, so a call with 5 leaves 5 in g_called_with
// and 10 in the caller's variable.
void twice(fint4 *v) {
  g_called_with = *v;
  *v *= 2;
}

// The whole first word must match: "term" and "statx" fail as a shorter and a longer form of a
// known name, while text after a blank is ignored. A leading blank makes the first word empty,
// which gives 126.
TEST_F(Records, CreateMatchesFirstWordIgnoringCase) {
  struct Case {
    const char *name;
    fint4 ierror;
  } cases[] = {
      {"stat", 0},  {"Termios", 0}, {"PASSWD   trailing words", 0}, {"term", 126},
      {" stat", 126}, {"", 126},    {"statx", 126},                 {"sigset", 0},
      {"TMS", 0},     {"tm", 126},   {"SigAction", 0},               {"sigactions", 126},
  };
  for (const Case &c : cases) {
    FChar n(c.name);
    fint4 h = -7, e = -7;
    pxfstructcreate_(n.data(), &h, &e, n.len());
    EXPECT_EQ(e, c.ierror) << c.name;
    if (c.ierror != 0) {
      EXPECT_EQ(h, -7) << "handle written for " << c.name;
    }
  }
  // A name cut by its hidden length: "statistics" seen through length 4 is "stat".
  fint4 h = 0, e = -7;
  pxfstructcreate_("statistics", &h, &e, 4);
  EXPECT_EQ(e, 0);
  // A new record carries its type code and nothing else.
  h = create("Termios");
  // Reads the raw record behind the handle: its first 32-bit word is the type code, 9 for termios.
  const void *rec = get_address_from_handle(h, AllocatableHandles);
  ASSERT_NE(rec, nullptr);
  EXPECT_EQ(*static_cast<const int32_t *>(rec), 9);
  for (const char *flag : {"c_iflag", "c_oflag", "c_cflag", "c_lflag"}) EXPECT_EQ(num(h, flag), 0);
  FChar cc("c_cc");
  fint4 chars[32], n = 32;
  // Filled with -1 beforehand, so the zeros checked below must have been written by the getter.
  for (fint4 &ch : chars) ch = -1;
  pxfaintget_(&h, cc.data(), chars, &n, &e, cc.len());
  EXPECT_EQ(e, 0);
  for (fint4 ch : chars) EXPECT_EQ(ch, 0);
}

TEST_F(Records, FirstRecordIsHandleOneAndFreeZeroesTheVariable) {
  fint4 h = create("termios");
  EXPECT_EQ(h, 1);
  EXPECT_EQ(num(h, "c_lflag"), 0);
  // Keeps the number after the free has zeroed h. Freeing through this stale copy must fail with
  // 127 and leave old at 1.
  fint4 old = h, e = -7;
  pxfstructfree_(&h, &e);
  EXPECT_EQ(e, 0);
  EXPECT_EQ(h, 0);
  errno = 0;
  pxfstructfree_(&old, &e);
  EXPECT_EQ(e, 127);
  EXPECT_EQ(errno, EINVAL);
  EXPECT_EQ(old, 1);
  EXPECT_EQ(create("dirent"), 1);  // the number is issued again
}

TEST_F(Records, CopyChecksHandlesTypesAndName) {
  fint4 st1 = create("stat"), st2 = create("stat"), tms = create("tms");
  errno = 0;
  // The name fits the source, but the target is of another type. That gives 22, the value errno
  // holds as EINVAL.
  copy("stat", st1, tms, 22);
  EXPECT_EQ(errno, EINVAL);
  errno = 0;
  // Both records are stat, so the name alone is at fault: 126, with errno left at 0.
  copy("tms", st1, st2, 126);
  EXPECT_EQ(errno, 0);
  copy("stat", st1, 99, 127);
  copy("stat", 0, st2, 127);
  FChar c("st_size");
  // Larger than 2147483647, so a copy that passed st_size through 32 bits would not give it back.
  fint8 size = 3000000000LL;
  fint4 e = -7;
  pxfint8set_(&st1, c.data(), &size, &e, c.len());
  copy("STAT", st1, st2, 0);
  fint8 got = 0;
  pxfint8get_(&st2, c.data(), &got, &e, c.len());
  EXPECT_EQ(got, size);
  copy("stat", st2, st2, 0);  // onto itself
  pxfint8get_(&st2, c.data(), &got, &e, c.len());
  EXPECT_EQ(got, size);
}

// The source is changed and then freed before the copy is read, so a copy that shared string
// pointers would show "mallory" or read released memory.
TEST_F(Records, PasswdCopyIsDeep) {
  fint4 a = create("passwd"), b = create("passwd");
  set_str(a, "pw_name", "alice");
  set_str(a, "pw_dir", "/home/alice");
  set_str(b, "pw_shell", "/bin/old");  // replaced by a's null shell
  copy("passwd", a, b, 0);
  set_str(a, "pw_name", "mallory");
  release(a);
  EXPECT_EQ(str(b, "pw_name"), "alice");
  EXPECT_EQ(str(b, "pw_dir"), "/home/alice");
  EXPECT_EQ(str(b, "pw_shell"), "");
  release(b);
}

TEST_F(Records, GroupCopyIsDeep) {
  fint4 src = create("group"), dst = create("group"), dst2 = create("group");
  fint4 gid = 0, e = -7;
  // Fills src from the system's entry for group 0, which the test machine must have.
  pxfgetgrgid_(&gid, &src, &e);
  ASSERT_EQ(e, 0);
  // The member count, like the name below, is saved while src is live, because src is released
  // before the comparison.
  const fint4 nmem = num(src, "gr_nmem");
  copy("group", src, dst, 0);
  copy("group", src, dst2, 0);
  copy("group", dst2, dst, 0);  // replaces dst's members with equal copies, no leak
  const std::string name = str(src, "gr_name");
  release(src);
  EXPECT_EQ(str(dst, "gr_name"), name);
  EXPECT_EQ(num(dst, "gr_gid"), 0);
  EXPECT_EQ(num(dst, "gr_nmem"), nmem);
  release(dst);
  release(dst2);
}

TEST_F(Records, GroupCopyKeepsItsOwnMembers) {
  const fint4 src = foreign_group("crew", 4242, {"ann", "bob", "cy"});
  const fint4 dst = create("group");
  copy("group", src, dst, 0);
  EXPECT_EQ(num(dst, "gr_nmem"), 3);
  // Change the source's name and members, then free it.
  set_str(src, "gr_name", "other");
  auto *g = static_cast<ForeignGroup *>(get_address_from_handle(src, AllocatableHandles));
  ASSERT_NE(g, nullptr);
  // Overwrites the characters in place and keeps the pointers, so a copy that shared the strings
  // would read "xxx" for "ann".
  for (int i = 0; i < g->gr_nmem; ++i) memset(g->gr_mem[i], 'x', strlen(g->gr_mem[i]));
  release(src);
  EXPECT_EQ(str(dst, "gr_name"), "crew");
  EXPECT_EQ(num(dst, "gr_gid"), 4242);
  EXPECT_EQ(num(dst, "gr_nmem"), 3);
  EXPECT_EQ(members(dst), (std::vector<std::string>{"ann", "bob", "cy"}));
  release(dst);
}

// sa_mask holds the handle number of a sigset record. The copy takes over that number, so both
// records name the same set.
TEST_F(Records, SigactionCopySharesItsMask) {
  fint4 set = create("sigset"), a = create("sigaction"), b = create("sigaction");
  FChar c("sa_mask");
  fint4 e = -7;
  pxfintset_(&a, c.data(), &set, &e, c.len());
  copy("sigaction", a, b, 0);
  EXPECT_EQ(num(b, "sa_mask"), set);
}

TEST_F(Records, ForeignEntriesAreTakenByTheirTypeCode) {
  // Other compiled code may enter an object of its own; its first word decides.
  struct {
    int32_t type = 7;
    int64_t actime = 42, modtime = 0;
  } utim;
  // utim lives on the stack, so its entry is taken out of the table again before the object goes
  // out of scope.
  fint4 h = get_handle_from_alloc_address(&utim);
  EXPECT_EQ(num(h, "actime"), 42);
  free_alloc_handle(h);
}

// Directory streams and records draw handles from one number space, so each record routine here
// must refuse a stream's handle with 127.
TEST_F(Records, DirectoryStreamIsNeverARecord) {
  FChar dir("/");
  fint4 ilen = 0, jdir = 0, e = -7;
  pxfopendir_(dir.data(), &ilen, &jdir, &e, dir.len());
  ASSERT_EQ(e, 0);
  fint4 st = create("stat");
  FChar mode("st_mode"), mem("gr_mem"), text(16), name("stat");
  fint4 v = 0, one = 1, id = 0;
  struct Case {
    const char *what;
    std::function<void()> call;
  } cases[] = {
      {"intget", [&] { pxfintget_(&jdir, mode.data(), &v, &e, mode.len()); }},
      {"estrget", [&] { pxfestrget_(&jdir, mem.data(), &one, text.data(), &ilen, &e, mem.len(),
                                    text.len()); }},
      {"copy from", [&] { pxfstructcopy_(name.data(), &jdir, &st, &e, name.len()); }},
      {"copy to", [&] { pxfstructcopy_(name.data(), &st, &jdir, &e, name.len()); }},
      {"grgid", [&] { pxfgetgrgid_(&id, &jdir, &e); }},
      {"pwuid", [&] { pxfgetpwuid_(&id, &jdir, &e); }},
      {"free", [&] {
         // Works on a copy, since a successful free would zero the variable and lose the handle
         // needed to close the stream.
         fint4 h = jdir;
         pxfstructfree_(&h, &e);
         EXPECT_EQ(h, jdir);
       }},
  };
  for (const Case &c : cases) {
    e = -7;
    errno = 0;
    c.call();
    EXPECT_EQ(e, 127) << c.what;
    EXPECT_EQ(errno, EINVAL) << c.what;
  }
  // The stream is still open and named by its handle.
  pxfclosedir_(&jdir, &e);
  EXPECT_EQ(e, 0);
  release(st);
}

TEST_F(Records, ProcedureHandles) {
  fint4 h1 = 0, h2 = 0, e = -7;
  pxfgetsubhandle_(twice, &h1, &e);
  EXPECT_EQ(e, 0);
  // Procedure handles start no lower than 16, and asking again for the same procedure gives the
  // same number.
  EXPECT_GE(h1, 16);
  pxfgetsubhandle_(twice, &h2, &e);
  EXPECT_EQ(h2, h1);
  fint4 v = 5;
  pxfcallsubhandle_(&h1, &v, &e);
  EXPECT_EQ(e, 0);
  EXPECT_EQ(g_called_with, 5);
  EXPECT_EQ(v, 10);
  // 0, 3 and 15 lie below the first procedure handle, and h1 + 1 has not been issued.
  for (fint4 bad : {0, 3, 15, h1 + 1}) {
    g_called_with = 0;
    errno = 0;
    pxfcallsubhandle_(&bad, &v, &e);
    EXPECT_EQ(e, 127) << bad;
    EXPECT_EQ(errno, EINVAL);
    EXPECT_EQ(g_called_with, 0);
  }
}

}  // namespace

// Two threads freeing one record at once: the record is released once, one
// caller succeeds and the other is told the handle names nothing.
TEST_F(Records, RacingFreesOfOneRecordReleaseItOnce) {
  // Rounds alternate between a stat record and a group record, which has members of its own to
  // release.
  for (int round = 0; round < 500; ++round) {
    const fint4 h = create(round % 2 != 0 ? "group" : "stat");
    fint4 e[2] = {-7, -7};
    std::atomic<bool> go{false};
    std::thread a([h, &e, &go] {
      // Each thread frees through its own variable, because a successful free writes 0 to it.
      fint4 v = h;
      // Both threads spin here until go is set, so that the two frees overlap as closely as
      // possible.
      while (!go.load()) {
      }
      pxfstructfree_(&v, &e[0]);
    });
    std::thread b([h, &e, &go] {
      fint4 v = h;
      while (!go.load()) {
      }
      pxfstructfree_(&v, &e[1]);
    });
    go = true;
    a.join();
    b.join();
    ASSERT_TRUE((e[0] == 0 && e[1] == 127) || (e[0] == 127 && e[1] == 0)) << e[0] << " " << e[1];
  }
  // Getting number 1 again shows that the last round left its slot free.
  EXPECT_EQ(create("stat"), 1);
}

// The same race on records a thread made while another thread was at work
// (such records live in the maker's leased line and leave it without the
// lock).  The other thread stands still during each race, so that it cannot
// be handed the freed handle itself.
TEST_F(Records, RacingFreesOfLeasedRecordsReleaseThemOnce) {
  std::atomic<bool> stop{false}, hold{false}, held{false};
  std::thread busy([&] {
    while (!stop.load()) {
      if (hold.load()) {
        held = true;
        while (hold.load()) {
        }
        held = false;
        continue;
      }
      fint4 h = 0, e = 0;
      pxfstructcreate_("tms", &h, &e, 3);
      pxfstructfree_(&h, &e);
    }
  });
  int bad = 0;
  std::thread maker([&] {
    for (int round = 0; round < 300; ++round) {
      fint4 h = 0, e = 0;
      pxfstructcreate_(round % 2 != 0 ? "group" : "stat", &h, &e, round % 2 != 0 ? 5 : 4);
      if (e != 0) ++bad;
      hold = true;
      while (!held.load()) {
      }
      fint4 got[2] = {-7, -7};
      std::atomic<bool> go{false};
      auto race = [h, &go](fint4 *out) {
        fint4 v = h;
        while (!go.load()) {
        }
        pxfstructfree_(&v, out);
      };
      std::thread a(race, &got[0]), b(race, &got[1]);
      go = true;
      a.join();
      b.join();
      hold = false;
      while (held.load()) {
      }
      if (!((got[0] == 0 && got[1] == 127) || (got[0] == 127 && got[1] == 0))) ++bad;
    }
  });
  maker.join();
  stop = true;
  busy.join();
  EXPECT_EQ(bad, 0);
  EXPECT_EQ(create("stat"), 1);
}
