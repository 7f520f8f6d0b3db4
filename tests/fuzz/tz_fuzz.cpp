// SPDX-License-Identifier: MIT
// ltime_, unpacktimeqq_, ctime_, pxflocaltime_ and packtimeqq_ over a
// sequence of steps that change TZ (setenv, putenv, setenvqq_, unsetenv),
// touch other variables, and have the C library read zone rules behind the
// library's back (localtime, mktime, tzset).  After each conversion the C
// library's own answer for the TZ of the moment (tzset, then localtime_r or
// mktime) must agree, field by field.  The zones include pairs with the
// same names whose rules differ (a rule string and New York's file).
//
// The input is read front to back, one step per byte, with the step's
// arguments in the bytes after it; missing bytes read as 0.
#include <time.h>

#include "fuzz_support.h"

namespace {

const char *const kZones[] = {
    "EST5EDT,M3.2.0,M11.1.0",  // New York's names and today's rules ...
    "America/New_York",        // ... and its history
    ":America/New_York",
    "UTC",
    "",                        // empty: UTC by the C library's rule
    "JST-9",
    "NZST-12NZDT,M9.5.0,M4.1.0/3",
    "Europe/London",
};
constexpr size_t kZoneCount = sizeof kZones / sizeof kZones[0];

// putenv keeps the caller's buffer: one per zone, handed over again and
// again, so the environment's TZ slot holds the very same pointer.
char put_buffers[kZoneCount][48];

struct Input {
  const uint8_t *p, *end;
  uint8_t byte() { return p < end ? *p++ : 0; }
  int32_t word() {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(byte()) << (8 * i);
    return static_cast<int32_t>(v);
  }
};

// Time values near the instants where the zones part (1974, 1980, 2007 in
// New York; 1970 and 2023 elsewhere), or anything the input gives.
int32_t time_value(Input &in) {
  static const int32_t kNear[] = {0, 126273600, 323438400, 1173585600, 1702861200, -1};
  const uint8_t how = in.byte();
  if (how < 200) return kNear[how % 6] + static_cast<int8_t>(in.byte()) * 3600;
  return in.word();
}

void set_zone(uint8_t how, const char *zone) {
  switch (how % 3) {
    case 0:
      setenv("TZ", zone, 1);
      break;
    case 1: {
      char *buf = put_buffers[0];
      for (size_t i = 0; i < kZoneCount; ++i)
        if (kZones[i] == zone) buf = put_buffers[i];
      snprintf(buf, sizeof put_buffers[0], "TZ=%s", zone);
      putenv(buf);
      break;
    }
    default: {
      std::string a = std::string("TZ=") + zone;
      if (*zone == '\0') a += "UTC0";  // "TZ=" would remove it
      kvfuzz::Chars chars(a);
      setenvqq_(chars.data(), chars.len());
      break;
    }
  }
}

// The C library's view of t under the TZ of the moment.
struct tm expected_local(time_t t) {
  tzset();
  struct tm tm = {};
  if (localtime_r(&t, &tm) == nullptr) abort();
  return tm;
}

void check_conversion(Input &in) {
  const uint8_t which = in.byte();
  const int32_t t32 = time_value(in);
  const time_t t = t32;
  const char *tz = getenv("TZ");
  const std::string zone = tz ? kvfuzz::shown(tz) : "unset";
  switch (which % 5) {
    case 0: {
      fint4 f[9];
      ltime_(&t32, f);
      const struct tm e = expected_local(t);
      const fint4 want[9] = {e.tm_sec,  e.tm_min,  e.tm_hour,        e.tm_mday, e.tm_mon,
                             e.tm_year, e.tm_wday, e.tm_yday + 1, e.tm_isdst};
      KV_RULE(memcmp(f, want, sizeof want) == 0, "ltime_ of %d under TZ %s: hour %d, %d expected",
              t32, zone.c_str(), f[2], want[2]);
      break;
    }
    case 1: {
      fint2 y, mo, d, h, mi, s;
      unpacktimeqq_(&t32, &y, &mo, &d, &h, &mi, &s);
      const struct tm e = expected_local(t);
      KV_RULE(y == e.tm_year + 1900 && mo == e.tm_mon + 1 && d == e.tm_mday && h == e.tm_hour &&
                  mi == e.tm_min && s == e.tm_sec,
              "unpacktimeqq_ of %d under TZ %s: hour %d, %d expected", t32, zone.c_str(), h,
              e.tm_hour);
      break;
    }
    case 2: {
      char text[25];
      ctime_(text, sizeof text, &t32);
      tzset();
      char want[32];
      if (ctime_r(&t, want) == nullptr) abort();
      KV_RULE(memcmp(text, want, 25) == 0, "ctime_ of %d under TZ %s: %.24s, %.24s expected", t32,
              zone.c_str(), text, want);
      break;
    }
    case 3: {
      fint4 f[9], ierror = -7;
      pxflocaltime_(&t32, f, &ierror);
      const struct tm e = expected_local(t);
      const fint4 want[9] = {e.tm_sec,         e.tm_min,  e.tm_hour,        e.tm_mday,
                             e.tm_mon + 1,     e.tm_year + 1900, e.tm_wday, e.tm_yday + 1,
                             e.tm_isdst};
      KV_RULE(ierror == 0 && memcmp(f, want, sizeof want) == 0,
              "pxflocaltime_ of %d under TZ %s: hour %d, %d expected", t32, zone.c_str(), f[2],
              want[2]);
      break;
    }
    default: {
      // Fields of the local time, packed again: mktime's answer.
      const struct tm e = expected_local(t);
      if (e.tm_year + 1900 < 1902 || e.tm_year + 1900 > 2037) break;
      const fint2 y = static_cast<fint2>(e.tm_year + 1900), mo = static_cast<fint2>(e.tm_mon + 1),
                  d = static_cast<fint2>(e.tm_mday), h = static_cast<fint2>(e.tm_hour),
                  mi = static_cast<fint2>(e.tm_min), s = static_cast<fint2>(e.tm_sec);
      fint4 packed = 0;
      packtimeqq_(&packed, &y, &mo, &d, &h, &mi, &s);
      struct tm b = {};
      b.tm_year = y - 1900;
      b.tm_mon = mo - 1;
      b.tm_mday = d;
      b.tm_hour = h;
      b.tm_min = mi;
      b.tm_sec = s;
      b.tm_isdst = -1;
      const time_t want = mktime(&b);
      KV_RULE(packed == static_cast<fint4>(want), "packtimeqq_ of %d under TZ %s: %d, %ld expected",
              t32, zone.c_str(), packed, static_cast<long>(want));
      break;
    }
  }
}

// Rules read behind the library's back, under the TZ of the moment.
void read_elsewhere(Input &in) {
  const uint8_t how = in.byte();
  const time_t t = time_value(in);
  switch (how % 3) {
    case 0:
      localtime(&t);
      break;
    case 1: {
      struct tm tm = {};
      tm.tm_year = 80;
      tm.tm_mday = 1;
      tm.tm_isdst = -1;
      mktime(&tm);
      break;
    }
    default:
      tzset();
      break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  // Every run starts with TZ unset and the rules read for that.
  unsetenv("TZ");
  unsetenv("KVFZ");
  tzset();
  Input in{data, data + size};
  for (int steps = 0; in.p < in.end && steps < 64; ++steps) {
    const uint8_t op = in.byte();
    switch (op % 6) {
      case 0:
      case 1: {
        const uint8_t how = in.byte();
        set_zone(how, kZones[in.byte() % kZoneCount]);
        break;
      }
      case 2:
        if (in.byte() & 1) {
          unsetenv("TZ");
        } else {
          kvfuzz::Chars chars(std::string("TZ="));
          setenvqq_(chars.data(), chars.len());
        }
        break;
      case 3:
        read_elsewhere(in);
        break;
      case 4:
        // Another variable comes and goes: environ grows, shifts, moves.
        if (in.byte() & 1) {
          setenv("KVFZ", "1", 1);
        } else {
          unsetenv("KVFZ");
        }
        break;
      default:
        check_conversion(in);
        break;
    }
  }
  return 0;
}
