// SPDX-License-Identifier: MIT
// Handle tables at 10^3..10^6 live entries, alone and from several threads at
// once, and named-constant lookup.
#include <benchmark/benchmark.h>
#include <kavmor.h>
#include <stdlib.h>
#include <string.h>
#include <strings.h>

#include <random>
#include <string>
#include <vector>

#include "pxfconst_names.h"

namespace {

// ---- the plain chain of blocks, scanned from the first block: the base ----
struct Chain {
  // Each block holds 256 pointers: slots 0 to 254 are entries and slot 255 links to the next
  // block. calloc makes them null, which marks a free entry and the end of the chain.
  void **first = static_cast<void **>(calloc(256, sizeof(void *)));
  ~Chain() {
    for (void **b = first; b != nullptr;) {
      void **next = static_cast<void **>(b[255]);
      free(b);
      b = next;
    }
  }
  // Takes the lowest free slot, walking from the first block every time, so the cost grows with
  // the number of live entries before the hole. The handle is block * 256 + slot + 1: slot 0 of
  // block 0 gives 1, slot 0 of block 1 gives 257. p must not be null, or its slot would still look
  // free.
  fint4 issue(void *p) {
    void **b = first;
    for (fint4 index = 0;; ++index) {
      for (int s = 0; s < 255; ++s)
        if (b[s] == nullptr) {
          b[s] = p;
          return index * 256 + s + 1;
        }
      if (b[255] == nullptr) {
        // Every block is full, so a new one is linked at the end and its first slot is used at
        // once.
        void **n = static_cast<void **>(calloc(256, sizeof(void *)));
        n[0] = p;
        b[255] = n;
        return (index + 1) * 256 + 1;
      }
      b = static_cast<void **>(b[255]);
    }
  }
  // Follows h / 256 links and returns null when the chain ends sooner, which resolve() and
  // release() both check.
  void **block(fint4 h) {
    void **b = first;
    for (fint4 n = h / 256; n > 0 && b != nullptr; --n) b = static_cast<void **>(b[255]);
    return b;
  }
  void *resolve(fint4 h) {
    void **b = block(h);
    // The low byte is the slot plus one, so h must be a handle that issue() could have returned,
    // with a low byte from 1 to 255.
    return b != nullptr ? b[(h & 0xFF) - 1] : nullptr;
  }
  void release(fint4 h) {
    if (void **b = block(h)) b[(h & 0xFF) - 1] = nullptr;
  }
  // Fills the chain with n entries in issue order without rescanning it each time.
  void fill(int64_t n, void *p) {
    // Meant for a new chain: links are overwritten without a look at what they held. Entry 255 is
    // the first to need a second block, and the numbering matches what n calls of issue() would
    // give.
    void **b = first;
    for (int64_t i = 0; i < n; ++i) {
      if (i > 0 && i % 255 == 0) {
        b[255] = calloc(256, sizeof(void *));
        b = static_cast<void **>(b[255]);
      }
      b[i % 255] = p;
    }
  }
};

// Only its address matters: every handle in these benchmarks stands for this one object.
int g_object;

// Termination comes before initialisation, so the numbering that the benchmarks expect does not
// depend on what an earlier one issued. They call this before filling the tables and again when
// done.
void fresh_tables() {
  __zelqo_posixlib_______do_term();
  __zelqo_posixlib_______do_init();
}

// Live handles 1..n-ish; one in the middle is freed so issuing has a hole to find.
template <class Issue, class Free>
fint4 populate(int64_t n, Issue issue, Free release) {
  // Remembers the handle issued at position n / 2 and passes it to release after the filling. For
  // n = 1000 that is entry 500, which is slot 245 of block 1, so handle 256 + 245 + 1 = 502. A
  // release that does nothing leaves all n entries live.
  fint4 mid = 0;
  for (int64_t i = 0; i < n; ++i) {
    const fint4 h = issue(&g_object);
    if (i == n / 2) mid = h;
  }
  release(mid);
  return mid;
}

std::vector<fint4> random_live(int64_t n) {
  std::vector<fint4> hs;
  // The fixed seed gives the base and the library the same sequence of handles for the same n.
  std::mt19937 gen(42);
  for (int i = 0; i < 4096; ++i) {
    const int64_t k = static_cast<int64_t>(gen() % static_cast<uint32_t>(n));
    // Turns entry number k into its handle, skipping the link slot of each block: 254 becomes 255,
    // and 255 becomes 257.
    hs.push_back(static_cast<fint4>(k / 255 * 256 + k % 255 + 1));
  }
  return hs;
}

template <int64_t N>
void BM_issue_kavmor(benchmark::State &state) {
  fresh_tables();
  const fint4 mid = populate(
      N, [](void *p) { return get_handle_from_alloc_address(p); },
      [](fint4 h) { free_alloc_handle(h); });
  for (auto _ : state) {
    const fint4 h = get_handle_from_alloc_address(&g_object);
    // The middle entry is the only hole, so it must be handed out again. Freeing it afterwards
    // restores the same state for the next iteration; another number would mean the two sides no
    // longer do the same search.
    if (h != mid) state.SkipWithError("numbering changed");
    free_alloc_handle(h);
  }
  fresh_tables();
}

template <int64_t N>
void BM_issue_base(benchmark::State &state) {
  Chain c;
  c.fill(N, &g_object);
  const int64_t k = N / 2;
  // The handle of entry N / 2, by the same formula as in random_live(); populate() frees that
  // position on the library side.
  const fint4 mid = static_cast<fint4>(k / 255 * 256 + k % 255 + 1);
  c.release(mid);
  for (auto _ : state) {
    const fint4 h = c.issue(&g_object);
    if (h != mid) state.SkipWithError("numbering changed");
    c.release(h);
  }
}

template <int64_t N>
void BM_resolve_kavmor(benchmark::State &state) {
  fresh_tables();
  populate(
      N, [](void *p) { return get_handle_from_alloc_address(p); }, [](fint4) {});
  // Nothing was freed above, so each handle drawn here is live.
  const std::vector<fint4> hs = random_live(N);
  size_t i = 0;
  for (auto _ : state) {
    // The list has 4096 handles, a power of two, so the mask wraps the index without a division.
    benchmark::DoNotOptimize(get_address_from_handle(hs[i++ & 4095], AllocatableHandles));
  }
  fresh_tables();
}

template <int64_t N>
void BM_resolve_base(benchmark::State &state) {
  Chain c;
  c.fill(N, &g_object);
  const std::vector<fint4> hs = random_live(N);
  size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(c.resolve(hs[i++ & 4095]));
}

// A record's whole life at that many live records: create, one accessor, free.
template <int64_t N>
void BM_record_kavmor(benchmark::State &state) {
  fresh_tables();
  populate(
      N, [](void *p) { return get_handle_from_alloc_address(p); },
      [](fint4 h) { free_alloc_handle(h); });
  for (auto _ : state) {
    fint4 h = 0, e = 0, v = 0;
    // The trailing 4 and 7 in these calls are the lengths of "stat" and "st_mode", passed by value
    // after the other arguments as for Fortran CHARACTER arguments.
    pxfstructcreate_("stat", &h, &e, 4);
    pxfintget_(&h, "st_mode", &v, &e, 7);
    pxfstructfree_(&h, &e);
    benchmark::DoNotOptimize(v);
  }
  fresh_tables();
}

// Pairs named handles/<operation>_1eN/{base,kavmor}, one per count of live entries.
#define KV_SIZE(fn, topic, side, n, tag) \
  BENCHMARK_TEMPLATE(fn, n)->Name("handles/" topic "_" tag "/" side)
// Adjacent literals join into one name, such as handles/issue_free_1e3/base. The last row has no
// semicolon, because the line that uses the macro supplies it.
#define KV_SIZES(fn, topic, side)            \
  KV_SIZE(fn, topic, side, 1000, "1e3");     \
  KV_SIZE(fn, topic, side, 10000, "1e4");    \
  KV_SIZE(fn, topic, side, 100000, "1e5");   \
  KV_SIZE(fn, topic, side, 1000000, "1e6")
KV_SIZES(BM_issue_base, "issue_free", "base");
KV_SIZES(BM_issue_kavmor, "issue_free", "kavmor");
KV_SIZES(BM_resolve_base, "resolve", "base");
KV_SIZES(BM_resolve_kavmor, "resolve", "kavmor");
KV_SIZES(BM_record_kavmor, "record_life", "kavmor");

// ---- from several threads at once (compare items_per_second of threads:1 and threads:8) ----

// Every thread resolves its own random live handles among 10^6.
void BM_resolve_threads_kavmor(benchmark::State &state) {
  // Shared by all threads but filled by thread 0 alone. Google Benchmark holds the threads at the
  // start of the timed loop until all have arrived, so none reads the list before it is complete.
  static std::vector<fint4> hs;
  if (state.thread_index() == 0) {
    fresh_tables();
    populate(
        1000000, [](void *p) { return get_handle_from_alloc_address(p); }, [](fint4) {});
    hs = random_live(1000000);
  }
  // Starting points lie 512 apart, so eight threads spread over the whole list of 4096: thread 7
  // begins at 3584.
  size_t i = static_cast<size_t>(state.thread_index()) * 512;
  for (auto _ : state)
    benchmark::DoNotOptimize(get_address_from_handle(hs[i++ & 4095], AllocatableHandles));
  state.SetItemsProcessed(state.iterations());
  // No thread leaves the timed loop before all have finished, so the tables are not reset under a
  // thread that still uses them.
  if (state.thread_index() == 0) fresh_tables();
}

// Every thread issues and frees its own handles among 10^3 live ones.
void BM_issue_free_threads_kavmor(benchmark::State &state) {
  if (state.thread_index() == 0) {
    fresh_tables();
    populate(
        1000, [](void *p) { return get_handle_from_alloc_address(p); },
        [](fint4 h) { free_alloc_handle(h); });
  }
  for (auto _ : state) {
    const fint4 h = get_handle_from_alloc_address(&g_object);
    // The number itself is not compared here, unlike in the single-threaded run: another thread
    // may hold the hole at that moment, so any nonzero handle is right.
    if (h == 0 || free_alloc_handle(h) != 0) state.SkipWithError("issue or free failed");
  }
  state.SetItemsProcessed(state.iterations());
  if (state.thread_index() == 0) fresh_tables();
}

// A record's whole life from every thread: create, one accessor, free.
void BM_record_threads_kavmor(benchmark::State &state) {
  if (state.thread_index() == 0) fresh_tables();
  for (auto _ : state) {
    fint4 h = 0, e = 0, v = 0;
    pxfstructcreate_("stat", &h, &e, 4);
    pxfintget_(&h, "st_mode", &v, &e, 7);
    pxfstructfree_(&h, &e);
    // Reads the status left by the last call, the free.
    if (e != 0) state.SkipWithError("record life failed");
  }
  state.SetItemsProcessed(state.iterations());
  if (state.thread_index() == 0) fresh_tables();
}

// Wall-clock time is used because the rates of one and eight threads are only comparable against
// elapsed time.
BENCHMARK(BM_resolve_threads_kavmor)
    ->Name("handles/resolve_threads_1e6/kavmor")
    ->Threads(1)
    ->Threads(8)
    ->UseRealTime();
BENCHMARK(BM_issue_free_threads_kavmor)
    ->Name("handles/issue_free_threads_1e3/kavmor")
    ->Threads(1)
    ->Threads(8)
    ->UseRealTime();
BENCHMARK(BM_record_threads_kavmor)
    ->Name("handles/record_life_threads/kavmor")
    ->Threads(1)
    ->Threads(8)
    ->UseRealTime();

// ---- named constants ----
using kvtest::kPxfConstNames;
constexpr int kCount = sizeof kPxfConstNames / sizeof kPxfConstNames[0];

// The names as a program would pass them: lower case, in CHARACTER(32) variables.
std::vector<std::string> padded_names() {
  std::vector<std::string> out;
  for (const char *n : kPxfConstNames) {
    std::string s(n);
    for (char &c : s) c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
    // Blanks fill the name up to 32 characters; a longer one would be cut.
    s.resize(32, ' ');
    out.push_back(s);
  }
  return out;
}

// A scan in table order with a case-insensitive comparison per row.
fint4 scan_lookup(const char *chars, size_t len) {
  // The word ends at the first blank or at len, whichever comes first. len may be at most 32,
  // which leaves room for the NUL in word.
  size_t n = 0;
  while (n < len && chars[n] != ' ') ++n;
  char word[33];
  memcpy(word, chars, n);
  word[n] = '\0';
  for (int i = 0; i < kCount; ++i)
    if (strcasecmp(word, kPxfConstNames[i]) == 0) return i;
  return -1;
}

void BM_const_base(benchmark::State &state) {
  const std::vector<std::string> names = padded_names();
  size_t i = 0;
  for (auto _ : state) {
    // Walks through all names in turn, so the time is an average over early and late rows.
    const std::string &s = names[i++ % names.size()];
    benchmark::DoNotOptimize(scan_lookup(s.data(), s.size()));
  }
}
BENCHMARK(BM_const_base)->Name("pxfconst/all_names/base");

void BM_const_kavmor(benchmark::State &state) {
  const std::vector<std::string> names = padded_names();
  size_t i = 0;
  for (auto _ : state) {
    const std::string &s = names[i++ % names.size()];
    fint4 v = 0, e = 0;
    pxfconst_(s.data(), &v, &e, static_cast<fchar_len>(s.size()));
    benchmark::DoNotOptimize(v);
  }
}
BENCHMARK(BM_const_kavmor)->Name("pxfconst/all_names/kavmor");

void BM_const_unknown_kavmor(benchmark::State &state) {
  // 14 characters and 18 blanks make the same length of 32 that padded_names() produces.
  const std::string s = "NOT_A_CONSTANT" + std::string(18, ' ');
  for (auto _ : state) {
    fint4 v = 0, e = 0;
    pxfconst_(s.data(), &v, &e, static_cast<fchar_len>(s.size()));
    benchmark::DoNotOptimize(e);
  }
}
BENCHMARK(BM_const_unknown_kavmor)->Name("pxfconst/unknown/kavmor");

void BM_const_unknown_base(benchmark::State &state) {
  const std::string s = "NOT_A_CONSTANT" + std::string(18, ' ');
  // A name that is in no row makes the scan compare against all kCount of them, its longest path.
  for (auto _ : state) benchmark::DoNotOptimize(scan_lookup(s.data(), s.size()));
}
BENCHMARK(BM_const_unknown_base)->Name("pxfconst/unknown/base");

}  // namespace

BENCHMARK_MAIN();
