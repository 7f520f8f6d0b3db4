// Unit operations of the run-time interface, over the gfortran bridge in units.f90.
#include <errno.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>
#include <fcntl.h>
#include <ctype.h>

#include "common/platform.h"

#define RT_EXPORT extern "C" __attribute__((visibility("default")))

extern "C" {
int32_t kv_unit_fd(int64_t unit, char *name, int64_t *namelen);
int32_t kv_unit_getc(int64_t unit);
int32_t kv_unit_putc(int64_t unit, int32_t ch);
int32_t kv_unit_seek(int64_t unit, int64_t offset, int64_t origin);
int64_t kv_unit_tell(int64_t unit);
int32_t kv_unit_flush(int64_t unit);
int32_t kv_unit_open(int32_t unit, const char *path, int32_t pathlen, int32_t action,
                     int32_t position);
int32_t kv_unit_fnum(int32_t unit);
}

RT_EXPORT int32_t __zeduraruz_d_gethandle(int64_t unit, char *name, int64_t *length) {
  char buf[4096];
  int64_t n = 0;
  const int32_t fd = kv_unit_fd(unit, buf, &n);
  if (length != nullptr) {
    if (name != nullptr && *length > 0) {
      const int64_t m = n < *length ? n : *length;
      memcpy(name, buf, static_cast<size_t>(m));
      if (m < *length) name[m] = '\0';
    }
    *length = fd < 0 ? 0 : n;
  }
  return fd;
}

RT_EXPORT int64_t __zeduraruz_d_readchar(int64_t unit) { return kv_unit_getc(unit); }

RT_EXPORT int64_t __zeduraruz_d_writechar(int64_t unit, int64_t ch) {
  return kv_unit_putc(unit, static_cast<int32_t>(ch & 0xff));
}

RT_EXPORT int64_t __zeduraruz_d_fseek(int64_t unit, int64_t offset, int64_t origin) {
  return kv_unit_seek(unit, offset, origin);
}

RT_EXPORT int64_t __zeduraruz_d_fseek_i8(int64_t unit, int64_t offset, int64_t origin) {
  return kv_unit_seek(unit, offset, origin);
}

static int64_t curpos(int64_t unit) {
  const int64_t pos = kv_unit_tell(unit);
  return pos < 0 ? -EBADF : pos;
}

RT_EXPORT int64_t __zeduraruz_d_curpos(int64_t unit) { return curpos(unit); }

RT_EXPORT int64_t __zeduraruz_d_curpos_i8(int64_t unit) { return curpos(unit); }

RT_EXPORT void flushqq_(const int32_t *unit) {
  if (unit != nullptr) kv_unit_flush(*unit);
}

RT_EXPORT int32_t commitqq_(const int32_t *unit) {
  if (unit == nullptr || kv_unit_flush(*unit) != 0) return 0;
  char name[4096];
  int64_t n = 0;
  const int32_t fd = kv_unit_fd(*unit, name, &n);
  if (fd >= 0) fsync(fd);  // pipes and terminals cannot sync; flushed is enough
  return 1;
}

// Connects a Fortran unit to an open descriptor.  gfortran cannot adopt a
// descriptor, so the unit is opened on /proc/self/fd/N and its own
// descriptor is then made a duplicate of N: both share one open file.
// access: C-style "r", "w", "a" (with "+" for both ways) or the Fortran
// words READ, WRITE, READWRITE, APPEND.
RT_EXPORT int32_t for_fdopen(int32_t fd, int32_t unit, const char *access, int64_t access_length) {
  if (fcntl(fd, F_GETFD) == -1) return EBADF;
  char mode[16] = {0};
  int64_t n = 0;
  for (int64_t i = 0; access != nullptr && i < access_length && n < 15; ++i) {
    if (access[i] == ' ' || access[i] == '\0') continue;
    mode[n++] = static_cast<char>(tolower(static_cast<unsigned char>(access[i])));
  }
  const bool plus = strchr(mode, '+') != nullptr;
  int32_t action, position = 0;
  if (strcmp(mode, "readwrite") == 0) {
    action = 2;
  } else if (strcmp(mode, "append") == 0) {
    action = 2;
    position = 1;
  } else if (mode[0] == 'r') {
    action = plus ? 2 : 0;
  } else if (mode[0] == 'w') {
    action = plus ? 2 : 1;
  } else if (mode[0] == 'a') {
    action = plus ? 2 : 1;
    position = 1;
  } else {
    return EINVAL;
  }
  char path[64];
  const int len = snprintf(path, sizeof path, "/proc/self/fd/%d", fd);
  if (kv_unit_open(unit, path, len, action, position) != 0) return EINVAL;
  const int32_t own = kv_unit_fnum(unit);
  if (own >= 0 && own != fd && dup2(fd, own) < 0) return errno;
  return 0;
}
