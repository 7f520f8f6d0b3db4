// SPDX-License-Identifier: MIT
// The C library's time-zone rules, re-read only when TZ may have changed.
#pragma once

#include "common/fortran.h"

namespace kavmor {

// Makes the rules localtime_r and ctime_r use those of the current TZ (tzset),
// also after the rules were read elsewhere under another TZ, without the
// stat of the zone file that every tzset makes while TZ is unset.  Safe from
// many threads; when nothing changed it takes no lock of its own.
KAVMOR_HIDDEN void refresh_zone_rules();

}  // namespace kavmor
