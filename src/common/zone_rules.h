// The C library's time-zone rules, re-read only when TZ may have changed.
#pragma once

#include "common/fortran.h"

namespace kavmor {

// Makes the rules localtime_r and ctime_r use those of the current TZ (tzset),
// but calls tzset only when the environment's TZ entry may have changed since
// the last call: with TZ unset every tzset stats the zone file.  Safe from
// many threads; the check reads a handful of words and takes no lock.
KAVMOR_HIDDEN void refresh_zone_rules();

}  // namespace kavmor
