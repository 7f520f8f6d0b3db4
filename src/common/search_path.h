// SPDX-License-Identifier: MIT
// Exact-name lookup in one directory, shared by the file search routines.
#pragma once

#include "common/fortran.h"

namespace kavmor {

// The work of search_path: 1 and result = directory + "/" + name when the
// directory has an entry of that name; result holds at least 4353 bytes.
KAVMOR_HIDDEN int search_directory(char *result, const char *name, const char *directory);

}  // namespace kavmor
