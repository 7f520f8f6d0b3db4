// SPDX-License-Identifier: MIT
// CHARACTER conversion against the bare copies it wraps.
#include <benchmark/benchmark.h>
#include <kavmor.h>
#include <stdlib.h>
#include <string.h>

#include <string>

// Times two string conversions, each once as plain copies and once through the library. The first
// trims a blank-padded name into a heap C string and frees it; the second copies a C string into a
// blank-padded buffer. Both sides of a pair read the same constants, so the gap between their
// times is the wrapper's cost. The name has 35 characters and 40 blanks, the 75 in the benchmark
// names.
static const std::string kName = "/usr/local/share/some/file/name.dat" + std::string(40, ' ');

static void BM_alloc_base(benchmark::State &state) {
  for (auto _ : state) {
    size_t n = kName.size();
    while (n > 0 && kName[n - 1] == ' ') --n;
    char *s = static_cast<char *>(malloc(n + 1));
    memcpy(s, kName.data(), n);
    s[n] = '\0';
    benchmark::DoNotOptimize(s);
    free(s);
  }
}
BENCHMARK(BM_alloc_base)->Name("allocCstr/path_75/base");

static void BM_alloc_kavmor(benchmark::State &state) {
  for (auto _ : state) {
    char *s = allocCstr(kName.data(), static_cast<fchar_len>(kName.size()));
    benchmark::DoNotOptimize(s);
    deallocCstr(s);
  }
}
BENCHMARK(BM_alloc_kavmor)->Name("allocCstr/path_75/kavmor");

static const char kText[] = "Thu Dec 22 18:32:05 2026";

static void BM_c2f_base(benchmark::State &state) {
  char dest[80];
  const char *text = kText;
  for (auto _ : state) {
    benchmark::DoNotOptimize(text);  // a run-time string, as callers have
    const size_t n = strlen(text);
    memcpy(dest, text, n);
    // With 24 characters copied, 56 blanks fill the 80 bytes. The text must not be longer than
    // dest, or this subtraction would wrap.
    memset(dest + n, ' ', sizeof dest - n);
    benchmark::DoNotOptimize(dest);
  }
}
BENCHMARK(BM_c2f_base)->Name("CstrToFstr/text_24_into_80/base");

static void BM_c2f_kavmor(benchmark::State &state) {
  char dest[80];
  const char *text = kText;
  for (auto _ : state) {
    benchmark::DoNotOptimize(text);
    benchmark::DoNotOptimize(CstrToFstr(dest, text, sizeof dest, sizeof kText - 1));
    benchmark::DoNotOptimize(dest);
  }
}
BENCHMARK(BM_c2f_kavmor)->Name("CstrToFstr/text_24_into_80/kavmor");

BENCHMARK_MAIN();
