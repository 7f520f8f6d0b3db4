// SPDX-License-Identifier: MIT
// chdir_: change the working directory.
#include <errno.h>
#include <unistd.h>

#include "common/cstr.h"
#include "common/errors.h"

// Turns the Fortran name into a C string for chdir and returns 0, or passes the failure's errno to
// fail_unix.
KAVMOR_EXPORT fint4 chdir_(const char *dir, fchar_len dir_len) {
  kavmor::CStr path(dir, dir_len);
  if (!path) {
    kavmor::record_status(ENOMEM);
    return kavmor::store_local(ENOMEM);
  }
  if (chdir(path.get()) == 0) return 0;
  return kavmor::fail_unix(errno);
}
