// SPDX-License-Identifier: MIT
// Drive QQ routines: this system has no drives, so they report failure or
// an empty list and ignore their arguments.
#include "common/cstr.h"

KAVMOR_EXPORT flogical changedriveqq_(const char *, fchar_len) { return 0; }

// The drive name and the two size arguments are never touched.
KAVMOR_EXPORT flogical getdrivesizeqq_(void) { return 0; }
KAVMOR_EXPORT flogical getdrivesizeqqi8_(void) { return 0; }

KAVMOR_EXPORT void getdrivesqq_(char *result, fchar_len result_len) {
  kavmor::blank_fill(result, result_len);
}
