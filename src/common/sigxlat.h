// SPDX-License-Identifier: MIT
// The QQ signal numbering: lookups in sigXlatTable.  Both run in signal
// context, so they only read the table.
#pragma once

#include <stdint.h>

#include "common/fortran.h"

namespace kavmor {

constexpr int kSigXlatPairs = 9;

// Position of a QQ signal number in sigXlatTable, or -1.
KAVMOR_HIDDEN int sigxlat_find_qq(int32_t qq);

// Position of a system signal number in sigXlatTable, or -1.
KAVMOR_HIDDEN int sigxlat_find_system(int32_t sig);

}  // namespace kavmor
