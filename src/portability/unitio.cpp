// SPDX-License-Identifier: MIT
// fgetc_, fputc_, getc_, putc_, flush_, fseek_, ftell_, getpos_ and their
// INTEGER(8) variants: single characters and positions on Fortran units.
#include <errno.h>
#include <stdint.h>

#include <limits>

#include "common/errors.h"
#include "common/platform.h"

static constexpr int64_t kStdin = 5;
static constexpr int64_t kStdout = 6;
static constexpr int32_t kEndOfFile = -2;

// A zero-length variable has no first character to store or send: it is
// refused before the unit is touched, so no byte is consumed or invented.
static fint4 get_char(int64_t unit, char *character, fchar_len character_len) {
  if (character_len <= 0) return kavmor::fail_unix(EINVAL);
  const int64_t c = __zeduraruz_d_readchar(unit);
  if (c >= 0 && c <= 255) {
    character[0] = static_cast<char>(c);
    return 0;
  }
  if (c == kEndOfFile) return -1;
  return kavmor::fail_unix(EINVAL);
}

static fint4 put_char(int64_t unit, const char *character, fchar_len character_len) {
  if (character_len <= 0) return kavmor::fail_unix(EINVAL);
  const int64_t byte = static_cast<signed char>(character[0]);
  if (__zeduraruz_d_writechar(unit, byte) < 0) return kavmor::fail_unix(EINVAL);
  return 0;
}

KAVMOR_EXPORT fint4 fgetc_(const fint4 *unit, char *character, fchar_len character_len) {
  return get_char(*unit, character, character_len);
}

// End of file and errors alike give -1, and the error state is left alone.
KAVMOR_EXPORT fint4 getc_(char *character, fchar_len character_len) {
  if (character_len <= 0) return -1;
  const int64_t c = __zeduraruz_d_readchar(kStdin);
  if (c < 0) return -1;
  character[0] = static_cast<char>(c);
  return 0;
}

KAVMOR_EXPORT fint4 fputc_(const fint4 *unit, const char *character, fchar_len character_len) {
  return put_char(*unit, character, character_len);
}

KAVMOR_EXPORT fint4 putc_(const char *character, fchar_len character_len) {
  return put_char(kStdout, character, character_len);
}

KAVMOR_EXPORT void flush_(const fint4 *unit) { flushqq_(unit); }

// The result, 0 on success, is also stored in portlib_local_errno every time.
template <class Offset>
static fint4 seek_unit(const fint4 *unit, const Offset *offset, const fint4 *origin) {
  const int64_t r = sizeof(Offset) == 8 ? __zeduraruz_d_fseek_i8(*unit, *offset, *origin)
                                        : __zeduraruz_d_fseek(*unit, *offset, *origin);
  return kavmor::store_local(static_cast<int32_t>(r));
}

KAVMOR_EXPORT fint4 fseek_(const fint4 *unit, const fint4 *offset, const fint4 *origin) {
  return seek_unit(unit, offset, origin);
}

KAVMOR_EXPORT fint4 fseeki8_(const fint4 *unit, const fint8 *offset, const fint4 *origin) {
  return seek_unit(unit, offset, origin);
}

// The run-time library's position, or minus an error number.  A position
// that the result kind cannot hold is reported as -EOVERFLOW instead of
// being wrapped into a wrong value.
template <class Pos>
static Pos position(const fint4 *unit) {
  const int64_t p = sizeof(Pos) == 8 ? __zeduraruz_d_curpos_i8(*unit) : __zeduraruz_d_curpos(*unit);
  if (p > std::numeric_limits<Pos>::max()) return static_cast<Pos>(-EOVERFLOW);
  return static_cast<Pos>(p);
}

template <class Pos>
static Pos tell_unit(const fint4 *unit) {
  const Pos p = position<Pos>(unit);
  if (p < 0) kavmor::store_local(static_cast<int>(-p));
  return p;
}

KAVMOR_EXPORT fint4 ftell_(const fint4 *unit) { return tell_unit<fint4>(unit); }
KAVMOR_EXPORT fint8 ftelli8_(const fint4 *unit) { return tell_unit<fint8>(unit); }
KAVMOR_EXPORT fint4 getpos_(const fint4 *unit) { return position<fint4>(unit); }
KAVMOR_EXPORT fint8 getposi8_(const fint4 *unit) { return position<fint8>(unit); }
