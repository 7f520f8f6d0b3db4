// SPDX-License-Identifier: MIT
// Absolute names for paths that may not exist.
#pragma once

#include <stddef.h>

#include "common/fortran.h"

namespace kavmor {

// Longest resolved name, in characters; out buffers hold one more byte.
constexpr size_t kResolvedMax = 4096;

// The resolution behind __kavmor_resolve_unix_path, for the library's own
// callers: false, with out empty, when the name cannot be made absolute (a
// relative name under a working directory longer than kResolvedMax).
KAVMOR_HIDDEN bool resolve_unix_path(const char *path, char *out);

}  // namespace kavmor
