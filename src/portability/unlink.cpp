// SPDX-License-Identifier: MIT
// unlink_: remove a name from the file system.
#include <errno.h>
#include <unistd.h>

#include "common/cstr.h"
#include "common/errors.h"

KAVMOR_EXPORT fint4 unlink_(const char *name, fchar_len name_len) {
  kavmor::CStr path(name, name_len);
  if (!path) {
    kavmor::record_status(ENOMEM);
    return kavmor::store_local(ENOMEM);
  }
  if (unlink(path.get()) == 0) return 0;
  return kavmor::fail_unix(errno);
}
