// SPDX-License-Identifier: MIT
// The error state and the failure-reporting rules of the routine families.
#pragma once

#include <errno.h>

#include "common/fortran.h"
#include "common/platform.h"

namespace kavmor {

// Records an error number in the run-time library's error status.
inline void record_status(int e) { for_errsns_load(0, e, 0, 0, 0); }

// UNIX-style routines on paths, files and units: errno, portlib_local_errno
// and the recorded status all receive e, which is also the routine's result.
inline int fail_unix(int e) {
  errno = e;
  portlib_local_errno = e;
  record_status(e);
  return e;
}

// QQ routines and the other reporting UNIX-style routines: errno and the
// recorded status; portlib_local_errno is left alone.
inline void fail_errno(int e) {
  errno = e;
  record_status(e);
}

// Positioning routines: only portlib_local_errno.
inline int store_local(int e) {
  portlib_local_errno = e;
  return e;
}

}  // namespace kavmor
