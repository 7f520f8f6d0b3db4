// SPDX-License-Identifier: MIT
// Unit operations of the run-time interface, over the Fortran bridge
// (bridge.h).  The fast path is the bridge's own operation; only when it
// fails is the unit asked why, so that end of file, a unit that is not
// connected and a unit that cannot take the operation stay apart.
#include <errno.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>
#include <fcntl.h>
#include <ctype.h>

#include "bridge.h"
#include "common/platform.h"

#define RT_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

constexpr int64_t kEndOfFile = -2;

// Unit numbers arrive as 64-bit values; the Fortran run-time's are default
// integers, so anything wider names no unit.
bool fits(int64_t unit) { return unit >= INT32_MIN && unit <= INT32_MAX; }

// Keeps the caller's errno across the bridge: a successful operation, or end
// of file, must not leave a stale value from the run-time's inner calls.
// errno is reached through one call of the C library, taken once here.
struct KeepErrno {
  int *const err = &errno;
  const int saved = *err;
  ~KeepErrno() { *err = saved; }
};

// A read that failed on a connected, readable unit: end of file when the
// system reported nothing, else its error.  -1 and -2 are taken (end of file
// to the callers), so EPERM and ENOENT, which a read cannot give, read as EIO.
int64_t read_failure(int32_t unit, int err) {
  const int32_t access = kv_unit_access(unit);
  if ((access & kUnitRead) == 0) return -EBADF;
  if (err == 0) return kEndOfFile;
  return err == EPERM || err == ENOENT ? -EIO : -err;
}

}  // namespace

// 0 unless the bridge defines it (bridge.h): this definition is weak, so
// the bridge's own takes its place in the link, and it is read through a
// volatile access so that the compiler does not fold this one in.
extern "C" __attribute__((weak)) const int32_t kv_bridge_self_checked = 0;

namespace {
bool self_checked() { return *static_cast<const volatile int32_t *>(&kv_bridge_self_checked) != 0; }
}  // namespace

RT_EXPORT int32_t __zeduraruz_d_gethandle(int64_t unit, char *name, int64_t *length) {
  const int32_t fd = fits(unit) ? kv_unit_fd(static_cast<int32_t>(unit)) : -1;
  if (length != nullptr) {
    int64_t n = 0;
    if (fd >= 0 && name != nullptr) {
      n = kv_unit_name(static_cast<int32_t>(unit), name, *length > 0 ? *length : 0);
    }
    *length = n;
  }
  return fd;
}

// A bridge whose kv_unit_getc reads through the run-time's own buffer needs
// no second way for units without a position.
extern "C" __attribute__((weak, visibility("hidden"))) int32_t kv_unit_getc_unpositioned(
    int32_t unit) {
  return kv_unit_getc(unit);
}

RT_EXPORT int64_t __zeduraruz_d_readchar(int64_t unit) {
  if (!fits(unit)) return -EBADF;
  const int32_t u = static_cast<int32_t>(unit);
  KeepErrno keep;
  bool positioned = true;
  if (!self_checked()) positioned = kv_unit_tell(u) >= 0;
  *keep.err = 0;
  const int32_t c = positioned ? kv_unit_getc(u) : kv_unit_getc_unpositioned(u);
  if (c >= 0) return c;
  return read_failure(u, *keep.err);
}

// Refused before the unit is touched: a read-only unit would take the byte
// into its buffer, move on, and lose it when the buffer is written.
RT_EXPORT int64_t __zeduraruz_d_writechar(int64_t unit, int64_t ch) {
  if (!fits(unit)) return -EBADF;
  const int32_t u = static_cast<int32_t>(unit);
  KeepErrno keep;
  if (!self_checked()) {
    const int32_t access = kv_unit_access(u);
    if ((access & kUnitWrite) == 0) return -EBADF;
    if (access & kUnitRead) kv_unit_tell(u);  // only a readable unit has read ahead
  }
  *keep.err = 0;
  if (kv_unit_putc(u, static_cast<int32_t>(ch & 0xff)) == 0) return 0;
  return *keep.err != 0 ? -*keep.err : -EIO;
}

// A unit that cannot tell its position cannot be moved either; it is left
// alone, so that a failed seek on a pipe loses nothing it has read ahead.
static int64_t seek(int64_t unit, int64_t offset, int64_t origin) {
  if (!fits(unit) || origin < 0 || origin > 2) return -1;
  const int32_t u = static_cast<int32_t>(unit);
  KeepErrno keep;
  if (!self_checked() && kv_unit_tell(u) < 0) return -1;
  return kv_unit_seek(u, offset, static_cast<int32_t>(origin));
}

RT_EXPORT int64_t __zeduraruz_d_fseek(int64_t unit, int64_t offset, int64_t origin) {
  return seek(unit, offset, origin);
}

RT_EXPORT int64_t __zeduraruz_d_fseek_i8(int64_t unit, int64_t offset, int64_t origin) {
  return seek(unit, offset, origin);
}

// A unit that cannot tell its position: not connected (EBADF), or a file
// that has none, such as a pipe (the system's own answer, ESPIPE).
static int64_t curpos(int64_t unit) {
  if (!fits(unit)) return -EBADF;
  const int32_t u = static_cast<int32_t>(unit);
  const int64_t pos = kv_unit_tell(u);
  if (pos >= 0) return pos;
  const int saved = errno;
  int64_t r = -EBADF;
  const int32_t fd = kv_unit_fd(u);
  if (fd >= 0) r = lseek(fd, 0, SEEK_CUR) < 0 ? -errno : -EINVAL;
  errno = saved;
  return r;
}

RT_EXPORT int64_t __zeduraruz_d_curpos(int64_t unit) { return curpos(unit); }

RT_EXPORT int64_t __zeduraruz_d_curpos_i8(int64_t unit) { return curpos(unit); }

RT_EXPORT void flushqq_(const int32_t *unit) {
  if (unit != nullptr) kv_unit_flush(*unit);
}

RT_EXPORT int32_t commitqq_(const int32_t *unit) {
  if (unit == nullptr || kv_unit_commit(*unit) != 0) return 0;
  const int32_t fd = kv_unit_fd(*unit);
  if (fd >= 0) fsync(fd);  // pipes and terminals cannot sync; flushed is enough
  return 1;
}

RT_EXPORT void for_flush_all(void) {
  kv_flush_all();
  fflush(nullptr);
}

// Connects a Fortran unit to an open descriptor.  gfortran cannot adopt a
// descriptor, so the unit is opened on /proc/self/fd/N and its own
// descriptor is then made a duplicate of N: both share one open file.
// access: C-style "r", "w", "a" (with "+" for both ways) or the Fortran
// words READ, WRITE, READWRITE, APPEND.
// A negative number is a unit only as the compiler's NEWUNIT gave it, and
// OPEN takes none: gfortran would connect its internal units -1 and -2.
RT_EXPORT int32_t for_fdopen(int32_t fd, int32_t unit, const char *access, int64_t access_length) {
  if (fcntl(fd, F_GETFD) == -1) return EBADF;
  if (unit < 0) return EINVAL;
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
  const int32_t own = kv_unit_fd(unit);
  if (own >= 0 && own != fd && dup2(fd, own) < 0) return errno;
  return 0;
}
