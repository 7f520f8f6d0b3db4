// SPDX-License-Identifier: MIT
// Environment and host-name lookups against the bare C library calls.
#include <benchmark/benchmark.h>
#include <kavmor.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <string>

// Measures fetching an environment variable and the host name into fixed-length, blank-padded
// buffers. The base versions trim the name, call the C library and hand the result to copy_out();
// the others make one library call with the same buffer sizes. The name is PATH and 12 blanks, 16
// characters in all.
static const std::string kName = "PATH" + std::string(12, ' ');

// The bare lookup a Fortran caller would otherwise do: trim, getenv, blank-pad.
static void copy_out(const char *text, char *dest, size_t n) {
  // Null text counts as empty and gives a buffer full of blanks. Longer text is cut at n, and no
  // NUL is stored. strnlen stops at n, so the rest of a long value is not even scanned.
  const size_t m = text != nullptr ? strnlen(text, n) : 0;
  if (m > 0) memcpy(dest, text, m);
  memset(dest + m, ' ', n - m);
}

static void BM_getenv_base(benchmark::State &state) {
  char value[256];
  for (auto _ : state) {
    char name[16];
    size_t n = kName.size();
    while (n > 0 && kName[n - 1] == ' ') --n;
    // After trimming, n is 4, so the name and its NUL fit easily in 16 bytes.
    memcpy(name, kName.data(), n);
    name[n] = '\0';
    copy_out(getenv(name), value, sizeof value);
    benchmark::DoNotOptimize(value);
  }
}
BENCHMARK(BM_getenv_base)->Name("getenv/PATH_into_256/base");

static void BM_getenv_kavmor(benchmark::State &state) {
  char value[256];
  for (auto _ : state) {
    getenv_(kName.data(), value, static_cast<fchar_len>(kName.size()), sizeof value);
    benchmark::DoNotOptimize(value);
  }
}
BENCHMARK(BM_getenv_kavmor)->Name("getenv/PATH_into_256/kavmor");

// The work by hand is the same as for getenv, so it is reused under a second name to give the
// getenvqq pair its own base.
static void BM_getenvqq_base(benchmark::State &state) { BM_getenv_base(state); }
BENCHMARK(BM_getenvqq_base)->Name("getenvqq/PATH_into_256/base");

static void BM_getenvqq_kavmor(benchmark::State &state) {
  char value[256];
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        getenvqq_(kName.data(), value, static_cast<fchar_len>(kName.size()), sizeof value));
    benchmark::DoNotOptimize(value);
  }
}
BENCHMARK(BM_getenvqq_kavmor)->Name("getenvqq/PATH_into_256/kavmor");

static void BM_hostnam_base(benchmark::State &state) {
  char value[64];
  for (auto _ : state) {
    char host[256];
    gethostname(host, sizeof host);
    // The name is read into 256 bytes and then cut or padded to 64, the length that hostnam_ is
    // given.
    copy_out(host, value, sizeof value);
    benchmark::DoNotOptimize(value);
  }
}
BENCHMARK(BM_hostnam_base)->Name("hostnam/into_64/base");

static void BM_hostnam_kavmor(benchmark::State &state) {
  char value[64];
  for (auto _ : state) {
    benchmark::DoNotOptimize(hostnam_(value, sizeof value));
    benchmark::DoNotOptimize(value);
  }
}
BENCHMARK(BM_hostnam_kavmor)->Name("hostnam/into_64/kavmor");

BENCHMARK_MAIN();
