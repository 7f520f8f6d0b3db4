// Descriptors of Flang units.  Flang offers no way to ask a unit for its
// descriptor, so the file the unit names (INQUIRE NAME=) is matched with
// the process's open descriptors by device, inode and access mode; only a
// single match is an answer.  A unit connected to an existing descriptor N
// (for_fdopen) is opened on /proc/self/fd/N: its own descriptor is the one
// other descriptor on N's file, found the first time and remembered, since
// it becomes a duplicate of N that no match could tell apart.
#include <dirent.h>
#include <errno.h>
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
  int32_t unit;
  int source;  // N of the unit's name /proc/self/fd/N
  int own;     // the unit's own descriptor
  dev_t dev;   // own's file
  ino_t ino;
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

// The descriptor a unit of this name was given before, or -1.
int adopted(int32_t unit, const char *path) {
  int own = -1;
  pthread_mutex_lock(&g_lock);
  for (int i = 0; i < g_adopted_count; ++i) {
    const Adopted a = g_adopted[i];
    if (a.unit != unit) continue;
    char expect[32];
    snprintf(expect, sizeof expect, "/proc/self/fd/%d", a.source);
    struct stat st;
    if (strcmp(expect, path) == 0 && fstat(a.own, &st) == 0 && st.st_dev == a.dev &&
        st.st_ino == a.ino) {
      own = a.own;
    } else {
      g_adopted[i] = g_adopted[--g_adopted_count];  // connected again since
    }
    break;
  }
  pthread_mutex_unlock(&g_lock);
  return own;
}

void remember(int32_t unit, int source, int own, const struct stat &st) {
  pthread_mutex_lock(&g_lock);
  if (g_adopted_count < kAdoptedCap)
    g_adopted[g_adopted_count++] = Adopted{unit, source, own, st.st_dev, st.st_ino};
  pthread_mutex_unlock(&g_lock);
}

}  // namespace

extern "C" __attribute__((visibility("hidden"))) int32_t kv_flang_find_fd(
    int32_t unit, const char *name, int64_t namelen, int32_t action) {
  if (namelen <= 0 || namelen >= 4096) return -1;
  const int saved = errno;
  char path[4096];
  memcpy(path, name, static_cast<size_t>(namelen));
  path[namelen] = '\0';
  int fd = adopted(unit, path);
  struct stat st;
  if (fd < 0 && stat(path, &st) == 0) {
    int source = -1, used = 0;
    if (sscanf(path, "/proc/self/fd/%d%n", &source, &used) == 1 && used == namelen) {
      fd = only_descriptor(st, access_mode(action), source);
      if (fd >= 0) remember(unit, source, fd, st);
    } else {
      fd = only_descriptor(st, access_mode(action), -1);
    }
  }
  errno = saved;
  return fd;
}

extern "C" __attribute__((visibility("hidden"))) void kv_flang_failed(int32_t end_of_file,
                                                                       int32_t otherwise) {
  if (end_of_file != 0) {
    errno = 0;
  } else if (errno == 0) {
    errno = otherwise;
  }
}

extern "C" __attribute__((visibility("hidden"))) int32_t kv_flang_seekable(int32_t fd) {
  const int saved = errno;
  const bool seekable = fd >= 0 && lseek(fd, 0, SEEK_CUR) >= 0;
  errno = saved;
  return seekable ? 1 : 0;
}
