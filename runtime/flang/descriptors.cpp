// SPDX-License-Identifier: MIT
// The C side of the Flang bridge (units.f90): descriptors of Flang units,
// what the character primitives remember between calls, and the list of
// units to flush.
//
// Flang 22 and later tell a unit's descriptor (fnum_, beside its access_,
// qsort_ ...).  That object is in a program only when the program calls one
// of those names: a strong reference would link it into every program and
// its access_ ... would shadow the library's, so it is referenced weakly and
// used where the program has it.  Otherwise the file the unit names (INQUIRE
// NAME=) is matched with the process's open descriptors by device, inode and
// access mode, once per connection: only a single match is an answer, and it
// is remembered per unit and checked again (same name, same file) at each
// use, so that later calls cost the same whatever the number of open
// descriptors.  A unit connected to an existing descriptor N (for_fdopen) is
// opened on /proc/self/fd/N: its own descriptor is the one other descriptor
// on N's file.
#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <stddef.h>
#include <pthread.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>

#define HIDDEN extern "C" __attribute__((visibility("hidden")))

// Flang 22's descriptor of a unit, and Flang 21's byte positioning of any
// unit (FSEEK); null where the program lacks them.  fnum_ is a name a
// program may give a procedure of its own: it is taken for Flang's only
// beside Flang's FTELL, which lives in the same object.
extern "C" int fnum_(const int *unit) __attribute__((weak));
extern "C" int _FortranAFseek(int unit, int64_t offset, int whence, const char *source, int line)
    __attribute__((weak));
extern "C" int64_t _FortranAFtell(int unit) __attribute__((weak));

// The unit primitives of this bridge check the unit themselves and start
// where Fortran I/O left off (units.cpp reads this).
HIDDEN const int32_t kv_bridge_self_checked = 1;

namespace {

constexpr int kNameCap = 4096;

// A unit's descriptor as found, and where the character primitives left
// it.  Slots are claimed under g_lock and never given back; the positions
// are read without it, on every character.
struct Slot {
  std::atomic<int64_t> key;  // 0 free, else unit + kKeyBias
  std::atomic<int64_t> put;  // as kv_flang_put_state: next position * 4 + state, 0 none
  std::atomic<int64_t> get;  // as kv_flang_get_kind: next position * 4 + kind, 0 none
  std::atomic<uint64_t> seek;  // kv_flang_named_seekable: name hash | 2 (known) | 1 (has one)
  // The descriptor part, under g_lock.
  bool has_fd;
  int fd;
  dev_t dev;
  ino_t ino;
  int mode;                  // access mode asked for (O_ACCMODE)
  int64_t name_len;
  char name[kNameCap];
};

constexpr int64_t kKeyBias = int64_t{1} << 32;
constexpr int kSlots = 256;  // open addressing; a full table just finds again
Slot g_slots[kSlots];
pthread_mutex_t g_lock = PTHREAD_MUTEX_INITIALIZER;

struct Lock {
  Lock() { pthread_mutex_lock(&g_lock); }
  ~Lock() { pthread_mutex_unlock(&g_lock); }
};

uint32_t home(int32_t unit) { return static_cast<uint32_t>(unit) * 2654435761u; }

// The slot of unit, or null.
Slot *find_slot(int32_t unit) {
  const int64_t key = unit + kKeyBias;
  const uint32_t h = home(unit);
  for (int i = 0; i < kSlots; ++i) {
    Slot *s = &g_slots[(h + static_cast<uint32_t>(i)) % kSlots];
    const int64_t k = s->key.load(std::memory_order_acquire);
    if (k == key) return s;
    if (k == 0) return nullptr;
  }
  return nullptr;
}

// The slot of unit, claimed if need be; null when the table is full.
Slot *claim_slot(int32_t unit) {
  if (Slot *s = find_slot(unit)) return s;
  Lock lock;
  const int64_t key = unit + kKeyBias;
  const uint32_t h = home(unit);
  for (int i = 0; i < kSlots; ++i) {
    Slot *s = &g_slots[(h + static_cast<uint32_t>(i)) % kSlots];
    const int64_t k = s->key.load(std::memory_order_relaxed);
    if (k == key) return s;
    if (k == 0) {
      s->has_fd = false;
      s->key.store(key, std::memory_order_release);
      return s;
    }
  }
  return nullptr;
}

int access_mode(int32_t action) {
  return action == 1 ? O_WRONLY : action == 2 ? O_RDWR : O_RDONLY;
}

bool same_file(const struct stat &a, const struct stat &b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The one open descriptor other than skip on the file of st with the given
// access mode, or -1 when there is none or more than one.
int only_descriptor(const struct stat &st, int mode, int skip) {
  DIR *dir = opendir("/proc/self/fd");
  if (dir == nullptr) return -1;
  const int listing = dirfd(dir);
  int found = -1, count = 0;
  while (struct dirent *e = readdir(dir)) {
    char *end = nullptr;
    const long fd = strtol(e->d_name, &end, 10);
    if (end == e->d_name || *end != '\0' || fd == listing || fd == skip) continue;
    struct stat fst;
    if (fstat(static_cast<int>(fd), &fst) != 0 || !same_file(st, fst)) continue;
    const int flags = fcntl(static_cast<int>(fd), F_GETFL);
    if (flags < 0 || (flags & O_ACCMODE) != mode) continue;
    found = static_cast<int>(fd);
    ++count;
  }
  closedir(dir);
  return count == 1 ? found : -1;
}

// The remembered descriptor still serves this connection: same name and
// access mode, and the descriptor still open on the same file.
bool still_valid(const Slot &s, const char *name, int64_t len, int mode) {
  if (!s.has_fd || s.name_len != len || s.mode != mode || memcmp(s.name, name, len) != 0)
    return false;
  struct stat st;
  return fstat(s.fd, &st) == 0 && st.st_dev == s.dev && st.st_ino == s.ino;
}

}  // namespace

// Flang's own answer where the program has it: the descriptor, or -2 when
// this run-time cannot tell.  The caller has checked that unit is connected.
HIDDEN int32_t kv_flang_fnum(int32_t unit) {
  if (fnum_ == nullptr || _FortranAFtell == nullptr) return -2;
  const int saved = errno;
  const int fd = fnum_(&unit);
  errno = saved;
  return fd >= 0 ? fd : -1;
}

// Moves a unit to byte offset from the start with Flang's own FSEEK: 0, -1
// when it failed, -2 where the program does not have it.
HIDDEN int32_t kv_flang_fseek(int32_t unit, int64_t offset) {
  if (_FortranAFseek == nullptr) return -2;
  const int saved = errno;
  const int r = _FortranAFseek(unit, offset, SEEK_SET, __FILE__, __LINE__);
  errno = saved;
  return r == 0 ? 0 : -1;
}

HIDDEN int32_t kv_flang_find_fd(int32_t unit, const char *name, int64_t namelen, int32_t action) {
  if (namelen <= 0 || namelen >= kNameCap) return -1;
  const int saved = errno;
  const int mode = access_mode(action);
  if (Slot *s = find_slot(unit)) {
    Lock lock;
    if (still_valid(*s, name, namelen, mode)) {
      errno = saved;
      return s->fd;
    }
  }
  char path[kNameCap];
  memcpy(path, name, static_cast<size_t>(namelen));
  path[namelen] = '\0';
  int fd = -1;
  struct stat st;
  if (stat(path, &st) == 0) {
    int source = -1, used = 0;
    const bool adopted =
        sscanf(path, "/proc/self/fd/%d%n", &source, &used) == 1 && used == namelen;
    fd = only_descriptor(st, mode, adopted ? source : -1);
    struct stat fst;
    Slot *s = fd >= 0 && fstat(fd, &fst) == 0 ? claim_slot(unit) : nullptr;
    if (s != nullptr) {
      Lock lock;
      s->has_fd = true;
      s->fd = fd;
      s->dev = fst.st_dev;
      s->ino = fst.st_ino;
      s->mode = mode;
      s->seek.store(0, std::memory_order_relaxed);
      s->name_len = namelen;
      memcpy(s->name, name, static_cast<size_t>(namelen));
    }
  }
  errno = saved;
  return fd;
}

HIDDEN void kv_flang_failed(int32_t end_of_file, int32_t otherwise) {
  if (end_of_file != 0) {
    errno = 0;
  } else if (errno == 0) {
    errno = otherwise;
  }
}

HIDDEN int32_t kv_flang_seekable(int32_t fd) {
  const int saved = errno;
  const bool seekable = fd >= 0 && lseek(fd, 0, SEEK_CUR) >= 0;
  errno = saved;
  return seekable ? 1 : 0;
}

// Whether a named unit's file has a position: 1 or 0, -1 when its
// descriptor is not known.  The answer is kept with the descriptor: a name
// that stays connected means the same kind of file, except the names of
// /proc, whose file changes with the descriptor they name.
HIDDEN int32_t kv_flang_named_seekable(int32_t unit, const char *name, int64_t namelen,
                                       int32_t action) {
  const bool proc = namelen >= 6 && memcmp(name, "/proc/", 6) == 0;
  uint64_t h = 14695981039346656037ull ^ static_cast<uint64_t>(access_mode(action));
  for (int64_t i = 0; i < namelen; ++i) h = (h ^ static_cast<unsigned char>(name[i])) * 1099511628211ull;
  h &= ~uint64_t{3};
  if (Slot *s = proc ? nullptr : find_slot(unit)) {
    const uint64_t v = s->seek.load(std::memory_order_relaxed);
    if ((v & ~uint64_t{3}) == h && (v & 2) != 0) return static_cast<int32_t>(v & 1);
  }
  const int fd = kv_flang_find_fd(unit, name, namelen, action);
  if (fd < 0) return -1;
  const int32_t r = kv_flang_seekable(fd);
  if (Slot *s = find_slot(unit)) s->seek.store(h | 2 | (r != 0 ? 1 : 0), std::memory_order_relaxed);
  return r;
}

// Size of the regular file open on fd, or -1 (not regular, or unknown).
HIDDEN int64_t kv_flang_file_size(int32_t fd) {
  const int saved = errno;
  struct stat st;
  const bool ok = fd >= 0 && fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  errno = saved;
  return ok ? static_cast<int64_t>(st.st_size) : -1;
}

// fputc's view of a formatted unit at position pos (from 1):
//   0  not known: the last fputc did not leave the unit here;
//   1  writable, at the end of its file, buffered output;
//   2  the same on a character device: each byte goes out at once, so that
//      a byte the device refuses is reported by the call that wrote it;
//   3  a writable unformatted stream unit.
HIDDEN int32_t kv_flang_put_state(int32_t unit, int64_t pos) {
  const Slot *s = find_slot(unit);
  if (s == nullptr) return 0;
  const int64_t v = s->put.load(std::memory_order_relaxed);
  return v >> 2 == pos ? static_cast<int32_t>(v & 3) : 0;
}

// Works out the state for fd (-1 when unknown): -1 when pos is inside a
// regular file, where a formatted write would end the file.  What is still
// buffered beyond the file's size only makes the file longer, so a position
// before its size is surely inside.
HIDDEN int32_t kv_flang_put_check(int32_t fd, int64_t pos) {
  const int saved = errno;
  struct stat st;
  int32_t state = 1;
  if (fd >= 0 && fstat(fd, &st) == 0) {
    if (S_ISREG(st.st_mode) && pos - 1 < st.st_size) state = -1;
    if (S_ISCHR(st.st_mode)) state = 2;
  }
  errno = saved;
  return state;
}

// After an fputc: the unit is at next with the given state; 0 forgets.
HIDDEN void kv_flang_put_done(int32_t unit, int64_t next, int32_t state) {
  if (Slot *s = next > 0 ? claim_slot(unit) : find_slot(unit))
    s->put.store(next > 0 ? next * 4 + state : 0, std::memory_order_relaxed);
}

// fgetc's view of a unit at position pos: 0 not known, else the kind of
// read the last fgetc that left it there made (1 formatted, 2 stream).
HIDDEN int32_t kv_flang_get_kind(int32_t unit, int64_t pos) {
  const Slot *s = find_slot(unit);
  if (s == nullptr) return 0;
  const int64_t v = s->get.load(std::memory_order_relaxed);
  return v >> 2 == pos ? static_cast<int32_t>(v & 3) : 0;
}

HIDDEN void kv_flang_get_done(int32_t unit, int64_t next, int32_t kind) {
  if (Slot *s = next > 0 ? claim_slot(unit) : find_slot(unit))
    s->get.store(next > 0 ? next * 4 + kind : 0, std::memory_order_relaxed);
}

// NEWUNIT numbers count down from -2 and are taken again after a CLOSE, so
// the deepest one in use is within the number of units a program can have
// open at once, which its descriptor limit bounds.
HIDDEN int32_t kv_flang_newunit_depth(void) {
  struct rlimit rl;
  rlim_t n = 1024;
  if (getrlimit(RLIMIT_NOFILE, &rl) == 0 && rl.rlim_cur != RLIM_INFINITY) n = rl.rlim_cur;
  if (n < 1024) n = 1024;
  if (n > 65536) n = 65536;
  return static_cast<int32_t>(n) + 64;
}

// Units this layer has been asked about, for the flush of every unit: the
// i-th (from 0) into *unit; 0 when there is no i-th.
HIDDEN int32_t kv_flang_known_unit(int32_t i, int32_t *unit) {
  int seen = 0;
  for (int k = 0; k < kSlots; ++k) {
    const int64_t key = g_slots[k].key.load(std::memory_order_acquire);
    if (key == 0) continue;
    if (seen++ == i) {
      *unit = static_cast<int32_t>(key - kKeyBias);
      return 1;
    }
  }
  return 0;
}

// Names under which the program may have opened the files of its open
// descriptors: the absolute path and, below the working directory, the path
// relative to it.  The i-th (from 0) goes to name; its length, 0 when there
// is no i-th.  Read afresh at i = 0.
HIDDEN int64_t kv_flang_open_name(int32_t i, char *name, int64_t cap) {
  static char *names = nullptr;  // NUL-separated, kept from i = 0 on
  static size_t used = 0;
  Lock lock;
  if (i == 0) {
    free(names);
    names = nullptr;
    used = 0;
    char cwd[PATH_MAX];
    const bool have_cwd = getcwd(cwd, sizeof cwd) != nullptr;
    const size_t cwdlen = have_cwd ? strlen(cwd) : 0;
    size_t room = 0;
    DIR *dir = opendir("/proc/self/fd");
    if (dir == nullptr) return 0;
    const int listing = dirfd(dir);
    while (struct dirent *e = readdir(dir)) {
      char *end = nullptr;
      const long fd = strtol(e->d_name, &end, 10);
      if (end == e->d_name || *end != '\0' || fd == listing) continue;
      char link[64], target[PATH_MAX];
      snprintf(link, sizeof link, "/proc/self/fd/%ld", fd);
      const ssize_t n = readlink(link, target, sizeof target - 1);
      if (n <= 0 || target[0] != '/') continue;
      target[n] = '\0';
      const char *forms[2] = {target, nullptr};
      if (have_cwd && static_cast<size_t>(n) > cwdlen + 1 && memcmp(target, cwd, cwdlen) == 0 &&
          target[cwdlen] == '/')
        forms[1] = target + cwdlen + 1;
      for (const char *f : forms) {
        if (f == nullptr) continue;
        const size_t len = strlen(f) + 1;
        if (used + len > room) {
          const size_t grown = (room + len) * 2;
          char *more = static_cast<char *>(realloc(names, grown));
          if (more == nullptr) break;
          names = more;
          room = grown;
        }
        memcpy(names + used, f, len);
        used += len;
      }
    }
    closedir(dir);
  }
  size_t at = 0;
  for (int32_t k = 0; k < i && at < used; ++k) at += strlen(names + at) + 1;
  if (at >= used) return 0;
  const int64_t len = static_cast<int64_t>(strlen(names + at));
  memcpy(name, names + at, static_cast<size_t>(len < cap ? len : cap));
  return len;
}
