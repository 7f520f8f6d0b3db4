// SPDX-License-Identifier: MIT
// The library's error number and the calling thread's errno, for Fortran.
#include <errno.h>

#include "common/fortran.h"

KAVMOR_EXPORT_DATA int32_t portlib_local_errno = 0;

KAVMOR_EXPORT fint4 ierrno_(void) { return portlib_local_errno; }

KAVMOR_EXPORT fint4 getlasterror_(void) { return errno; }

KAVMOR_EXPORT fint4 getlasterrorqq_(void) { return errno; }
