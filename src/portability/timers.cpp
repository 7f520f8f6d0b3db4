// SPDX-License-Identifier: MIT
// Processor-time, wall-clock and time-of-day timers.
#include <stdint.h>
#include <stdio.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/times.h>
#include <time.h>
#include <unistd.h>

#include "common/cstr.h"
#include "common/platform.h"
#include "portability/time_fields.h"

namespace {

// Configured processors, asked of the system once; -1 until then.  Every
// writer stores the same value, so racing first calls are harmless.
int32_t ncpus = -1;

// Snapshot slots of dtime_/dtimer8_ (user, system seconds); flag names the
// slot the next call fills, so each reading stays for the next call.
unsigned char flag = 0;
double tarray_tmp0[2] = {0.0, 0.0};
double tarray_tmp1[2] = {0.0, 0.0};

int64_t firstTime = 0;  // timef_: time value of the first call
double base_time = 0.0;  // dclock_: the process start time

bool multiprocessor() {
  int32_t n = __atomic_load_n(&ncpus, __ATOMIC_RELAXED);
  if (n == -1) {
    n = static_cast<int32_t>(sysconf(_SC_NPROCESSORS_CONF));
    __atomic_exchange_n(&ncpus, n, __ATOMIC_SEQ_CST);
  }
  return n >= 2;
}

// Processor time since the process started: clock() on a multiprocessor
// (user and system together), times() otherwise.
void processor_time(double *user, double *system) {
  if (multiprocessor()) {
    *user = static_cast<double>(clock()) * 1.0E-6;
    *system = 0.0;
    return;
  }
  struct tms t;
  times(&t);
  const double tick = static_cast<double>(sysconf(_SC_CLK_TCK));
  *user = static_cast<double>(t.tms_utime) / tick;
  *system = static_cast<double>(t.tms_stime) / tick;
}

template <class R>
R dtime(R parts[2]) {
  double u, s;
  processor_time(&u, &s);
  double *fill = flag == 0 ? tarray_tmp1 : tarray_tmp0;
  const double *previous = flag == 0 ? tarray_tmp0 : tarray_tmp1;
  fill[0] = u;
  fill[1] = s;
  parts[0] = static_cast<R>(u - previous[0]);
  parts[1] = static_cast<R>(s - previous[1]);
  flag ^= 1;
  return parts[0] + parts[1];
}

freal4 secnds(freal4 base) {
  struct timeval tv;
  struct tm t;
  if (gettimeofday(&tv, nullptr) != 0 || !kavmor::local_fields(tv.tv_sec, &t)) return 0.0f;
  const int n = t.tm_hour * 3600 + t.tm_min * 60 + t.tm_sec;
  const freal4 fraction = static_cast<freal4>(tv.tv_usec) * 1.0E-6f;
  freal4 now = static_cast<freal4>(n) + fraction;
  if (base == 0.0f) return now;
  if (now < base) now += 86400.0f;  // the interval crossed midnight
  const freal4 d = now - base;
  return d < 0.0f ? 0.0f : d;
}

void time_of_day(char *string, fchar_len string_len) {
  struct tm t;
  if (!kavmor::local_now(&t)) return;
  char text[12];
  if (snprintf(text, sizeof text, "%02d:%02d:%02d", t.tm_hour, t.tm_min, t.tm_sec) < 0) return;
  CstrToFstr(string, text, string_len, 8);
}

}  // namespace

// On a multiprocessor only the user time is reported, in parts(1).
KAVMOR_EXPORT freal4 etime_(freal4 parts[2]) {
  if (multiprocessor()) {
    struct rusage ru;
    getrusage(RUSAGE_SELF, &ru);
    parts[0] = static_cast<freal4>(static_cast<double>(ru.ru_utime.tv_sec) +
                                   static_cast<double>(ru.ru_utime.tv_usec) * 1.0E-6);
    parts[1] = 0.0f;
  } else {
    struct tms t;
    times(&t);
    const freal4 tick = static_cast<freal4>(sysconf(_SC_CLK_TCK));
    parts[0] = static_cast<freal4>(t.tms_utime) / tick;
    parts[1] = static_cast<freal4>(t.tms_stime) / tick;
  }
  return parts[0] + parts[1];
}

KAVMOR_EXPORT freal4 dtime_(freal4 parts[2]) { return dtime(parts); }
KAVMOR_EXPORT freal8 dtimer8_(freal8 parts[2]) { return dtime(parts); }

KAVMOR_EXPORT freal8 dclock_(void) {
  if (base_time == 0.0) base_time = for__process_start_time();
  return for_since_epoch_t(&base_time);
}

KAVMOR_EXPORT void clockx_(freal8 *microseconds) {
  struct timeval tv;
  if (gettimeofday(&tv, nullptr) != 0) return;
  *microseconds = static_cast<double>(tv.tv_sec) * 1.0E6 + static_cast<double>(tv.tv_usec);
}

KAVMOR_EXPORT fint4 gettimeofday_(fint4 values[2], fint4 *status) {
  struct timeval tv;
  const int result = gettimeofday(&tv, nullptr);
  *status = result;
  if (result == 0) {
    values[0] = static_cast<fint4>(tv.tv_sec);
    values[1] = static_cast<fint4>(tv.tv_usec);
  } else {
    values[0] = 0;
    values[1] = 0;
  }
  return result;
}

KAVMOR_EXPORT freal8 rtc_(void) { return static_cast<freal8>(time(nullptr)); }

KAVMOR_EXPORT freal4 secnds_(const freal4 *base) { return secnds(*base); }
KAVMOR_EXPORT freal4 fortran_f_secnds(const freal4 *base) { return secnds(*base); }

KAVMOR_EXPORT freal8 timef_(void) {
  const int64_t now = time(nullptr);
  if (firstTime == 0) {
    firstTime = now;
    return 0.0;
  }
  return static_cast<freal8>(now - firstTime);
}

KAVMOR_EXPORT void clock_(char *string, fchar_len string_len) { time_of_day(string, string_len); }
KAVMOR_EXPORT void time2_(char *string, fchar_len string_len) { time_of_day(string, string_len); }
