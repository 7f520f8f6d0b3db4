// SPDX-License-Identifier: MIT
// Structure records against what a program would write itself: a plain
// struct laid out as the "stat" record, allocated with malloc (uninitialised,
// as ALLOCATE leaves a derived type without default values) and read through
// a pointer, the way gfortran compiles ALLOCATE and a component reference.  And the record cycle from several threads at once against
// the same work done by one thread.
#include <benchmark/benchmark.h>
#include <kavmor.h>
#include <stdint.h>
#include <stdlib.h>

#include <atomic>
#include <chrono>
#include <random>
#include <thread>
#include <vector>

namespace {

// The "stat" record's fields, as a derived type of the same components.
struct StatType {
  int32_t type;
  int32_t st_mode;
  int64_t st_ino, st_dev, st_nlink;
  int32_t st_uid, st_gid;
  int64_t st_size, st_atime, st_mtime, st_ctime;
};

void fresh_tables() {
  __zelqo_posixlib_______do_term();
  __zelqo_posixlib_______do_init();
}

// Keeps the compiler from knowing where a pointer points.
template <class T>
T *opaque(T *p) {
  benchmark::DoNotOptimize(p);
  return p;
}

// ---- one component read ----

void BM_get_base(benchmark::State &state) {
  StatType *r = opaque(static_cast<StatType *>(calloc(1, sizeof(StatType))));
  int64_t sink = 0;
  for (auto _ : state) {
    sink += r->st_mode;
    benchmark::DoNotOptimize(sink);
    benchmark::ClobberMemory();
  }
  free(r);
}
BENCHMARK(BM_get_base)->Name("pxfintget/st_mode/base");

void BM_get_kavmor(benchmark::State &state) {
  fresh_tables();
  fint4 h = 0, e = 0;
  pxfstructcreate_("stat", &h, &e, 4);
  int64_t sink = 0;
  for (auto _ : state) {
    fint4 v = 0;
    pxfintget_(&h, "st_mode", &v, &e, 7);
    sink += v;
    benchmark::DoNotOptimize(sink);
  }
  pxfstructfree_(&h, &e);
}
BENCHMARK(BM_get_kavmor)->Name("pxfintget/st_mode/kavmor");

// ---- a record's life: create, set two components, read them, free ----

void BM_cycle_base(benchmark::State &state) {
  int64_t sink = 0, i = 0;
  for (auto _ : state) {
    StatType *r = opaque(static_cast<StatType *>(malloc(sizeof(StatType))));
    r->st_mode = static_cast<int32_t>(++i);
    r->st_ctime = i;
    sink += r->st_mode + r->st_ctime;
    free(r);
    benchmark::DoNotOptimize(sink);
  }
}
BENCHMARK(BM_cycle_base)->Name("pxfstruct/create_set_get_free/base");

void BM_cycle_kavmor(benchmark::State &state) {
  fresh_tables();
  int64_t sink = 0;
  fint4 i = 0;
  for (auto _ : state) {
    fint4 h = 0, e = 0, v = 0;
    ++i;
    pxfstructcreate_("stat", &h, &e, 4);
    pxfintset_(&h, "st_mode", &i, &e, 7);
    pxfintset_(&h, "st_ctime", &i, &e, 8);
    pxfintget_(&h, "st_mode", &v, &e, 7);
    sink += v;
    pxfintget_(&h, "st_ctime", &v, &e, 8);
    sink += v;
    pxfstructfree_(&h, &e);
    benchmark::DoNotOptimize(sink);
  }
}
BENCHMARK(BM_cycle_kavmor)->Name("pxfstruct/create_set_get_free/kavmor");

// ---- one component of a random live record among n ----

constexpr int kPicks = 1 << 16;

std::vector<uint32_t> random_picks(int64_t n) {
  std::vector<uint32_t> picks(kPicks);
  std::mt19937 gen(7);
  for (uint32_t &p : picks) p = static_cast<uint32_t>(gen() % static_cast<uint32_t>(n));
  return picks;
}

// The derived type's side: n allocated objects reached through an array of pointers.
template <int64_t N>
void BM_random_base(benchmark::State &state) {
  std::vector<StatType *> objects(N);
  for (auto &p : objects) p = static_cast<StatType *>(calloc(1, sizeof(StatType)));
  const std::vector<uint32_t> picks = random_picks(N);
  int64_t sink = 0;
  size_t i = 0;
  for (auto _ : state) {
    sink += objects[picks[i++ & (kPicks - 1)]]->st_mode;
    benchmark::DoNotOptimize(sink);
  }
  for (auto p : objects) free(p);
}

template <int64_t N>
void BM_random_kavmor(benchmark::State &state) {
  fresh_tables();
  std::vector<fint4> handles(N);
  for (auto &h : handles) {
    fint4 e = 0;
    pxfstructcreate_("stat", &h, &e, 4);
    if (e != 0) state.SkipWithError("create failed");
  }
  const std::vector<uint32_t> picks = random_picks(N);
  int64_t sink = 0;
  size_t i = 0;
  for (auto _ : state) {
    fint4 v = 0, e = 0;
    pxfintget_(&handles[picks[i++ & (kPicks - 1)]], "st_mode", &v, &e, 7);
    sink += v;
    benchmark::DoNotOptimize(sink);
  }
  for (auto &h : handles) {
    fint4 e = 0;
    pxfstructfree_(&h, &e);
  }
  fresh_tables();
}

BENCHMARK_TEMPLATE(BM_random_base, 1000)->Name("pxfintget/random_1e3/base");
BENCHMARK_TEMPLATE(BM_random_kavmor, 1000)->Name("pxfintget/random_1e3/kavmor");
BENCHMARK_TEMPLATE(BM_random_base, 10000000)->Name("pxfintget/random_1e7/base");
BENCHMARK_TEMPLATE(BM_random_kavmor, 10000000)->Name("pxfintget/random_1e7/kavmor");

// ---- the record cycle from n threads at once ----

// Every thread (the caller's among them, as in an OpenMP team) runs the
// record cycle, create, set, get, free, on its own records for 10 ms; the
// time reported is that of kBatch cycles at the threads' total rate.  The
// base is the same with one thread, so kavmor/base is one thread's
// throughput over all the threads' together.  A thread the system
// deschedules for a while only does less: the rate is the threads' total.
constexpr int kBatch = 1 << 17;
constexpr int kChunk = 64;

void cycles(int n, std::atomic<int> *bad) {
  for (int i = 0; i < n; ++i) {
    fint4 h = 0, e = 0, v = i;
    pxfstructcreate_("stat", &h, &e, 4);
    pxfintset_(&h, "st_mode", &v, &e, 7);
    pxfintget_(&h, "st_mode", &v, &e, 7);
    pxfstructfree_(&h, &e);
    if (e != 0 || v != i) bad->fetch_add(1, std::memory_order_relaxed);
  }
}

double batch_seconds(int threads) {
  std::atomic<int> ready{0}, bad{0};
  std::atomic<bool> stop{false};
  std::atomic<int64_t> done{0};
  std::vector<std::thread> pool;
  for (int t = 1; t < threads; ++t)
    pool.emplace_back([&] {
      ready.fetch_add(1);
      while (ready.load() < threads) {
      }
      int64_t n = 0;
      for (; !stop.load(std::memory_order_relaxed); n += kChunk) cycles(kChunk, &bad);
      done.fetch_add(n);
    });
  ready.fetch_add(1);
  while (ready.load() < threads) {
  }
  const auto t0 = std::chrono::steady_clock::now();
  const auto until = t0 + std::chrono::milliseconds(10);
  int64_t n = 0;
  for (; std::chrono::steady_clock::now() < until; n += kChunk) cycles(kChunk, &bad);
  stop = true;
  for (auto &p : pool) p.join();
  const auto t1 = std::chrono::steady_clock::now();
  done.fetch_add(n);
  if (bad.load() != 0) return -1.0;
  return std::chrono::duration<double>(t1 - t0).count() * kBatch / static_cast<double>(done.load());
}

void BM_threads(benchmark::State &state, int threads) {
  fresh_tables();
  for (auto _ : state) {
    const double s = batch_seconds(threads);
    if (s < 0) state.SkipWithError("a record cycle failed");
    state.SetIterationTime(s);
  }
  state.SetItemsProcessed(state.iterations() * kBatch);
  fresh_tables();  // (items_per_second: cycles per second of all threads together)
}

#define KV_THREADS(n)                                                         \
  BENCHMARK_CAPTURE(BM_threads, base_##n, 1)                                  \
      ->Name("records/create_free_threads_" #n "/base")                       \
      ->UseManualTime()                                                       \
      ->Unit(benchmark::kMillisecond);                                        \
  BENCHMARK_CAPTURE(BM_threads, kavmor_##n, n)                                \
      ->Name("records/create_free_threads_" #n "/kavmor")                     \
      ->UseManualTime()                                                       \
      ->Unit(benchmark::kMillisecond)
KV_THREADS(2);
KV_THREADS(4);
KV_THREADS(8);
KV_THREADS(16);

}  // namespace

BENCHMARK_MAIN();
