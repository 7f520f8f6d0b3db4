// SPDX-License-Identifier: MIT
// PXF environment and signal routines against the C library calls they wrap.
#include <benchmark/benchmark.h>
#include <kavmor.h>
#include <signal.h>
#include <stdlib.h>
#include <string.h>

// Compares an environment lookup, a signal-set membership test and a query of a signal's action
// with their PXF counterparts. Each pair works on the same variable or signal. The PXF signal
// routines work on records named by integer handles, so those benchmarks create the record before
// the timed loop and free it after, which leaves one library call per iteration.
static const char kName[] = "KAVMOR_BENCH_VALUE        ";
static const char kValue[] = "/usr/local/share/kavmor/some/where";

static void BM_getenv_base(benchmark::State &state) {
  setenv("KAVMOR_BENCH_VALUE", kValue, 1);
  char dest[80];
  for (auto _ : state) {
    // What a caller would do by hand: trim the name, look it up, pad the value.
    size_t n = sizeof kName - 1;
    while (n > 0 && kName[n - 1] == ' ') --n;
    char key[64];
    memcpy(key, kName, n);
    key[n] = '\0';
    const char *v = getenv(key);
    const size_t len = strlen(v);
    memcpy(dest, v, len);
    memset(dest + len, ' ', sizeof dest - len);
    benchmark::DoNotOptimize(dest);
  }
}
BENCHMARK(BM_getenv_base)->Name("pxfgetenv/set_variable/base");

static void BM_getenv_kavmor(benchmark::State &state) {
  // Set here as well as in the base, because a filter may run either benchmark alone.
  setenv("KAVMOR_BENCH_VALUE", kValue, 1);
  char dest[80];
  const fint4 zero = 0;
  fint4 len = 0, ierror = 0;
  for (auto _ : state) {
    // The last two arguments are the CHARACTER lengths of the name and of dest. Subtracting one
    // leaves out the literal's NUL but keeps its trailing blanks.
    pxfgetenv_(kName, &zero, dest, &len, &ierror, sizeof kName - 1, sizeof dest);
    benchmark::DoNotOptimize(dest);
  }
}
BENCHMARK(BM_getenv_kavmor)->Name("pxfgetenv/set_variable/kavmor");

static void BM_ismember_base(benchmark::State &state) {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGUSR1);
  for (auto _ : state) benchmark::DoNotOptimize(sigismember(&set, SIGUSR1));
}
BENCHMARK(BM_ismember_base)->Name("pxfsigismember/record/base");

static void BM_ismember_kavmor(benchmark::State &state) {
  fint4 set = 0, ierror = 0, is = 0;
  const fint4 sig = SIGUSR1;
  pxfstructcreate_("sigset", &set, &ierror, 6);
  // The set is emptied before the signal is added, the same order as in the base, since a signal
  // set must be initialised before use.
  pxfsigemptyset_(&set, &ierror);
  pxfsigaddset_(&set, &sig, &ierror);
  for (auto _ : state) {
    pxfsigismember_(&set, &sig, &is, &ierror);
    benchmark::DoNotOptimize(is);
  }
  pxfstructfree_(&set, &ierror);
}
BENCHMARK(BM_ismember_kavmor)->Name("pxfsigismember/record/kavmor");

static void BM_query_base(benchmark::State &state) {
  struct sigaction old;
  for (auto _ : state) {
    // A null new action makes this a pure query, so SIGUSR1 keeps its disposition.
    sigaction(SIGUSR1, nullptr, &old);
    benchmark::DoNotOptimize(old);
  }
}
BENCHMARK(BM_query_base)->Name("pxfsigaction/query_old/base");

static void BM_query_kavmor(benchmark::State &state) {
  fint4 old = 0, ierror = 0;
  // The zero passed as none stands where the base has its null new action.
  const fint4 sig = SIGUSR1, none = 0;
  pxfstructcreate_("sigaction", &old, &ierror, 9);
  for (auto _ : state) {
    pxfsigaction_(&sig, &none, &old, &ierror);
    benchmark::DoNotOptimize(ierror);
  }
  pxfstructfree_(&old, &ierror);
}
BENCHMARK(BM_query_kavmor)->Name("pxfsigaction/query_old/kavmor");
BENCHMARK_MAIN();
