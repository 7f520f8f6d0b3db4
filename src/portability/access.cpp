// SPDX-License-Identifier: MIT
// access_: can the caller read, write or execute a file?
#include <ctype.h>
#include <errno.h>
#include <unistd.h>

#include "common/cstr.h"
#include "common/errors.h"

// The few numbers access_ reports instead of the system's own.
static int translate(int e) {
  switch (e) {
    case EIO: case ENOMEM: case EACCES: case EFAULT: case EROFS:
      return EACCES;
    case ENOENT: case ENOTDIR: case EINVAL: case ENAMETOOLONG: case ELOOP:
      return EINVAL;
    default:
      return -1;
  }
}

KAVMOR_EXPORT fint4 access_(const char *name, const char *mode, fchar_len name_len,
                            fchar_len mode_len) {
  if (name_len <= 0 || mode_len <= 0 || mode == nullptr) return kavmor::fail_unix(EINVAL);
  int bits = 0;
  for (fchar_len i = 0; i < mode_len; ++i) {
    switch (tolower(static_cast<unsigned char>(mode[i]))) {
      case ' ': break;
      case 'r': bits |= R_OK; break;
      case 'w': bits |= W_OK; break;
      case 'x': bits |= X_OK; break;
      default: return kavmor::fail_unix(EINVAL);
    }
  }
  kavmor::CStr path(name, name_len);
  if (!path) {
    // errno stays as the conversion left it; the routine reports 12 regardless.
    kavmor::record_status(ENOMEM);
    return kavmor::store_local(ENOMEM);
  }
  if (access(path.get(), bits) == 0) return 0;
  const int e = translate(errno);
  kavmor::record_status(e);
  return kavmor::store_local(e);
}
