// SPDX-License-Identifier: MIT
// sortqq_ against std::sort, and bsearchqq_ against std::lower_bound, on
// 10^6 elements: random, ascending and descending input.
#include <benchmark/benchmark.h>
#include <kavmor.h>
#include <stdlib.h>
#include <math.h>
#include <string.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

extern "C" fint2 kvbench_compare_(const void *a, const void *b);
extern "C" int kvbench_compare_c(const void *a, const void *b);

namespace {

constexpr size_t kCount = 1000000;

// Stands for a CHARACTER(8) element: eight bytes with no terminator.
struct Char8 {
  char c[8];
};
// std::sort finds this operator for the base runs. memcmp compares the bytes as unsigned values
// and looks at all eight.
bool operator<(const Char8 &a, const Char8 &b) { return memcmp(a.c, b.c, 8) < 0; }

enum Shape { kRandom, kSorted, kReversed };

// Declared without a general body, so a type that has no specialisation below fails to link.
template <class T>
T random_value(std::mt19937_64 &g);
template <>
int32_t random_value<int32_t>(std::mt19937_64 &g) {
  return static_cast<int32_t>(g());
}
template <>
int64_t random_value<int64_t>(std::mt19937_64 &g) {
  return static_cast<int64_t>(g());
}
template <>
double random_value<double>(std::mt19937_64 &g) {
  // A new distribution for each call keeps no state between values, so the result depends on the
  // generator alone. Values centre on 0 with a standard deviation of 1000.
  return std::normal_distribution<double>(0.0, 1e3)(g);
}
template <>
Char8 random_value<Char8>(std::mt19937_64 &g) {
  Char8 v;
  for (char &c : v.c) c = static_cast<char>('A' + g() % 26);
  return v;
}

// Each element type has its own three arrays, built on first use and kept until the program ends.
// The seed is the same for every shape, so all three hold the same values in a different order,
// and both sides of a pair sort identical data.
template <class T>
const std::vector<T> &input(Shape shape) {
  static std::vector<T> data[3];
  std::vector<T> &v = data[shape];
  if (v.empty()) {
    std::mt19937_64 g(42);
    v.resize(kCount);
    for (T &x : v) x = random_value<T>(g);
    if (shape != kRandom) std::sort(v.begin(), v.end());
    // The array was sorted by the line above, so reversing it gives descending order.
    if (shape == kReversed) std::reverse(v.begin(), v.end());
  }
  return v;
}

template <class T>
void sort_base(benchmark::State &state, Shape shape) {
  const std::vector<T> &in = input<T>(shape);
  std::vector<T> work(in.size());
  for (auto _ : state) {
    // Sorting leaves work in order, so it must be refilled before each iteration, or every later
    // one would time sorted input. The copy stays off the clock.
    state.PauseTiming();
    std::copy(in.begin(), in.end(), work.begin());
    state.ResumeTiming();
    std::sort(work.begin(), work.end());
    benchmark::DoNotOptimize(work.data());
  }
}

template <class T>
void sort_kavmor(benchmark::State &state, Shape shape, fint4 code) {
  const std::vector<T> &in = input<T>(shape);
  std::vector<T> work(in.size());
  for (auto _ : state) {
    state.PauseTiming();
    std::copy(in.begin(), in.end(), work.begin());
    // The array address travels as a 64-bit integer, and sortqq_ receives pointers to the address,
    // the count and the type code.
    fint8 address = static_cast<fint8>(reinterpret_cast<uintptr_t>(work.data()));
    fint8 count = static_cast<fint8>(work.size());
    state.ResumeTiming();
    sortqq_(&address, &count, &code);
    benchmark::DoNotOptimize(work.data());
  }
}

template <class T>
void register_kind(const std::string &kind, fint4 code) {
  const struct {
    Shape shape;
    const char *name;
  } shapes[] = {{kRandom, "random"}, {kSorted, "sorted"}, {kReversed, "reversed"}};
  for (const auto &s : shapes) {
    const std::string topic = "sortqq/" + kind + "_" + s.name + "_1e6/";
    // The lambdas run only when main() starts the benchmarks, long after this loop has ended, so
    // they capture copies of shape and code rather than a reference to s.
    const Shape shape = s.shape;
    benchmark::RegisterBenchmark((topic + "base").c_str(),
                                 [shape](benchmark::State &st) { sort_base<T>(st, shape); })
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(
        (topic + "kavmor").c_str(),
        [shape, code](benchmark::State &st) { sort_kavmor<T>(st, shape, code); })
        ->Unit(benchmark::kMillisecond);
  }
}

// Looks up every 1000th element of the sorted INTEGER(4) array.
void search_base(benchmark::State &state) {
  // The sorted array is built here at the latest, before the timed loop. One iteration makes 1000
  // lookups, for elements 0, 1000, 2000 and so on, and all of them succeed.
  const std::vector<int32_t> &a = input<int32_t>(kSorted);
  for (auto _ : state)
    for (size_t i = 0; i < a.size(); i += 1000)
      benchmark::DoNotOptimize(std::lower_bound(a.begin(), a.end(), a[i]));
}

void search_kavmor(benchmark::State &state) {
  const std::vector<int32_t> &a = input<int32_t>(kSorted);
  const fint8 array = static_cast<fint8>(reinterpret_cast<uintptr_t>(a.data()));
  const fint8 count = static_cast<fint8>(a.size());
  const fint4 code = KAVMOR_SRT_INT4;
  for (auto _ : state)
    for (size_t i = 0; i < a.size(); i += 1000) {
      // The key goes in by address too: this is the address of the element, passed as an integer.
      const fint8 key = static_cast<fint8>(reinterpret_cast<uintptr_t>(&a[i]));
      benchmark::DoNotOptimize(bsearchqq_(&key, &array, &count, &code));
    }
}

// REAL(8) data whose equal elements differ: random values with 1% minus
// zero and 1% plus zero, or with 1% NaN, at 10^3 and 10^7 elements; and the
// same values with plus zeros only.  At 10^3 a figure is the time of 1000
// arrays.
enum Special { kPlain, kSignedZeros, kNan };

std::vector<double> special_reals(size_t n, Special kind) {
  std::mt19937_64 g(7);
  std::normal_distribution<double> normal(0.0, 1e3);
  std::vector<double> v(n);
  for (double &x : v) {
    const unsigned r = static_cast<unsigned>(g() % 100);
    x = kind != kPlain && r == 0 ? (kind == kNan ? NAN : -0.0) : r == 1 ? 0.0 : normal(g);
  }
  return v;
}

void register_special(const char *name, size_t n, Special kind) {
  const std::string topic = std::string("sortqq/") + name + "/";
  // Small arrays are sorted in batches of fresh copies, so that the pause
  // for copying does not weigh on a few microseconds.
  auto run = [n, kind](benchmark::State &st, bool library) {
    const std::vector<double> in = special_reals(n, kind);
    const size_t batch = n >= 100000 ? 1 : 1000000 / n;
    std::vector<double> work(n * batch);
    const fint4 code = KAVMOR_SRT_REAL8;
    for (auto _ : st) {
      st.PauseTiming();
      for (size_t b = 0; b < batch; ++b) std::copy(in.begin(), in.end(), work.begin() + b * n);
      st.ResumeTiming();
      for (size_t b = 0; b < batch; ++b) {
        double *w = work.data() + b * n;
        fint8 address = static_cast<fint8>(reinterpret_cast<uintptr_t>(w));
        fint8 count = static_cast<fint8>(n);
        if (library)
          sortqq_(&address, &count, &code);
        else
          std::sort(w, w + n);
      }
      benchmark::DoNotOptimize(work.data());
    }
    st.SetItemsProcessed(static_cast<int64_t>(st.iterations() * batch));
  };
  const auto unit = benchmark::kMillisecond;
  benchmark::RegisterBenchmark((topic + "base").c_str(), [run](benchmark::State &st) { run(st, false); })
      ->Unit(unit);
  benchmark::RegisterBenchmark((topic + "kavmor").c_str(), [run](benchmark::State &st) { run(st, true); })
      ->Unit(unit);
}

// qsort_ against the C library's qsort, both with a comparison compiled as
// Fortran (bench_sort_compare.f90), on 10^5 random INTEGER(4) values.
constexpr size_t kQsortCount = 100000;

void qsort_pair(benchmark::State &state, bool library) {
  const std::vector<int32_t> &all = input<int32_t>(kRandom);
  const std::vector<int32_t> in(all.begin(), all.begin() + kQsortCount);
  std::vector<int32_t> work(in.size());
  const fint8 count = static_cast<fint8>(work.size()), size = sizeof(int32_t);
  for (auto _ : state) {
    state.PauseTiming();
    std::copy(in.begin(), in.end(), work.begin());
    state.ResumeTiming();
    if (library)
      qsort_(work.data(), &count, &size, kvbench_compare_);
    else
      qsort(work.data(), work.size(), sizeof(int32_t), kvbench_compare_c);
    benchmark::DoNotOptimize(work.data());
  }
}

}  // namespace

int main(int argc, char **argv) {
  register_kind<int32_t>("int4", KAVMOR_SRT_INT4);
  register_kind<int64_t>("int8", KAVMOR_SRT_INT8);
  register_kind<double>("real8", KAVMOR_SRT_REAL8);
  register_kind<Char8>("char8", 8);
  register_special("real8_plain_1e3", 1000, kPlain);
  register_special("real8_signed_zeros_1e3", 1000, kSignedZeros);
  register_special("real8_nan_1e3", 1000, kNan);
  register_special("real8_plain_1e7", 10000000, kPlain);
  register_special("real8_signed_zeros_1e7", 10000000, kSignedZeros);
  register_special("real8_nan_1e7", 10000000, kNan);
  benchmark::RegisterBenchmark("qsort/int4_random_1e5/base",
                               [](benchmark::State &st) { qsort_pair(st, false); })
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("qsort/int4_random_1e5/kavmor",
                               [](benchmark::State &st) { qsort_pair(st, true); })
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("bsearchqq/int4_1e6_x1000/base", search_base);
  benchmark::RegisterBenchmark("bsearchqq/int4_1e6_x1000/kavmor", search_kavmor);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
