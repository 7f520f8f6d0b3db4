// SPDX-License-Identifier: MIT
// PXF file wrappers against the bare system calls they wrap.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <kavmor.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

// A blank-padded CHARACTER name as a Fortran program passes it.
static const std::string kPath = "/proc/self/exe";
// The path has 14 characters, so the variable is 64 long and the library has 50 blanks to deal
// with. The base calls use kPath as it is and do no trimming.
static const std::string kPadded = kPath + std::string(50, ' ');

static void BM_access_base(benchmark::State &state) {
  for (auto _ : state) benchmark::DoNotOptimize(access(kPath.c_str(), R_OK));
}
BENCHMARK(BM_access_base)->Name("access/proc_exe/base");

static void BM_access_kavmor(benchmark::State &state) {
  // Fortran passes integers by reference, so even these constants need addresses. The full padded
  // length, 64, follows by value as the last argument of the call.
  const fint4 ilen = 0, mode = R_OK;
  fint4 ierror;
  for (auto _ : state) {
    pxfaccess_(kPadded.data(), &ilen, &mode, &ierror, static_cast<fchar_len>(kPadded.size()));
    benchmark::DoNotOptimize(ierror);
  }
}
BENCHMARK(BM_access_kavmor)->Name("access/proc_exe/kavmor");

static void BM_stat_base(benchmark::State &state) {
  struct stat st;
  for (auto _ : state) benchmark::DoNotOptimize(stat(kPath.c_str(), &st));
}
BENCHMARK(BM_stat_base)->Name("stat/proc_exe/base");

static void BM_stat_kavmor(benchmark::State &state) {
  fint4 jstat = 0, ierror;
  // One record is created before the loop and refilled by every call, so neither its creation nor
  // its release is timed. The 4 is the length of "stat".
  pxfstructcreate_("stat", &jstat, &ierror, 4);
  const fint4 ilen = 0;
  for (auto _ : state) {
    pxfstat_(kPadded.data(), &ilen, &jstat, &ierror, static_cast<fchar_len>(kPadded.size()));
    benchmark::DoNotOptimize(ierror);
  }
  pxfstructfree_(&jstat, &ierror);
}
BENCHMARK(BM_stat_kavmor)->Name("stat/proc_exe/kavmor");

static void BM_getcwd_base(benchmark::State &state) {
  char buf[4096];
  // The bare call only, with no blank-padding of the 4096 bytes, so the gap to the other side
  // includes whatever pxfgetcwd_ does beyond getcwd.
  for (auto _ : state) benchmark::DoNotOptimize(getcwd(buf, sizeof buf));
}
BENCHMARK(BM_getcwd_base)->Name("getcwd/cwd/base");

static void BM_getcwd_kavmor(benchmark::State &state) {
  char buf[4096];
  fint4 len, ierror;
  for (auto _ : state) {
    pxfgetcwd_(buf, &len, &ierror, sizeof buf);
    benchmark::DoNotOptimize(len);
  }
}
BENCHMARK(BM_getcwd_kavmor)->Name("getcwd/cwd/kavmor");

static void BM_lseek_base(benchmark::State &state) {
  const int fd = open("/dev/zero", O_RDONLY);
  // Moving by 0 from the current position changes nothing, so every iteration asks the same
  // question and gets the same answer.
  for (auto _ : state) benchmark::DoNotOptimize(lseek(fd, 0, SEEK_CUR));
  close(fd);
}
BENCHMARK(BM_lseek_base)->Name("lseek/dev_zero/base");

static void BM_lseek_kavmor(benchmark::State &state) {
  // The arguments repeat the base call: offset 0 from SEEK_CUR. The descriptor is opened and
  // closed outside the timed loop.
  const fint4 fd = open("/dev/zero", O_RDONLY), zero = 0, cur = SEEK_CUR;
  fint4 pos, ierror;
  for (auto _ : state) {
    pxflseek_(&fd, &zero, &cur, &pos, &ierror);
    benchmark::DoNotOptimize(pos);
  }
  close(fd);
}
BENCHMARK(BM_lseek_kavmor)->Name("lseek/dev_zero/kavmor");

BENCHMARK_MAIN();
