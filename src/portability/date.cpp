// SPDX-License-Identifier: MIT
// The current date and time of day, as numbers and as text.
#include <stdio.h>
#include <string.h>
#include <time.h>

#include "common/cstr.h"
#include "portability/time_fields.h"

namespace {

// Reads the clock, breaks the reading into local-time fields and returns them as integers or as
// text. The year helpers supply the short year forms, while getdat and jdate4_ use the full year.
// Text is built in a local buffer and handed to put_text with its length. When the local fields
// cannot be had, a routine returns with the caller's variables untouched; fdate_ instead passes a
// null text to CstrToFstr.
const char *const datetable[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// tm_year counts from 1900, so 2024 arrives as 124 and gives 24. Adding 1900 first keeps the
// remainder from going negative for a year before 1900.
int two_digit_year(const struct tm &t) { return (t.tm_year + 1900) % 100; }

// The traditional "four-digit" year: 96 to 99 stay two digits (1999 and 2099
// both give 99); every other year is taken as 20yy.
int four_digit_year(const struct tm &t) {
  const int y = two_digit_year(t);
  // 1998 gives 98, 2024 gives 2024, and 1995 gives 2095.
  return y >= 96 && y <= 99 ? y : 2000 + y;
}

// One body serves both integer widths; the caller's pointer type picks the instance. The month is
// shifted because tm_mon counts from 0.
template <class I>
void getdat(I *year, I *month, I *day) {
  struct tm t;
  if (!kavmor::local_now(&t)) return;
  *year = static_cast<I>(t.tm_year + 1900);
  *month = static_cast<I>(t.tm_mon + 1);
  *day = static_cast<I>(t.tm_mday);
}

template <class I>
void gettim(I *hour, I *minute, I *second, I *hundredths) {
  struct timespec now;
  struct tm t;
  // Seconds and fraction come from the same reading, so the hundredths belong to the second
  // returned with them.
  if (clock_gettime(CLOCK_REALTIME, &now) != 0 || !kavmor::local_fields(now.tv_sec, &t)) return;
  // Both divisions truncate: 987654321 ns becomes 987 ms and then 98 hundredths.
  const long milliseconds = now.tv_nsec / 1000000;
  *hour = static_cast<I>(t.tm_hour);
  *minute = static_cast<I>(t.tm_min);
  *second = static_cast<I>(t.tm_sec);
  // Truncated, so a reading late in a second never shows 100.
  *hundredths = static_cast<I>(milliseconds / 10);
}

// Two decimal digits of a value from 0 to 99, as %02d writes them.  The date
// texts are made of such fields, so formatting them needs no printf.
char *put2(char *p, int v) {
  p[0] = static_cast<char>('0' + v / 10);
  p[1] = static_cast<char>('0' + v % 10);
  return p + 2;
}

// Writes the text of a date routine with CstrToFstr: a cut text reports EINVAL.
void put_text(char *string, fchar_len string_len, const char *text, int text_len) {
  CstrToFstr(string, text, string_len, text_len);
}

}  // namespace

KAVMOR_EXPORT void getdat_(fint4 *year, fint4 *month, fint4 *day) { getdat(year, month, day); }
KAVMOR_EXPORT void getdati2_(fint2 *year, fint2 *month, fint2 *day) { getdat(year, month, day); }

KAVMOR_EXPORT void gettim_(fint4 *hour, fint4 *minute, fint4 *second, fint4 *hundredths) {
  gettim(hour, minute, second, hundredths);
}
KAVMOR_EXPORT void gettimi2_(fint2 *hour, fint2 *minute, fint2 *second, fint2 *hundredths) {
  gettim(hour, minute, second, hundredths);
}

KAVMOR_EXPORT void itime_(fint4 values[3]) {
  struct tm t;
  if (!kavmor::local_now(&t)) return;
  values[0] = t.tm_hour;
  values[1] = t.tm_min;
  values[2] = t.tm_sec;
}

KAVMOR_EXPORT void idate4_(fint4 *month, fint4 *day, fint4 *year) {
  struct tm t;
  if (!kavmor::local_now(&t)) return;
  *month = t.tm_mon + 1;
  *day = t.tm_mday;
  *year = four_digit_year(t);
}

// The array form puts the day first, then the month; idate4_ has the month first.
KAVMOR_EXPORT void f_idate4_(fint4 values[3]) {
  struct tm t;
  if (!kavmor::local_now(&t)) return;
  values[0] = t.tm_mday;
  values[1] = t.tm_mon + 1;
  values[2] = four_digit_year(t);
}

// The year has no century: 2005 comes back as 5.
KAVMOR_EXPORT void idate1_(fint4 *month, fint4 *day, fint4 *year) {
  struct tm t;
  if (!kavmor::local_now(&t)) return;
  *month = t.tm_mon + 1;
  *day = t.tm_mday;
  *year = two_digit_year(t);
}

// Same day, month, year order as f_idate4_, but with the two-digit year.
KAVMOR_EXPORT void idate_(fint4 values[3]) {
  struct tm t;
  if (!kavmor::local_now(&t)) return;
  values[0] = t.tm_mday;
  values[1] = t.tm_mon + 1;
  values[2] = two_digit_year(t);
}

// mm/dd/yy for a variable of 8 characters or less, dd-Mon-yy otherwise.
// Every field is within 0 to 99, so each takes exactly two digits.
KAVMOR_EXPORT void date_(char *string, fchar_len string_len) {
  struct tm t;
  if (!kavmor::local_now(&t)) return;
  char text[10];
  char *p = text;
  if (string_len <= 8) {
    p = put2(p, t.tm_mon + 1);
    *p++ = '/';
    p = put2(p, t.tm_mday);
    *p++ = '/';
    p = put2(p, two_digit_year(t));
    *p = '\0';
    put_text(string, string_len, text, 8);
  } else {
    p = put2(p, t.tm_mday);
    *p++ = '-';
    memcpy(p, datetable[t.tm_mon], 3);
    p += 3;
    *p++ = '-';
    p = put2(p, two_digit_year(t));
    *p = '\0';
    put_text(string, string_len, text, 9);
  }
}

KAVMOR_EXPORT void date4_(char *string, fchar_len string_len) {
  struct tm t;
  if (!kavmor::local_now(&t)) return;
  char text[12];
  if (snprintf(text, sizeof text, "%02d-%s-%d", t.tm_mday, datetable[t.tm_mon],
           four_digit_year(t)) < 0) return;
  put_text(string, string_len, text, 11);
}

// yyddd: two-digit year and day of the year from 1.
KAVMOR_EXPORT void jdate_(char *string, fchar_len string_len) {
  struct tm t;
  if (!kavmor::local_now(&t)) return;
  char text[12];
  // tm_yday counts from 0, hence the 1 added: 1 February 2024 gives 24032. The zero padding keeps
  // the text at the five characters passed below.
  if (snprintf(text, sizeof text, "%02d%03d", two_digit_year(t), t.tm_yday + 1) < 0) return;
  put_text(string, string_len, text, 5);
}

// Seven characters, with the full year: 31 December 2024 gives 2024366.
KAVMOR_EXPORT void jdate4_(char *string, fchar_len string_len) {
  struct tm t;
  if (!kavmor::local_now(&t)) return;
  char text[12];
  if (snprintf(text, sizeof text, "%04d%03d", t.tm_year + 1900, t.tm_yday + 1) < 0) return;
  put_text(string, string_len, text, 7);
}

// The ctime text of now without its newline, so 24 characters take it whole.
KAVMOR_EXPORT void fdate_(char *string, fchar_len string_len) {
  const time_t now = time(nullptr);
  char text[32];
  // ctime_r, unlike ctime, need not look at the time zone setting itself, so the refresh has to
  // come before it.
  kavmor::refresh_zone_rules();
  if (ctime_r(&now, text) == nullptr) {
    CstrToFstr(string, nullptr, string_len, 0);
    return;
  }
  size_t n = strlen(text);
  // The length test comes first because an empty text has no last character to look at.
  if (n > 0 && text[n - 1] == '\n') text[--n] = '\0';
  put_text(string, string_len, text, static_cast<int>(n));
}
