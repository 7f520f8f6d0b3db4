// SPDX-License-Identifier: MIT
// getfileinfoqq_, getfileinfoqqi8_: list the entries of a directory that
// match a wildcard, one call per entry, in a file information record.
#include <dirent.h>
#include <errno.h>
#include <pthread.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>

#include <atomic>

#include "common/cstr.h"
#include "common/errors.h"
#include "common/path_split.h"
#include "common/wildcard.h"

namespace {

// Handle values the caller sees besides a live stream.
constexpr fint8 kFirst = -1;
constexpr fint8 kEnded = -2;
constexpr fint8 kFailed = -3;

// Patterns of this many characters or more are refused.
constexpr fchar_len kPatternLimit = 4351;

// The streams this library opened for listings and has not closed yet, each
// under the number the caller's handle holds.  A handle is read as a stream
// only when it names one of them, so a stale or made-up handle can never
// reach readdir.  The numbers are small (1 up to 2^31 - 1, then from 1 again,
// skipping any still live), so that a handle kept in an INTEGER(4) variable
// by the modules' INTEGER(4) form loses nothing, and a closed listing's
// number is not issued again for a long time.  Listings on several threads
// look their streams up side by side; only opening and closing one writes.
struct Listing {
  fint8 id;
  DIR *dir;
};
struct Registry {
  pthread_rwlock_t lock = PTHREAD_RWLOCK_INITIALIZER;
  Listing *live = nullptr;
  size_t count = 0;
  size_t capacity = 0;
  fint8 last_id = 0;
  std::atomic<uint64_t> closings{0};  // streams closed so far
};
Registry registry;
constexpr fint8 kLastId = 0x7fffffff;

// The listing this thread last opened or found live, and the number of
// closings then: while no stream has been closed since, it is still live,
// and the next call of its listing skips the lock.
struct LastLive {
  Listing listing;
  uint64_t closings;
};
thread_local LastLive last_live = {{0, nullptr}, 0};

void remember(const Listing &listing) {
  last_live = {listing, registry.closings.load(std::memory_order_relaxed)};  // under the lock
}

bool is_live(fint8 id) {
  for (size_t i = 0; i < registry.count; ++i)
    if (registry.live[i].id == id) return true;
  return false;
}

// Registers dir and returns its number, or 0 when the table cannot grow.
fint8 register_stream(DIR *dir) {
  pthread_rwlock_wrlock(&registry.lock);
  fint8 id = 0;
  if (registry.count == registry.capacity) {
    const size_t capacity = registry.capacity ? registry.capacity * 2 : 8;
    void *grown = realloc(registry.live, capacity * sizeof(Listing));
    if (grown != nullptr) {
      registry.live = static_cast<Listing *>(grown);
      registry.capacity = capacity;
    }
  }
  if (registry.count < registry.capacity) {
    do {
      registry.last_id = registry.last_id == kLastId ? 1 : registry.last_id + 1;
    } while (is_live(registry.last_id));
    id = registry.last_id;
    registry.live[registry.count++] = {id, dir};
    remember(registry.live[registry.count - 1]);
  }
  pthread_rwlock_unlock(&registry.lock);
  return id;
}

// The live stream a handle names, or null.
DIR *find_stream(fint8 handle) {
  const LastLive &last = last_live;
  if (last.listing.dir != nullptr && last.listing.id == handle &&
      registry.closings.load(std::memory_order_acquire) == last.closings)
    return last.listing.dir;
  DIR *found = nullptr;
  pthread_rwlock_rdlock(&registry.lock);
  for (size_t i = registry.count; i > 0; --i) {
    if (registry.live[i - 1].id == handle) {
      found = registry.live[i - 1].dir;
      remember(registry.live[i - 1]);
      break;
    }
  }
  pthread_rwlock_unlock(&registry.lock);
  return found;
}

void close_stream(DIR *dir) {
  pthread_rwlock_wrlock(&registry.lock);
  for (size_t i = 0; i < registry.count; ++i) {
    if (registry.live[i].dir == dir) {
      registry.live[i] = registry.live[--registry.count];
      registry.closings.fetch_add(1, std::memory_order_release);
      break;
    }
  }
  pthread_rwlock_unlock(&registry.lock);
  closedir(dir);
}

fint4 fail() {
  kavmor::fail_errno(ENOENT);
  return 0;
}

// Ends a listing: the stream is closed and the handle tells how it ended.
fint4 finish(fint8 *handle, DIR *dir, fint8 state) {
  if (dir != nullptr) close_stream(dir);
  *handle = state;
  return fail();
}

int attributes(const struct stat &st, const char *name) {
  int attr;
  if (S_ISDIR(st.st_mode)) {
    attr = 16;
  } else if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode) || S_ISFIFO(st.st_mode)) {
    attr = 4;
  } else {
    attr = (st.st_mode & S_IWUSR) ? 0 : 1;
  }
  if (name[0] == '.') attr += 2;
  return attr;
}

void put32(unsigned char *record, size_t offset, int64_t value) {
  const uint32_t v = static_cast<uint32_t>(value);
  memcpy(record + offset, &v, sizeof v);
}

void put64(unsigned char *record, size_t offset, int64_t value) {
  memcpy(record + offset, &value, sizeof value);
}

// Record layouts: times at 0, 4, 8; then the length, attributes and the
// 255-character name, with a 64-bit length in the wide form.
template <bool Wide>
struct Layout {
  static constexpr size_t kAttributes = Wide ? 20 : 16;
  static constexpr size_t kName = Wide ? 24 : 20;
  static void length(unsigned char *record, off_t size) {
    if (Wide) put64(record, 12, size);
    else put32(record, 12, size);
  }
};

template <bool Wide>
fint4 list_next(const char *pattern, void *info, fint8 *handle, fchar_len pattern_len) {
  using L = Layout<Wide>;
  if (pattern == nullptr) {
    kavmor::fail_errno(EINVAL);
    return 0;
  }
  DIR *dir = nullptr;
  if (*handle != kFirst) {
    dir = find_stream(*handle);
    if (dir == nullptr) {
      // Not a live listing.  An ended one keeps its end state; anything else
      // (0, a value never issued) ends as an error, so a loop waiting for
      // one of the two end states stops.
      if (*handle != kEnded) *handle = kFailed;
      return fail();
    }
  }

  const fchar_len n = kavmor::trimmed_length(pattern, pattern_len);
  if (n >= kPatternLimit) return finish(handle, dir, kFailed);
  // The pattern as a C string: it ends at a NUL, if it holds one.  Every
  // call needs its name part, the wildcard; only the first its directory.
  const size_t length = strnlen(pattern, static_cast<size_t>(n));
  const size_t name_at = kavmor::name_offset(pattern, length);
  // A lone "*", the usual pattern, matches every name.
  const bool every_name = length - name_at == 1 && pattern[name_at] == '*';
  char wildcard[kPatternLimit];
  if (!every_name) {
    memcpy(wildcard, pattern + name_at, length - name_at);
    wildcard[length - name_at] = '\0';
  }

  if (dir == nullptr) {
    char text[kPatternLimit];
    memcpy(text, pattern, length);
    text[length] = '\0';
    dir = opendir(kavmor::split_at_last_slash(text, ".").directory);
    if (dir == nullptr) return finish(handle, nullptr, kFailed);
    const fint8 id = register_stream(dir);
    if (id == 0) {
      closedir(dir);
      return finish(handle, nullptr, kFailed);
    }
    *handle = id;
  }

  unsigned char *record = static_cast<unsigned char *>(info);
  for (;;) {
    // Only readdir's own errno tells a failed read from the end of the
    // stream: a stale value the caller left must not turn a normal end into
    // an error.  A call that finds an entry leaves errno as it was.
    const int callers_errno = errno;
    errno = 0;
    const struct dirent *entry = readdir(dir);
    if (entry == nullptr) {
      const fint8 state = (errno == 0 || errno == ENOENT) ? kEnded : kFailed;
      return finish(handle, dir, state);
    }
    errno = callers_errno;
    if (!every_name && !kavmor::wildcard_match(wildcard, entry->d_name)) continue;

    // Blanks over the whole field, then the name: a fixed-size fill is a
    // few stores, where a fill of the rest after the name is a slow loop.
    char *name = reinterpret_cast<char *>(record + L::kName);
    const size_t name_len = strlen(entry->d_name);
    memset(name, ' ', 255);
    memcpy(name, entry->d_name, name_len < 255 ? name_len : 255);
    // The entry's status relative to the open directory itself: no path to
    // join and resolve again, and the directory read is the one described.
    struct stat st;
    if (fstatat(dirfd(dir), entry->d_name, &st, 0) != 0) return finish(handle, dir, kFailed);
    put32(record, 0, st.st_ctime);
    put32(record, 4, st.st_mtime);
    put32(record, 8, st.st_atime);
    L::length(record, st.st_size);
    put32(record, L::kAttributes, attributes(st, entry->d_name));
    return static_cast<fint4>(name_len);
  }
}

}  // namespace

KAVMOR_EXPORT fint4 getfileinfoqq_(const char *pattern, void *info, fint8 *handle,
                                   fchar_len pattern_len) {
  return list_next<false>(pattern, info, handle, pattern_len);
}

KAVMOR_EXPORT fint4 getfileinfoqqi8_(const char *pattern, void *info, fint8 *handle,
                                     fchar_len pattern_len) {
  return list_next<true>(pattern, info, handle, pattern_len);
}
