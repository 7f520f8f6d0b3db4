// SPDX-License-Identifier: MIT
// The handle tables: numbering, resolution, freeing, growth and the hooks.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "pxf_tables_test.h"

namespace {

class Handles : public kvtest::FreshPxfTables {
 protected:
  int objects[1200] = {};
  void *obj(int i) { return &objects[i]; }
};

void sub_a(fint4 *) {}
void sub_b(fint4 *) {}

TEST_F(Handles, AllocatableNumberingReusesLowestFreeSlot) {
  EXPECT_EQ(get_handle_from_alloc_address(obj(0)), 1);
  EXPECT_EQ(get_handle_from_alloc_address(obj(1)), 2);
  EXPECT_EQ(get_handle_from_alloc_address(obj(2)), 3);
  EXPECT_EQ(free_alloc_handle(1), 0);
  EXPECT_EQ(free_alloc_handle(3), 0);
  EXPECT_EQ(get_address_from_handle(1, AllocatableHandles), nullptr);
  EXPECT_EQ(get_handle_from_alloc_address(obj(3)), 1);
  EXPECT_EQ(get_handle_from_alloc_address(obj(4)), 3);
  // One address entered twice gets two handles.
  EXPECT_EQ(get_handle_from_alloc_address(obj(4)), 4);
  EXPECT_EQ(get_address_from_handle(3, AllocatableHandles), obj(4));
  EXPECT_EQ(get_address_from_handle(4, AllocatableHandles), obj(4));
  // A null address fills no slot: the same number comes out next time.
  EXPECT_EQ(get_handle_from_alloc_address(nullptr), 5);
  EXPECT_EQ(get_handle_from_alloc_address(obj(5)), 5);
}

TEST_F(Handles, SecondBlockStartsAt257AndIsLinked) {
  for (int i = 0; i < 255; ++i) ASSERT_EQ(get_handle_from_alloc_address(obj(i)), i + 1);
  EXPECT_EQ(AllocatableHandles[255], nullptr);
  EXPECT_EQ(get_handle_from_alloc_address(obj(255)), 257);
  ASSERT_NE(AllocatableHandles[255], nullptr);
  EXPECT_EQ(static_cast<void **>(AllocatableHandles[255])[0], obj(255));
  EXPECT_EQ(get_address_from_handle(257, AllocatableHandles), obj(255));
  EXPECT_EQ(get_address_from_handle(255, AllocatableHandles), obj(254));
  // A slot freed in the first block wins over the free slots of the second.
  EXPECT_EQ(free_alloc_handle(100), 0);
  EXPECT_EQ(get_handle_from_alloc_address(obj(300)), 100);
  EXPECT_EQ(get_handle_from_alloc_address(obj(301)), 258);
  // Fill block 1, then free a slot in it: it is reused before block 2 grows.
  for (int i = 0; i < 253; ++i) get_handle_from_alloc_address(obj(400 + i));
  EXPECT_EQ(get_handle_from_alloc_address(obj(700)), 513);
  EXPECT_EQ(free_alloc_handle(300), 0);
  EXPECT_EQ(get_handle_from_alloc_address(obj(701)), 300);
  EXPECT_EQ(get_handle_from_alloc_address(obj(702)), 514);
}

TEST_F(Handles, HandlesThatNameNothing) {
  get_handle_from_alloc_address(obj(0));
  for (fint4 h : {0, -1, 256, 512, 513, 2, 0x7FFFFF01, static_cast<fint4>(0x80000001u)})
    EXPECT_EQ(get_address_from_handle(h, AllocatableHandles), nullptr) << h;
  for (fint4 h = 1; h <= 15; ++h) EXPECT_EQ(get_address_from_handle(h, StaticHandles), nullptr);
  EXPECT_EQ(free_alloc_handle(1), 0);
  EXPECT_EQ(free_alloc_handle(1), 0);  // emptied again
  for (fint4 h : {0, -5, 256, 257, 0x7FFFFFFF}) EXPECT_EQ(free_alloc_handle(h), -1) << h;
}

TEST_F(Handles, StaticHandlesStartAt16AndAreStable) {
  for (int s = 0; s < 15; ++s) EXPECT_EQ(StaticHandles[s], reinterpret_cast<void *>(~uintptr_t(0)));
  void *a = reinterpret_cast<void *>(&sub_a);
  void *b = reinterpret_cast<void *>(&sub_b);
  EXPECT_EQ(get_handle_from_static_address(a), 16);
  EXPECT_EQ(get_handle_from_static_address(a), 16);
  EXPECT_EQ(get_handle_from_static_address(b), 17);
  EXPECT_EQ(get_address_from_handle(16, StaticHandles), a);
  // The same number in the other table is unrelated.
  EXPECT_EQ(get_address_from_handle(16, AllocatableHandles), nullptr);
  // 240 fit the first block; the next goes to block 1, slot 0.
  for (int i = 2; i < 240; ++i) get_handle_from_static_address(obj(i));
  EXPECT_EQ(get_handle_from_static_address(obj(900)), 257);
  EXPECT_EQ(get_handle_from_static_address(obj(900)), 257);
  EXPECT_EQ(get_address_from_handle(257, StaticHandles), obj(900));
  EXPECT_EQ(get_handle_from_static_address(a), 16);
}

TEST_F(Handles, TearDownKeepsFirstBlocksAndInitStartsAfresh) {
  for (int i = 0; i < 300; ++i) get_handle_from_alloc_address(obj(i));
  get_handle_from_static_address(obj(0));
  __zelqo_posixlib_______do_term();
  EXPECT_EQ(AllocatableHandles[255], nullptr);
  EXPECT_EQ(get_address_from_handle(10, AllocatableHandles), obj(9));
  EXPECT_EQ(get_address_from_handle(257, AllocatableHandles), nullptr);
  // The first block is still full, so the next handle opens a new block 1.
  EXPECT_EQ(get_handle_from_alloc_address(obj(1000)), 257);
  __zelqo_posixlib_______do_init();
  EXPECT_EQ(get_handle_from_alloc_address(obj(0)), 1);
  EXPECT_EQ(get_handle_from_static_address(obj(1)), 16);
}

TEST_F(Handles, ChainOfForeignTableIsWalked) {
  // A table other than ours is resolved by following its link slots.
  void *first[256] = {};
  void *second[256] = {};
  first[255] = second;
  second[4] = obj(7);
  EXPECT_EQ(get_address_from_handle(256 + 5, first), obj(7));
  EXPECT_EQ(get_address_from_handle(512 + 5, first), nullptr);
}

TEST_F(Handles, ManyLiveHandlesKeepExactNumbering) {
  // Free a scattered set among 100000 live handles; re-issuing returns them lowest first.
  const int n = 100000;
  std::vector<fint4> issued;
  for (int i = 0; i < n; ++i) issued.push_back(get_handle_from_alloc_address(obj(i % 1200)));
  EXPECT_EQ(issued.back(), (n - 1) / 255 * 256 + (n - 1) % 255 + 1);
  const std::vector<fint4> freed = {70001, 3, 25601, 99999 / 255 * 256 + 1, 1000};
  for (fint4 h : freed) ASSERT_EQ(free_alloc_handle(h), 0);
  for (fint4 want : {3, 1000, 25601, 70001, 99999 / 255 * 256 + 1})
    EXPECT_EQ(get_handle_from_alloc_address(obj(1)), want);
  EXPECT_EQ(get_handle_from_alloc_address(obj(1)), issued.back() + 1);
}

}  // namespace

// Threads issuing, resolving and freeing their own entries at once: no handle
// goes to two live entries, each resolves to its own address, and afterwards
// the table is empty again (numbering restarts at 1).
TEST_F(Handles, ThreadsIssueResolveAndFreeTheirOwn) {
  constexpr int kThreads = 8, kLive = 300, kRounds = 30;
  static int owners[kThreads][kLive];
  std::vector<std::thread> workers;
  std::atomic<int> wrong{0};
  for (int t = 0; t < kThreads; ++t)
    workers.emplace_back([t, &wrong] {
      fint4 hs[kLive];
      for (int r = 0; r < kRounds; ++r) {
        for (int i = 0; i < kLive; ++i) hs[i] = get_handle_from_alloc_address(&owners[t][i]);
        for (int i = 0; i < kLive; ++i)
          if (hs[i] <= 0 || get_address_from_handle(hs[i], AllocatableHandles) != &owners[t][i])
            ++wrong;
        for (int i = 0; i < kLive; ++i)
          if (free_alloc_handle(hs[i]) != 0) ++wrong;
      }
    });
  for (auto &w : workers) w.join();
  EXPECT_EQ(wrong.load(), 0);
  EXPECT_EQ(get_handle_from_alloc_address(obj(0)), 1);
  EXPECT_EQ(get_handle_from_alloc_address(obj(1)), 2);
}

// A procedure asked for from many threads at once still has one static handle.
TEST_F(Handles, ThreadsShareOneStaticHandlePerProcedure) {
  std::vector<std::thread> workers;
  fint4 got[8][2] = {};
  for (int t = 0; t < 8; ++t)
    workers.emplace_back([t, &got] {
      got[t][0] = get_handle_from_static_address(reinterpret_cast<void *>(&sub_a));
      got[t][1] = get_handle_from_static_address(reinterpret_cast<void *>(&sub_b));
    });
  for (auto &w : workers) w.join();
  for (auto &g : got) {
    EXPECT_EQ(g[0], got[0][0]);
    EXPECT_EQ(g[1], got[0][1]);
  }
  EXPECT_NE(got[0][0], got[0][1]);
}

// Records made and freed by threads at once, each holding up to three: every
// live record keeps its own handle, including the ones freed by a thread
// other than their maker, and afterwards the main thread gets the lowest free
// handles.  Forty threads' worth of leased lines is more than the first block
// holds, so lines of ended threads are taken back on the way.
TEST_F(Handles, RecordsFromThreadsAtOnceKeepTheirHandles) {
  constexpr int kRounds = 10, kThreads = 4, kCycles = 3000;
  std::atomic<int> wrong{0};
  std::atomic<fint4> passed{0};  // a record one thread made and another frees
  for (int round = 0; round < kRounds; ++round) {
    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; ++t)
      workers.emplace_back([t, &wrong, &passed] {
        fint4 h[3] = {0, 0, 0};
        for (fint4 i = 0; i < kCycles; ++i) {
          const fint4 mark = t * kCycles + i;
          fint4 e = 0, v = 0;
          for (fint4 k = 0; k <= i % 3; ++k) {
            pxfstructcreate_("stat", &h[k], &e, 4);
            fint4 m = mark + k * 100000;
            pxfintset_(&h[k], "st_uid", &m, &e, 6);
          }
          for (fint4 k = 0; k <= i % 3; ++k) {
            pxfintget_(&h[k], "st_uid", &v, &e, 6);
            if (e != 0 || v != mark + k * 100000) ++wrong;
          }
          if (i % 97 == 0) h[0] = passed.exchange(h[0]);
          for (fint4 k = 0; k <= i % 3; ++k) {
            if (h[k] == 0) continue;
            pxfstructfree_(&h[k], &e);
            if (e != 0) ++wrong;
          }
        }
      });
    for (auto &w : workers) w.join();
  }
  fint4 last = passed.exchange(0), e = 0;
  if (last != 0) pxfstructfree_(&last, &e);
  EXPECT_EQ(wrong.load(), 0);
  // The lines the threads leased lie in the first block: every slot of it is
  // issued in order before the second block starts.
  std::vector<fint4> hs;
  for (int i = 0; i < 300; ++i) hs.push_back(create("stat"));
  for (int i = 0; i < 300; ++i) ASSERT_EQ(hs[i], i / 255 * 256 + i % 255 + 1);
  release(hs[40]);
  release(hs[100]);
  EXPECT_EQ(get_handle_from_alloc_address(obj(0)), 41);
  EXPECT_EQ(create("tms"), 101);
  EXPECT_EQ(create("tms"), 302);
  EXPECT_EQ(free_alloc_handle(41), 0);
  for (fint4 h : hs)
    if (h != 41) release(h);
  release(302);
}

// A thread that issues handles on its own, begun a while after the last
// thread stopped, gets the lowest free handle from its first one on; one that
// was issuing at the same time as another gets it again within 128 issues of
// the other's stopping.
TEST_F(Handles, ThreadAloneGetsTheLowestFreeHandle) {
  std::this_thread::sleep_for(std::chrono::milliseconds(5));
  std::vector<fint4> got;
  std::thread([&got] {
    fint4 h[3], e = 0;
    for (fint4 &x : h) {
      pxfstructcreate_("stat", &x, &e, 4);
      got.push_back(x);
    }
    pxfstructfree_(&h[1], &e);
    pxfstructcreate_("stat", &h[1], &e, 4);
    got.push_back(h[1]);
    for (fint4 &x : h) pxfstructfree_(&x, &e);
  }).join();
  EXPECT_EQ(got, (std::vector<fint4>{1, 2, 3, 2}));

  std::atomic<bool> stop{false}, busy{false};
  std::vector<fint4> after;
  std::thread other([&] {
    while (!stop.load()) {
      fint4 h = 0, e = 0;
      pxfstructcreate_("stat", &h, &e, 4);
      busy = true;
      pxfstructfree_(&h, &e);
    }
  });
  std::thread alone([&] {
    fint4 h = 0, e = 0;
    for (int i = 0; i < 20000 || !busy.load(); ++i) {
      pxfstructcreate_("stat", &h, &e, 4);
      pxfstructfree_(&h, &e);
    }
    stop = true;
    other.join();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    for (int i = 0; i < 200; ++i) {
      pxfstructcreate_("stat", &h, &e, 4);
      after.push_back(h);
      pxfstructfree_(&h, &e);
    }
  });
  alone.join();
  size_t first_lowest = 0;
  while (first_lowest < after.size() && after[first_lowest] != 1) ++first_lowest;
  EXPECT_LE(first_lowest, 128u);
  for (size_t i = first_lowest; i < after.size(); ++i) EXPECT_EQ(after[i], 1) << i;
}
