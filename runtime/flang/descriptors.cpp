// Descriptors of Flang units.  Flang offers no way to ask a unit for its
// descriptor, so the file the unit names (INQUIRE NAME=) is matched with
// the process's open descriptors by device, inode and access mode; only a
// single match is an answer.  A unit connected to an existing descriptor
// (for_fdopen) is opened on /proc/self/fd/N and its own descriptor found
// then and remembered, since it and N name the same file.
#include <dirent.h>
#include <fcntl.h>
#include <pthread.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct Adopted {
  int64_t unit;
  int source;  // the descriptor the unit was connected to
  int own;     // the unit's own descriptor, a duplicate of source
};

constexpr int kAdoptedCap = 64;
Adopted g_adopted[kAdoptedCap];
int g_adopted_count;
pthread_mutex_t g_lock = PTHREAD_MUTEX_INITIALIZER;

int access_mode(int32_t action) {
  return action == 1 ? O_WRONLY : action == 2 ? O_RDWR : O_RDONLY;
}

bool same_file(const struct stat &a, const struct stat &b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The one open descriptor other than skip on the file of st with the given
// access mode (mode < 0: any), or -1 when there is none or more than one.
int only_descriptor(const struct stat &st, int mode, int skip) {
  DIR *dir = opendir("/proc/self/fd");
  if (dir == nullptr) return -1;
  const int own = dirfd(dir);
  int found = -1, count = 0;
  while (struct dirent *e = readdir(dir)) {
    char *end = nullptr;
    const long fd = strtol(e->d_name, &end, 10);
    if (end == e->d_name || *end != '\0' || fd == own || fd == skip) continue;
    struct stat fst;
    if (fstat(static_cast<int>(fd), &fst) != 0 || !same_file(st, fst)) continue;
    const int flags = fcntl(static_cast<int>(fd), F_GETFL);
    if (flags < 0 || (mode >= 0 && (flags & O_ACCMODE) != mode)) continue;
    found = static_cast<int>(fd);
    ++count;
  }
  closedir(dir);
  return count == 1 ? found : -1;
}

int find_adopted(int64_t unit) {
  for (int i = 0; i < g_adopted_count; ++i)
    if (g_adopted[i].unit == unit) return i;
  return -1;
}

void forget(int i) { g_adopted[i] = g_adopted[--g_adopted_count]; }

}  // namespace

extern "C" int32_t kv_flang_find_fd(int64_t unit, const char *name, int64_t namelen,
                                    int32_t action) {
  if (namelen <= 0 || namelen >= 4096) return -1;
  char path[4096];
  memcpy(path, name, static_cast<size_t>(namelen));
  path[namelen] = '\0';
  struct stat st;
  if (stat(path, &st) != 0) return -1;
  pthread_mutex_lock(&g_lock);
  const int i = find_adopted(unit);
  if (i >= 0) {
    char expect[32];
    const Adopted a = g_adopted[i];
    struct stat own;
    const int n = snprintf(expect, sizeof expect, "/proc/self/fd/%d", a.source);
    if (n == namelen && memcmp(expect, path, static_cast<size_t>(n)) == 0 &&
        fstat(a.own, &own) == 0 && same_file(st, own)) {
      pthread_mutex_unlock(&g_lock);
      return a.own;
    }
    forget(i);  // the unit was closed and connected again since
  }
  pthread_mutex_unlock(&g_lock);
  return only_descriptor(st, access_mode(action), -1);
}

extern "C" int32_t kv_flang_adopt(int64_t unit, int32_t fd, int32_t action) {
  struct stat st;
  if (fstat(fd, &st) != 0) return -1;
  const int own = only_descriptor(st, access_mode(action), fd);
  if (own < 0) return -1;
  pthread_mutex_lock(&g_lock);
  int i = find_adopted(unit);
  if (i < 0 && g_adopted_count < kAdoptedCap) i = g_adopted_count++;
  if (i >= 0) g_adopted[i] = Adopted{unit, fd, own};
  pthread_mutex_unlock(&g_lock);
  return i >= 0 ? own : -1;
}
