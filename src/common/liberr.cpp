// SPDX-License-Identifier: MIT
// Diagnostics: the message table and the error and warning printers.
#include <errno.h>
#include <stdio.h>
#include <stdlib.h>

#include "common/fortran.h"

KAVMOR_EXPORT_DATA const char *err_array[10] = {
    " ",
    "Input parameters contain invalid parameter address",
    "Logical unit number is invalid or not open.",
    "An intermediate value exceeds the available range",
    "Only signal KILL (9) is supported on Windows* OS",
    "Invalid seek was performed. Check errno",
    "Output was truncated, buffer provided was too small",
    "Input value was invalid",
    "Portability function 'ALARM' can't work without 'lpthread' library",
    " ",
};

// Codes outside the table print with the blank message rather than read
// past the end of it.
static const char *message_for(int32_t code) {
  return (code >= 1000 && code <= 1009) ? err_array[code - 1000] : " ";
}

KAVMOR_EXPORT void _zelqo_lib_err(int32_t code) {
  errno = code;
  fprintf(stderr, "*** E - %d - %s\n", code, message_for(code));
  exit(errno);
}

KAVMOR_EXPORT int32_t _zelqo_lib_warn(int32_t code) {
  errno = code;
  return fprintf(stderr, "*** W - %d - %s\n", code, message_for(code));
}
