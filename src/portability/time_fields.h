// SPDX-License-Identifier: MIT
// Local calendar fields shared by the date, clock-setting, packed-time and
// timer routines.
#pragma once

#include <time.h>

#include "common/fortran.h"
#include "common/zone_rules.h"

namespace kavmor {

// localtime's view of t, without its shared buffer: localtime_r alone may
// keep a zone read before the program changed TZ.
inline bool local_fields(time_t t, struct tm *out) {
  refresh_zone_rules();
  return localtime_r(&t, out) != nullptr;
}

// Local fields of the current time value.
inline bool local_now(struct tm *out) { return local_fields(time(nullptr), out); }

}  // namespace kavmor
