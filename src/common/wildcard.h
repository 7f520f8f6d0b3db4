// SPDX-License-Identifier: MIT
// Wildcard names of the file search: "?" is one character, "*" any run.
#pragma once

#include "common/fortran.h"

namespace kavmor {

// True when pattern matches the whole of name, case-sensitively; "." and
// "/" are ordinary characters.
KAVMOR_HIDDEN bool wildcard_match(const char *pattern, const char *name);

}  // namespace kavmor
