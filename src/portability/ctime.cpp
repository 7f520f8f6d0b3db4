// SPDX-License-Identifier: MIT
// Conversions of a time value: ctime text and the nine-element field arrays.
#include <string.h>
#include <time.h>

#include "common/cstr.h"
#include "portability/time_fields.h"

namespace {

// Seconds, minutes, hours, day, month from 0, years since 1900, weekday,
// day of the year as given, daylight-saving flag.
void store_fields(const struct tm &t, int yday, fint4 fields[9]) {
  fields[0] = t.tm_sec;
  fields[1] = t.tm_min;
  fields[2] = t.tm_hour;
  fields[3] = t.tm_mday;
  fields[4] = t.tm_mon;
  fields[5] = t.tm_year;
  fields[6] = t.tm_wday;
  fields[7] = yday;
  fields[8] = t.tm_isdst;
}

}  // namespace

KAVMOR_EXPORT fint8 time_(void) { return static_cast<fint8>(time(nullptr)); }

// The full ctime text, newline included: a 24-character result is cut and
// reports EINVAL.
KAVMOR_EXPORT void ctime_(char *result, fchar_len result_len, const fint4 *time) {
  const time_t t = *time;
  char text[32];
  kavmor::refresh_zone_rules();
  if (ctime_r(&t, text) == nullptr) {
    CstrToFstr(result, nullptr, result_len, 0);
    return;
  }
  CstrToFstr(result, text, result_len, static_cast<fchar_len>(strlen(text)));
}

KAVMOR_EXPORT void gmtime_(const fint4 *time, fint4 fields[9]) {
  const time_t t = *time;
  struct tm u;
  if (gmtime_r(&t, &u) == nullptr) return;
  store_fields(u, u.tm_yday, fields);
}

// Local fields; the day of the year counts from 1 here, unlike gmtime_.
KAVMOR_EXPORT void ltime_(const fint4 *time, fint4 fields[9]) {
  struct tm l;
  if (!kavmor::local_fields(*time, &l)) return;
  store_fields(l, l.tm_yday + 1, fields);
}
