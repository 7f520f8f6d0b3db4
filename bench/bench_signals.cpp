// SPDX-License-Identifier: MIT
// Signal delivery and floating-point word routines against the bare calls
// they wrap.
#include <benchmark/benchmark.h>
#include <fenv.h>
#include <kavmor.h>
#include <signal.h>
#include <string.h>
#include <unistd.h>

// Compares raising a signal, reading the floating-point control word and reading the rounding
// direction with the library's routines for the same tasks. The signal pair installs a handler,
// raises the signal once per iteration and puts back the default action at the end; the other two
// pairs only read state.
extern "C" unsigned int _controlfp(unsigned int, unsigned int);

// Both handlers write this, so it has the type that C and C++ allow a signal handler to store to.
static volatile sig_atomic_t g_hits;

static void on_signal(int) { g_hits = g_hits + 1; }
static void on_signal_qq(fint4, fint4) { g_hits = g_hits + 1; }

static void BM_raise_base(benchmark::State &state) {
  struct sigaction sa;
  memset(&sa, 0, sizeof sa);
  sa.sa_handler = on_signal;
  sigaction(SIGUSR1, &sa, nullptr);
  // In a process with one thread that does not block the signal, it is delivered before kill
  // returns, so each iteration includes the handler.
  for (auto _ : state) kill(getpid(), SIGUSR1);
  signal(SIGUSR1, SIG_DFL);
}
BENCHMARK(BM_raise_base)->Name("raiseqq/sigusr1/base");

static void BM_raise_kavmor(benchmark::State &state) {
  const fint4 qq = 16;
  signalqq_(&qq, on_signal_qq);
  for (auto _ : state) benchmark::DoNotOptimize(raiseqq_(&qq));
  signal(SIGUSR1, SIG_DFL);
}
BENCHMARK(BM_raise_kavmor)->Name("raiseqq/sigusr1/kavmor");

// getcontrolfpqq is _controlfp(0, 0) and the translation to the QQ layout.
// The processor does not run the hardware reads (fnstcw, stmxcsr) ahead of
// the work before them, so each cycle of the translation's latency shows in
// full: a wrapper that stores the word untranslated measures 1.04x, the
// translation (shifts and masks, about 8 dependent cycles) 1.3x.
static void BM_control_base(benchmark::State &state) {
  for (auto _ : state) benchmark::DoNotOptimize(_controlfp(0, 0));
}
BENCHMARK(BM_control_base)->Name("getcontrolfpqq/read/base");

static void BM_control_kavmor(benchmark::State &state) {
  fint2 word;
  for (auto _ : state) {
    getcontrolfpqq_(&word);
    benchmark::DoNotOptimize(word);
  }
}
BENCHMARK(BM_control_kavmor)->Name("getcontrolfpqq/read/kavmor");

static void BM_direction_base(benchmark::State &state) {
  for (auto _ : state) benchmark::DoNotOptimize(fegetround());
}
BENCHMARK(BM_direction_base)->Name("ieee_flags/get_direction/base");

static void BM_direction_kavmor(benchmark::State &state) {
  // Each literal fills its array up to the NUL, so the lengths passed are one less than the array
  // sizes: 7 and 11.
  char action[8] = "get    ", mode[12] = "direction  ", in[8] = "       ", out[12];
  for (auto _ : state) {
    benchmark::DoNotOptimize(ieee_flags_(action, mode, in, out, 7, 11, 7, 11));
    benchmark::DoNotOptimize(out);
  }
}
BENCHMARK(BM_direction_kavmor)->Name("ieee_flags/get_direction/kavmor");

BENCHMARK_MAIN();
