// SPDX-License-Identifier: MIT
// Setting the real-time clock from local date or time-of-day fields.
#include <errno.h>
#include <time.h>

#include "common/errors.h"
#include "portability/time_fields.h"

namespace {

// Sets the clock to the local fields t (everything else taken from now).
// A refusal is recorded; portlib_local_errno stays untouched.
flogical set_clock(struct tm *t, bool clear_errno) {
  const time_t value = mktime(t);
  if (clear_errno) errno = 0;
  const struct timespec ts = {value, 0};
  if (clock_settime(CLOCK_REALTIME, &ts) != 0) {
    kavmor::record_status(errno);
    return 0;
  }
  return 1;
}

// Years since 1900 and months from 0, the C library's own fields, unlike getdat_.
template <class I>
flogical setdat(const I *year, const I *month, const I *day) {
  struct tm t;
  if (!kavmor::local_now(&t)) {
    kavmor::fail_errno(errno ? errno : EINVAL);
    return 0;
  }
  t.tm_year = *year;
  t.tm_mon = *month;
  t.tm_mday = *day;
  return set_clock(&t, true);
}

template <class I>
flogical settim(const I *hour, const I *minute, const I *second) {
  struct tm t;
  if (!kavmor::local_now(&t)) {
    kavmor::fail_errno(errno ? errno : EINVAL);
    return 0;
  }
  t.tm_hour = *hour;
  t.tm_min = *minute;
  t.tm_sec = *second;
  return set_clock(&t, false);
}

}  // namespace

KAVMOR_EXPORT flogical setdat_(const fint4 *year, const fint4 *month, const fint4 *day) {
  return setdat(year, month, day);
}
KAVMOR_EXPORT flogical setdati2_(const fint2 *year, const fint2 *month, const fint2 *day) {
  return setdat(year, month, day);
}
KAVMOR_EXPORT flogical settim_(const fint4 *hour, const fint4 *minute, const fint4 *second) {
  return settim(hour, minute, second);
}
KAVMOR_EXPORT flogical settimi2_(const fint2 *hour, const fint2 *minute, const fint2 *second) {
  return settim(hour, minute, second);
}
