// SPDX-License-Identifier: MIT
// The version banner and the version queries.
#include <string.h>

#include "common/cstr.h"
#include "common/platform.h"

// A build that passes no definitions (fpm) finds the release in the
// generated kavmor_release.h.
#if !defined(KAVMOR_VERSION_TEXT) && defined(__has_include)
#if __has_include("kavmor_release.h")
#include "kavmor_release.h"
#endif
#endif
#ifndef KAVMOR_VERSION_TEXT
#error "KAVMOR_VERSION_TEXT is set by the build"
#endif
#ifndef KAVMOR_BUILD_DATE
#error "KAVMOR_BUILD_DATE is set by the build"
#endif

// Keeps the banner in one exported array; one query copies it into the caller's CHARACTER
// variable, the other forwards to the run-time library.
KAVMOR_EXPORT_DATA char for__portlib_version_string[] =
    "@(#)Zelqo Fortran portability library\tVersion " KAVMOR_VERSION_TEXT "\t" KAVMOR_BUILD_DATE;

KAVMOR_EXPORT fint4 for_kavmor_version_(char *text, fchar_len text_len) {
  // Skips the four characters "@(#)", so the caller's text starts with the product name.
  const char *banner = for__portlib_version_string + 4;
  // A variable shorter than the banner gets only its beginning, and the result is still 4.
  kavmor::store_text(text, text_len, banner);
  return 4;
}

KAVMOR_EXPORT fint4 for_tusnel_version_(char *text, fchar_len text_len) {
  return for_tusnel_version(text, text_len);
}

KAVMOR_EXPORT int32_t for_getsystemerror_dummy(int32_t n) { return n + 1; }
