// SPDX-License-Identifier: MIT
// isatty_, ttynam_: the terminal behind a Fortran unit.
#include <errno.h>
#include <unistd.h>

#include "common/cstr.h"
#include "common/errors.h"
#include "common/platform.h"

KAVMOR_EXPORT flogical isatty_(const fint4 *unit) {
  int64_t capacity = 0;
  const int32_t fd = __zeduraruz_d_gethandle(*unit, nullptr, &capacity);
  if (fd < 0) {
    kavmor::fail_errno(EBADF);
    return 0;
  }
  return isatty(fd) ? 1 : 0;
}

KAVMOR_EXPORT void ttynam_(char *name, const fint4 *unit, fchar_len name_len) {
  kavmor::blank_fill(name, name_len);
  // The descriptor alone decides both failures; the unit's name, the dearer
  // query, is asked only for a terminal.
  int64_t capacity = 0;
  const int32_t fd = __zeduraruz_d_gethandle(*unit, nullptr, &capacity);
  if (fd < 0) return kavmor::fail_errno(EBADF);
  if (!isatty(fd)) return kavmor::fail_errno(ENOTTY);
  char file[256] = {0};
  int64_t length = 255;
  if (__zeduraruz_d_gethandle(*unit, file, &length) < 0) return kavmor::fail_errno(EBADF);
  // The reported length is the name's full length, which may exceed the buffer.
  if (length > 255) length = 255;
  CstrToFstr(name, file, name_len, length);
}
