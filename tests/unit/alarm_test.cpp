// SPDX-License-Identifier: MIT
// alarm_: the alarm thread, the seconds-left arithmetic and re-arming from
// inside the procedure.  Every case runs in a child, so each starts idle.
#include <dirent.h>
#include <gtest/gtest.h>
#include <pthread.h>
#include <sys/times.h>
#include <time.h>
#include <unistd.h>

#include "kavmor_test.h"
#include "signals_child.h"

using kvsig::Note;

namespace {

constexpr int64_t kResult = 1000;
constexpr int64_t kThreads = 1001;

double now() {
  struct timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

void pause_for(double seconds) {
  const double until = now() + seconds;
  while (now() < until) usleep(10000);
}

int64_t thread_count() {
  DIR *d = opendir("/proc/self/task");
  int64_t n = 0;
  while (const dirent *e = readdir(d))
    if (e->d_name[0] != '.') ++n;
  closedir(d);
  return n;
}

fint4 arm(fint4 seconds, kavmor_alarm_proc proc) { return alarm_(&seconds, proc); }

// Waits for the alarm's time unit (half a clock tick of times()) to begin
// anew, so that a call made at once still falls in the unit of the arming.
void start_of_half_tick() {
  struct tms t;
  const clock_t unit = times(&t) / 2;
  while (times(&t) / 2 == unit) {
  }
}

void nothing() {}

double g_start;
pthread_t g_main_thread;
volatile int g_calls;

// Notes the time of each call in milliseconds and whether it ran on the
// main thread; re-arms once for one second.  The call is counted after its
// notes, so a main thread that stops at the count has them all.
void rearm_once() {
  const int call = g_calls + 1;
  kvsig::note(static_cast<int64_t>((now() - g_start) * 1000),
              pthread_equal(pthread_self(), g_main_thread) ? 1 : 0);
  if (call == 1) kvsig::note(kResult, arm(1, rearm_once));
  g_calls = call;
}

// Notes the time of the call and its thread, as above, without re-arming.
void note_call() {
  ++g_calls;
  kvsig::note(static_cast<int64_t>((now() - g_start) * 1000),
              pthread_equal(pthread_self(), g_main_thread) ? 1 : 0);
}

constexpr int64_t kOtherCall = 1002;
void other_call() { kvsig::note(kOtherCall, 0); }

volatile int g_ran;
void mark_ran() { g_ran = 1; }

}  // namespace

TEST(Alarm, SecondsLeftRoundElapsedTimeUpAndArmedAlarmStays) {
  const kvsig::Outcome out = kvsig::run([] {
    kvsig::note(kResult, arm(0, nothing));  // idle: nothing to do
    kvsig::note(kResult, arm(-5, nothing));
    kvsig::note(kThreads, thread_count());
    start_of_half_tick();
    const fint4 armed = arm(10, nothing);
    const fint4 just_armed = arm(10, nothing);
    kvsig::note(kResult, armed);
    kvsig::note(kThreads, thread_count());
    kvsig::note(kResult, just_armed);
    pause_for(0.3);
    kvsig::note(kResult, arm(10, nothing));  // 0.3 s rounds up to 1
    pause_for(0.9);
    kvsig::note(kResult, arm(0, nothing));   // 1.2 s rounds up to 2; not cancelled
    kvsig::note(kResult, arm(3, nothing));   // nor moved
  });
  ASSERT_TRUE(out.exited(0));
  const std::vector<Note> expected = {{kResult, 0},  {kResult, 0},  {kThreads, 1},
                                      {kResult, 0},  {kThreads, 2}, {kResult, 10},
                                      {kResult, 9},  {kResult, 8},  {kResult, 8}};
  EXPECT_EQ(out.notes, expected);
}

TEST(Alarm, NearlyExpiredAlarmReportsOneSecondLeftAndFiresUnchanged) {
  // Two seconds armed, one gone: one left.  Neither a later arming with
  // another procedure nor a call with 0 changes or cancels the alarm.
  const kvsig::Outcome out = kvsig::run([] {
    g_start = now();
    g_main_thread = pthread_self();
    kvsig::note(kResult, arm(2, note_call));
    pause_for(1.0);
    kvsig::note(kResult, arm(10, other_call));
    kvsig::note(kResult, arm(0, other_call));
    while (g_calls < 1 && now() - g_start < 4.0) usleep(10000);
    pause_for(0.3);  // no second call follows
  });
  ASSERT_TRUE(out.exited(0));
  ASSERT_EQ(out.notes.size(), 4u) << ::testing::PrintToString(out.notes);
  EXPECT_EQ(out.notes[0], (Note{kResult, 0}));
  EXPECT_EQ(out.notes[1], (Note{kResult, 1}));
  EXPECT_EQ(out.notes[2], (Note{kResult, 1}));
  const Note call = out.notes[3];  // the first procedure, once, off the main thread
  EXPECT_GE(call.a, 1900);
  EXPECT_LT(call.a, 2600);
  EXPECT_EQ(call.b, 0);
}

TEST(Alarm, ProcedureRunsOnTheAlarmThreadAndMayRearm) {
  const kvsig::Outcome out = kvsig::run([] {
    g_start = now();
    g_main_thread = pthread_self();
    kvsig::note(kResult, arm(1, rearm_once));
    while (g_calls < 2 && now() - g_start < 4.0) usleep(10000);
    pause_for(0.2);  // no third call follows
  });
  ASSERT_TRUE(out.exited(0));
  ASSERT_EQ(out.notes.size(), 4u);
  EXPECT_EQ(out.notes[0], (Note{kResult, 0}));
  EXPECT_EQ(out.notes[2], (Note{kResult, 0}));  // re-armed from inside
  const Note first = out.notes[1], second = out.notes[3];
  EXPECT_EQ(first.b, 0);  // not the main thread
  EXPECT_EQ(second.b, 0);
  EXPECT_GE(first.a, 900);
  EXPECT_LT(first.a, 1600);
  EXPECT_GE(second.a - first.a, 900);
  EXPECT_LT(second.a - first.a, 1600);
}

TEST(Alarm, ForkedChildStartsIdleAndGetsItsOwnThread) {
  const kvsig::Outcome out = kvsig::run([] {
    // The alarm thread runs a procedure first, so it is well past its start
    // when the process forks.  Under AddressSanitizer a thread start that
    // fork() cuts short leaves the sanitizer's locks held in the child, whose
    // own alarm thread then never starts.
    const double begun = now();
    arm(1, mark_ran);
    while (!g_ran && now() - begun < 10.0) usleep(10000);
    arm(10, nothing);  // pending in this process only
    const kvsig::Outcome child = kvsig::run([] {
      g_start = now();
      g_main_thread = pthread_self();
      kvsig::note(kResult, arm(1, rearm_once));
      // Waits long enough for a loaded machine; it ends at the first call.
      while (g_calls < 1 && now() - g_start < 10.0) usleep(10000);
    });
    kvsig::note(kResult, child.exited(0));
    for (const Note &n : child.notes) kvsig::note(n.a, n.b);
    kvsig::note(kResult, arm(0, nothing));  // still armed here
  });
  ASSERT_TRUE(out.exited(0));
  ASSERT_EQ(out.notes.size(), 5u) << ::testing::PrintToString(out.notes);
  EXPECT_EQ(out.notes[0], (Note{kResult, 1}));  // the grandchild exited 0
  EXPECT_EQ(out.notes[1], (Note{kResult, 0}));  // and could arm
  EXPECT_GE(out.notes[2].a, 900);               // its alarm fired, not early
  EXPECT_LT(out.notes[2].a, 5000);              // (a loaded machine may be late)
  EXPECT_EQ(out.notes[4].a, kResult);  // the parent's alarm kept on counting down
  EXPECT_GE(out.notes[4].b, 4);
  EXPECT_LE(out.notes[4].b, 9);
}
