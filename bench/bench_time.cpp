// SPDX-License-Identifier: MIT
// Date and timer routines against the C library calls they wrap.
#include <benchmark/benchmark.h>
#include <kavmor.h>
#include <stdio.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <time.h>

// Compares clock, calendar and CPU-time routines with C library code that does similar work. Each
// pair does its whole job inside the loop, including the conversion to local time where one is
// needed, and DoNotOptimize keeps the results from being dropped. Pairs that take a date use the
// same fixed one on both sides, while the rest read the current clock. This first base gets
// hundredths of a second by dividing nanoseconds: 250,000,000 gives 25.
static void BM_gettim_base(benchmark::State &state) {
  for (auto _ : state) {
    struct timespec ts;
    struct tm t;
    clock_gettime(CLOCK_REALTIME, &ts);
    localtime_r(&ts.tv_sec, &t);
    benchmark::DoNotOptimize(t.tm_sec + ts.tv_nsec / 10000000);
  }
}
BENCHMARK(BM_gettim_base)->Name("gettim/now/base");

static void BM_gettim_kavmor(benchmark::State &state) {
  for (auto _ : state) {
    fint4 h, m, s, hs;
    gettim_(&h, &m, &s, &hs);
    benchmark::DoNotOptimize(hs);
  }
}
BENCHMARK(BM_gettim_kavmor)->Name("gettim/now/kavmor");

static void BM_date_base(benchmark::State &state) {
  char out[9];
  for (auto _ : state) {
    const time_t now = time(nullptr);
    struct tm t;
    localtime_r(&now, &t);
    char text[10];
    strftime(text, sizeof text, "%m/%d/%y", &t);
    // The formatted date is 8 characters, such as 12/18/23. Only those are copied, without the NUL
    // that strftime adds, as for a CHARACTER(8) result.
    memcpy(out, text, 8);
    benchmark::DoNotOptimize(out);
  }
}
BENCHMARK(BM_date_base)->Name("date/slash_8/base");

static void BM_date_kavmor(benchmark::State &state) {
  char out[8];
  for (auto _ : state) {
    date_(out, 8);
    benchmark::DoNotOptimize(out);
  }
}
BENCHMARK(BM_date_kavmor)->Name("date/slash_8/kavmor");

static void BM_ctime_base(benchmark::State &state) {
  // ctime_r writes 26 bytes, the newline and NUL included, so the buffer must not be smaller than
  // that.
  char text[32];
  const time_t t = 1702861200;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ctime_r(&t, text));
  }
}
BENCHMARK(BM_ctime_base)->Name("ctime/fixed/base");

static void BM_ctime_kavmor(benchmark::State &state) {
  char out[25];
  const fint4 t = 1702861200;
  for (auto _ : state) {
    // The result buffer and its length come first, ahead of the argument, as for a Fortran
    // function that returns CHARACTER.
    ctime_(out, sizeof out, &t);
    benchmark::DoNotOptimize(out);
  }
}
BENCHMARK(BM_ctime_kavmor)->Name("ctime/fixed/kavmor");

static void BM_pack_base(benchmark::State &state) {
  for (auto _ : state) {
    // Built anew each time, because mktime normalises the structure and writes fields back into
    // it.
    struct tm t = {};
    // Years count from 1900 and months from 0, so 123 and 11 mean December 2023, the same date
    // that the library gets as 2023 and 12.
    t.tm_year = 123;
    t.tm_mon = 11;
    t.tm_mday = 18;
    // A negative value lets mktime work out for itself whether daylight saving time applies.
    t.tm_isdst = -1;
    benchmark::DoNotOptimize(mktime(&t));
  }
}
BENCHMARK(BM_pack_base)->Name("packtimeqq/dec_2023/base");

static void BM_pack_kavmor(benchmark::State &state) {
  const fint2 y = 2023, mo = 12, d = 18, z = 0;
  for (auto _ : state) {
    fint4 p;
    packtimeqq_(&p, &y, &mo, &d, &z, &z, &z);
    benchmark::DoNotOptimize(p);
  }
}
BENCHMARK(BM_pack_kavmor)->Name("packtimeqq/dec_2023/kavmor");

static void BM_secnds_base(benchmark::State &state) {
  for (auto _ : state) {
    struct timeval tv;
    struct tm t;
    gettimeofday(&tv, nullptr);
    localtime_r(&tv.tv_sec, &t);
    // Local seconds since midnight: 18:32:05.5 gives 64800 + 1920 + 5 + 0.5 = 66725.5. The f
    // suffix keeps the sum in single precision.
    benchmark::DoNotOptimize(t.tm_hour * 3600 + t.tm_min * 60 + t.tm_sec + tv.tv_usec * 1e-6f);
  }
}
BENCHMARK(BM_secnds_base)->Name("secnds/now/base");

static void BM_secnds_kavmor(benchmark::State &state) {
  // A base of zero matches the sum above, from which nothing is subtracted.
  const freal4 base = 0.0f;
  for (auto _ : state) benchmark::DoNotOptimize(secnds_(&base));
}
BENCHMARK(BM_secnds_kavmor)->Name("secnds/now/kavmor");

static void BM_etime_base(benchmark::State &state) {
  for (auto _ : state) {
    struct rusage ru;
    getrusage(RUSAGE_SELF, &ru);
    // Joins whole seconds and microseconds of user time; system time is not added.
    benchmark::DoNotOptimize(ru.ru_utime.tv_sec + ru.ru_utime.tv_usec * 1e-6);
  }
}
BENCHMARK(BM_etime_base)->Name("etime/multiprocessor/base");

static void BM_etime_kavmor(benchmark::State &state) {
  for (auto _ : state) {
    freal4 parts[2];
    benchmark::DoNotOptimize(etime_(parts));
  }
}
BENCHMARK(BM_etime_kavmor)->Name("etime/multiprocessor/kavmor");

static void BM_dtime_base(benchmark::State &state) {
  // POSIX fixes CLOCKS_PER_SEC at one million, so this factor turns the CPU time from clock() into
  // seconds.
  for (auto _ : state) benchmark::DoNotOptimize(static_cast<double>(clock()) * 1.0E-6);
}
BENCHMARK(BM_dtime_base)->Name("dtime/multiprocessor/base");

static void BM_dtime_kavmor(benchmark::State &state) {
  for (auto _ : state) {
    freal4 parts[2];
    benchmark::DoNotOptimize(dtime_(parts));
  }
}
BENCHMARK(BM_dtime_kavmor)->Name("dtime/multiprocessor/kavmor");

BENCHMARK_MAIN();
