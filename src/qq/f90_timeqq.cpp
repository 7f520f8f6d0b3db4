// SPDX-License-Identifier: MIT
// Packed times: INTEGER(4) seconds since the epoch from local calendar fields.
#include <stdint.h>
#include <time.h>

#include "portability/time_fields.h"

// mktime normalises out-of-range fields (month 13 is January of the next
// year); a date it cannot represent, or one past the INTEGER(4) range, packs
// as -1 rather than as a wrapped value.
KAVMOR_EXPORT void packtimeqq_(fint4 *packed, const fint2 *year, const fint2 *month,
                               const fint2 *day, const fint2 *hour, const fint2 *minute,
                               const fint2 *second) {
  struct tm t = {};
  t.tm_sec = *second;
  t.tm_min = *minute;
  t.tm_hour = *hour;
  t.tm_mday = *day;
  t.tm_mon = *month - 1;
  t.tm_year = *year - 1900;
  t.tm_isdst = -1;
  // mktime reads TZ itself; the snapshot must follow what it read.
  kavmor::refresh_zone_rules();
  const time_t value = mktime(&t);
  *packed = value >= INT32_MIN && value <= INT32_MAX ? static_cast<fint4>(value) : -1;
}

KAVMOR_EXPORT void unpacktimeqq_(const fint4 *packed, fint2 *year, fint2 *month, fint2 *day,
                                 fint2 *hour, fint2 *minute, fint2 *second) {
  struct tm t;
  if (!kavmor::local_fields(*packed, &t)) return;
  *year = static_cast<fint2>(t.tm_year + 1900);
  *month = static_cast<fint2>(t.tm_mon + 1);
  *day = static_cast<fint2>(t.tm_mday);
  *hour = static_cast<fint2>(t.tm_hour);
  *minute = static_cast<fint2>(t.tm_min);
  *second = static_cast<fint2>(t.tm_sec);
}
