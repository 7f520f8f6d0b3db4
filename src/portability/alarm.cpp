// SPDX-License-Identifier: MIT
// alarm_: calls a Fortran procedure once after a number of seconds, from the
// library's one alarm thread.  No signal is involved.
#include <pthread.h>
#include <stdint.h>
#include <sys/time.h>
#include <sys/times.h>
#include <time.h>
#include <unistd.h>

#include "common/fortran.h"

// Bound weakly so that a process without thread creation is detected.
extern "C" int pthread_create(pthread_t *, const pthread_attr_t *, void *(*)(void *),
                              void *) __THROWNL __attribute__((weak));

namespace {

pthread_mutex_t mutx = PTHREAD_MUTEX_INITIALIZER;
pthread_cond_t condw_freeze = PTHREAD_COND_INITIALIZER;  // idle: nothing armed
pthread_cond_t condw_run = PTHREAD_COND_INITIALIZER;     // armed: waiting to expire

// All guarded by mutx.
int32_t countdown = -1;  // -1 idle, otherwise the armed seconds
kavmor_alarm_proc pRunProc;
uint64_t savedTicks;  // halved low 32 bits of the tick count at arming
pthread_t hThrtead;
bool thread_started;

// Halving keeps the unsigned tick count's difference clear of the sign bit.
uint64_t halved_ticks() {
  struct tms unused;
  return static_cast<uint32_t>(times(&unused)) >> 1;
}

// Seconds left of the armed alarm; never 0 while it is armed.
fint4 seconds_left(uint64_t now) {
  const uint64_t diff = now > savedTicks ? now - savedTicks : savedTicks - now;
  long half_rate = sysconf(_SC_CLK_TCK) / 2;
  if (half_rate < 1) half_rate = 1;
  const uint64_t rate = static_cast<uint64_t>(half_rate);
  const int64_t elapsed = static_cast<int64_t>((diff + rate - 1) / rate);
  const int64_t left = countdown - elapsed;
  return left < 2 ? 1 : static_cast<fint4>(left);
}

// fork() copies neither the alarm thread nor, as with alarm(2), a pending
// alarm: the child starts idle and makes its own thread when it arms.  The
// lock is held across fork() so the child's copy of the state is whole.
void before_fork() { pthread_mutex_lock(&mutx); }
void after_fork_in_parent() { pthread_mutex_unlock(&mutx); }
void after_fork_in_child() {
  countdown = -1;
  thread_started = false;
  hThrtead = pthread_t();
  pthread_cond_init(&condw_freeze, nullptr);
  pthread_cond_init(&condw_run, nullptr);
  pthread_mutex_unlock(&mutx);
}

}  // namespace

// The alarm thread: waits for an alarm to be armed, waits it out, and calls
// its procedure without the lock, so the procedure may arm the next one.
KAVMOR_EXPORT void *alarm_callback(void *unused) {
  (void)unused;
  for (;;) {
    pthread_mutex_lock(&mutx);
    while (countdown == -1) pthread_cond_wait(&condw_freeze, &mutx);
    struct timeval now;
    gettimeofday(&now, nullptr);
    struct timespec deadline;
    deadline.tv_sec = now.tv_sec + countdown;
    deadline.tv_nsec = now.tv_usec * 1000L;
    // An armed alarm can be neither moved nor cancelled, so a wake-up before
    // the deadline is spurious: keep waiting for the same deadline.
    int rc;
    do {
      rc = pthread_cond_timedwait(&condw_run, &mutx, &deadline);
    } while (rc == 0);
    countdown = -1;
    const kavmor_alarm_proc proc = pRunProc;
    pthread_mutex_unlock(&mutx);
    if (proc != nullptr) proc();
  }
  return nullptr;
}

// Arms an alarm when none is armed and seconds is positive; while one is
// armed, returns its seconds left and changes nothing.
KAVMOR_EXPORT fint4 alarm_(const fint4 *seconds, kavmor_alarm_proc procedure) {
  pthread_mutex_lock(&mutx);
  const uint64_t now = halved_ticks();
  if (countdown != -1) {
    const fint4 left = seconds_left(now);
    pthread_mutex_unlock(&mutx);
    return left;
  }
  if (*seconds <= 0) {
    pthread_mutex_unlock(&mutx);
    return 0;
  }
  savedTicks = now;
  countdown = *seconds;
  pRunProc = procedure;
  if (thread_started) {
    pthread_cond_signal(&condw_run);
  } else if (&pthread_create == nullptr) {
    _zelqo_lib_err(1008);
  } else if (pthread_create(&hThrtead, nullptr, alarm_callback, nullptr) == 0) {
    static bool fork_handlers;
    if (!fork_handlers)
      fork_handlers = pthread_atfork(before_fork, after_fork_in_parent, after_fork_in_child) == 0;
    thread_started = true;
  } else {
    // Without a thread the alarm could never fire, and would block every
    // later arming: leave it idle so a later call tries again.
    countdown = -1;
  }
  pthread_mutex_unlock(&mutx);
  pthread_cond_signal(&condw_freeze);
  return 0;
}
