// SPDX-License-Identifier: MIT
// A preloaded stand-in for the system clock, for the time tests only.
//
// clock_settime never reaches the machine's clock as root: with
// KAVMOR_TEST_CLOCK_RECORD set it writes "clock seconds nanoseconds" to that
// file and succeeds; without it, root is refused (EPERM) and any other user
// gets the kernel's own answer.  KAVMOR_TEST_NOW ("seconds[.fraction]", or
// "fail") pins the wall clock read through time, gettimeofday and
// clock_gettime(CLOCK_REALTIME); KAVMOR_TEST_NCPUS pins the configured
// processor count.  All three are set only in a forked child's environment.
#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/syscall.h>
#include <sys/time.h>
#include <time.h>
#include <unistd.h>

extern "C" long __sysconf(int name);

namespace {

enum class Now { real, fixed, fail };

Now fake_now(struct timespec *ts) {
  const char *text = getenv("KAVMOR_TEST_NOW");
  if (text == nullptr) return Now::real;
  if (strcmp(text, "fail") == 0) return Now::fail;
  char *end = nullptr;
  ts->tv_sec = strtoll(text, &end, 10);
  ts->tv_nsec = 0;
  if (*end == '.') {
    long scale = 100000000;
    for (const char *p = end + 1; *p >= '0' && *p <= '9' && scale > 0; ++p, scale /= 10)
      ts->tv_nsec += (*p - '0') * scale;
  }
  return Now::fixed;
}

}  // namespace

extern "C" int clock_settime(clockid_t clock, const struct timespec *ts) noexcept {
  const char *record = getenv("KAVMOR_TEST_CLOCK_RECORD");
  if (record == nullptr) {
    if (geteuid() == 0) {
      errno = EPERM;
      return -1;
    }
    return static_cast<int>(syscall(SYS_clock_settime, clock, ts));
  }
  FILE *f = fopen(record, "w");
  if (f == nullptr) return -1;
  fprintf(f, "%d %lld %ld\n", static_cast<int>(clock), static_cast<long long>(ts->tv_sec),
          static_cast<long>(ts->tv_nsec));
  fclose(f);
  return 0;
}

extern "C" int clock_gettime(clockid_t clock, struct timespec *ts) noexcept {
  if (clock == CLOCK_REALTIME) {
    switch (fake_now(ts)) {
      case Now::fixed:
        return 0;
      case Now::fail:
        errno = EINVAL;
        return -1;
      case Now::real:
        break;
    }
  }
  return static_cast<int>(syscall(SYS_clock_gettime, clock, ts));
}

extern "C" int gettimeofday(struct timeval *tv, void *tz) noexcept {
  struct timespec ts;
  switch (fake_now(&ts)) {
    case Now::fixed:
      tv->tv_sec = ts.tv_sec;
      tv->tv_usec = ts.tv_nsec / 1000;
      return 0;
    case Now::fail:
      errno = EFAULT;
      return -1;
    case Now::real:
      break;
  }
  return static_cast<int>(syscall(SYS_gettimeofday, tv, tz));
}

extern "C" time_t time(time_t *out) noexcept {
  struct timespec ts;
  if (fake_now(&ts) != Now::fixed && syscall(SYS_clock_gettime, CLOCK_REALTIME, &ts) != 0)
    return static_cast<time_t>(-1);
  if (out != nullptr) *out = ts.tv_sec;
  return ts.tv_sec;
}

extern "C" long sysconf(int name) noexcept {
  const char *n = getenv("KAVMOR_TEST_NCPUS");
  if (name == _SC_NPROCESSORS_CONF && n != nullptr) return strtol(n, nullptr, 10);
  return __sysconf(name);
}
