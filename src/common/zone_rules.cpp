// SPDX-License-Identifier: MIT
// tzset on change only.  Two kinds of change matter: TZ now says something
// else than when the rules were read, and someone else (mktime, localtime,
// the program's own calls) has had the C library read other rules since.
// Neither shows reliably in the environment's pointers: setenv hands back
// the very string it stored before for the same text, so TZ going B -> A -> B
// leaves environ exactly as it was, and zones with the same names share the
// names' storage too.
//
// With TZ set, tzset itself is the check: the C library compares TZ's text
// with the text it last read its rules for, whoever read them, and returns
// at once when they agree.  That costs a lookup of TZ under the library's
// lock and nothing else.
//
// With TZ unset every tzset stats the zone file, so it is avoided while
// nothing can have changed: a snapshot of environ's pointers (setenv, putenv
// and unsetenv always store a different entry pointer in the TZ slot, shift
// the entries or add one at the end; clearenv empties environ) and of the
// zone names and offsets that tzset leaves behind, taken right after tzset,
// is compared on each call.  What it cannot see is TZ set and unset again
// between two calls with, meanwhile, rules read elsewhere that have the
// very names and offsets of the default zone.
#include "common/zone_rules.h"

#include <pthread.h>
#include <stddef.h>
#include <string.h>
#include <time.h>

#include <atomic>

extern char **environ;

namespace {

struct Snapshot {
  char **env;      // environ
  char *first;     // env[0]
  char *last;      // env[count - 1], null when empty
  size_t count;    // entries before the terminating null
  size_t tz_at;    // index of the TZ entry; count when TZ is unset
  char *tz;        // env[tz_at]
  char *zone[2];   // tzname after the rules were read
  long offset;     // timezone
  int dst;         // daylight
};

// A sequence lock: odd while the snapshot is being written, 0 before the
// first tzset.  The fields are atomics so that readers racing a writer are
// well defined; a reader that sees the sequence move takes the lock.
std::atomic<unsigned> sequence{0};
std::atomic<char **> s_env{nullptr};
std::atomic<char *> s_first{nullptr}, s_last{nullptr}, s_tz{nullptr};
std::atomic<char *> s_zone0{nullptr}, s_zone1{nullptr};
std::atomic<size_t> s_count{0}, s_tz_at{0};
std::atomic<long> s_offset{0};
std::atomic<int> s_dst{0};
pthread_mutex_t writer = PTHREAD_MUTEX_INITIALIZER;

bool load(Snapshot *v) {
  const unsigned before = sequence.load(std::memory_order_acquire);
  if (before == 0 || (before & 1) != 0) return false;
  v->env = s_env.load(std::memory_order_relaxed);
  v->first = s_first.load(std::memory_order_relaxed);
  v->last = s_last.load(std::memory_order_relaxed);
  v->count = s_count.load(std::memory_order_relaxed);
  v->tz_at = s_tz_at.load(std::memory_order_relaxed);
  v->tz = s_tz.load(std::memory_order_relaxed);
  v->zone[0] = s_zone0.load(std::memory_order_relaxed);
  v->zone[1] = s_zone1.load(std::memory_order_relaxed);
  v->offset = s_offset.load(std::memory_order_relaxed);
  v->dst = s_dst.load(std::memory_order_relaxed);
  std::atomic_thread_fence(std::memory_order_acquire);
  return sequence.load(std::memory_order_relaxed) == before;
}

bool still_current(const Snapshot &v) {
  char **const env = environ;
  if (env != v.env) return false;
  if (env != nullptr) {
    if (env[0] != v.first) return false;
    if (v.count > 0 && env[v.count - 1] != v.last) return false;
    if (env[v.count] != nullptr) return false;
    if (v.tz_at < v.count && env[v.tz_at] != v.tz) return false;
  }
  return tzname[0] == v.zone[0] && tzname[1] == v.zone[1] && timezone == v.offset &&
         daylight == v.dst;
}

enum class State { kStale, kUnset, kSet };

// kUnset / kSet: environ is as the snapshot found it, TZ unset or set.
State state() {
  Snapshot v;
  if (!load(&v) || !still_current(v)) return State::kStale;
  return v.tz_at < v.count ? State::kSet : State::kUnset;
}

Snapshot take() {
  Snapshot v = {};
  v.env = environ;
  if (v.env != nullptr) {
    v.first = v.env[0];
    size_t n = 0;
    v.tz_at = static_cast<size_t>(-1);
    for (; v.env[n] != nullptr; ++n)
      if (v.tz_at == static_cast<size_t>(-1) && strncmp(v.env[n], "TZ=", 3) == 0) v.tz_at = n;
    v.count = n;
    if (v.tz_at == static_cast<size_t>(-1)) v.tz_at = n;
    v.last = n > 0 ? v.env[n - 1] : nullptr;
    v.tz = v.env[v.tz_at];
  }
  v.zone[0] = tzname[0];
  v.zone[1] = tzname[1];
  v.offset = timezone;
  v.dst = daylight;
  return v;
}

void publish(const Snapshot &v) {
  const unsigned s = sequence.load(std::memory_order_relaxed);
  sequence.store(s + 1, std::memory_order_relaxed);
  std::atomic_thread_fence(std::memory_order_release);
  s_env.store(v.env, std::memory_order_relaxed);
  s_first.store(v.first, std::memory_order_relaxed);
  s_last.store(v.last, std::memory_order_relaxed);
  s_count.store(v.count, std::memory_order_relaxed);
  s_tz_at.store(v.tz_at, std::memory_order_relaxed);
  s_tz.store(v.tz, std::memory_order_relaxed);
  s_zone0.store(v.zone[0], std::memory_order_relaxed);
  s_zone1.store(v.zone[1], std::memory_order_relaxed);
  s_offset.store(v.offset, std::memory_order_relaxed);
  s_dst.store(v.dst, std::memory_order_relaxed);
  // Skip 0 on wrap-around: it means "never read".
  sequence.store(s + 2 == 0 ? 2 : s + 2, std::memory_order_release);
}

}  // namespace

namespace kavmor {

void refresh_zone_rules() {
  switch (state()) {
    case State::kUnset:
      return;
    case State::kSet:
      tzset();
      return;
    case State::kStale:
      break;
  }
  pthread_mutex_lock(&writer);
  const State again = state();  // another thread may have read them meanwhile
  if (again != State::kUnset) tzset();
  if (again == State::kStale) publish(take());
  pthread_mutex_unlock(&writer);
}

}  // namespace kavmor
