// Drive QQ routines: this system has no drives, so they report failure or
// an empty list and ignore their arguments.
#include "common/cstr.h"

KAVMOR_EXPORT flogical changedriveqq_(const char *, fchar_len) { return 0; }

// Outside the library's interface: kept hidden.
extern "C" KAVMOR_HIDDEN flogical getdrivesizeqq_(...) { return 0; }
extern "C" KAVMOR_HIDDEN flogical getdrivesizeqqi8_(...) { return 0; }

KAVMOR_EXPORT void getdrivesqq_(char *result, fchar_len result_len) {
  kavmor::blank_fill(result, result_len);
}
