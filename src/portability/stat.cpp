// SPDX-License-Identifier: MIT
// stat_, lstat_, fstat_ and their INTEGER(8) forms: the 12-element status array.
#include <errno.h>
#include <stdint.h>
#include <sys/stat.h>

#include "common/cstr.h"
#include "common/errors.h"
#include "common/platform.h"

namespace {

// Turns the result of a stat, lstat or fstat call into twelve consecutive integers in the caller's
// array. Names go through a temporary C string and units through their descriptor; both paths then
// meet in fill, whose overload follows from the array's element type. The array is written only
// after the system call succeeds, so an earlier failure leaves it as it was.
enum class Call { kStat, kLstat };

// INTEGER(4) arrays hold the low 32 bits; a size of 2^31 or more cannot be
// shown and is stored as -1 with ERANGE.  Returns the routine's result.
fint4 fill(fint4 *info, const struct stat &st) {
  // Going through uint32_t drops the high half first: an inode of 2^32 + 5 is stored as 5, and a
  // uid of 4294967294 reads as -2.
  auto low = [](auto v) { return static_cast<fint4>(static_cast<uint32_t>(v)); };
  fint4 result = 0;
  fint4 size = low(st.st_size);
  // The shift is done in off_t because 1 << 31 does not fit a signed int. A size of 2147483647 is
  // still stored as it is; 2147483648 becomes -1, yet the other eleven elements are filled as
  // usual.
  if (st.st_size >= (static_cast<off_t>(1) << 31)) {
    result = kavmor::fail_unix(ERANGE);
    size = -1;
  }
  info[0] = low(st.st_dev);
  info[1] = low(st.st_ino);
  info[2] = low(st.st_mode);
  info[3] = low(st.st_nlink);
  info[4] = low(st.st_uid);
  info[5] = low(st.st_gid);
  info[6] = low(st.st_rdev);
  info[7] = size;
  info[8] = low(st.st_atime);
  info[9] = low(st.st_mtime);
  info[10] = low(st.st_ctime);
  info[11] = low(st.st_blksize);
  return result;
}

// INTEGER(8) arrays hold every value whole; the unsigned fields widen without sign.
fint4 fill(fint8 *info, const struct stat &st) {
  info[0] = static_cast<fint8>(st.st_dev);
  info[1] = static_cast<fint8>(st.st_ino);
  info[2] = static_cast<fint8>(static_cast<uint32_t>(st.st_mode));
  info[3] = static_cast<fint8>(st.st_nlink);
  info[4] = static_cast<fint8>(static_cast<uint32_t>(st.st_uid));
  info[5] = static_cast<fint8>(static_cast<uint32_t>(st.st_gid));
  info[6] = static_cast<fint8>(st.st_rdev);
  info[7] = static_cast<fint8>(st.st_size);
  info[8] = static_cast<fint8>(st.st_atime);
  info[9] = static_cast<fint8>(st.st_mtime);
  info[10] = static_cast<fint8>(st.st_ctime);
  info[11] = static_cast<fint8>(st.st_blksize);
  return 0;
}

template <Call C, class I>
fint4 status_by_name(const char *name, I *info, fchar_len name_len) {
  kavmor::CStr path(name, name_len);
  if (!path) return kavmor::fail_unix(ENOMEM);
  struct stat st;
  // C is fixed at compile time; lstat describes a symbolic link itself, stat the file it leads to.
  const int rc = C == Call::kStat ? stat(path.get(), &st) : lstat(path.get(), &st);
  if (rc != 0) return kavmor::fail_unix(errno);
  return fill(info, st);
}

template <class I>
fint4 status_of_unit(const fint4 *unit, I *info) {
  // A null buffer with zero capacity asks for the descriptor alone, without the unit's name.
  int64_t capacity = 0;
  const int32_t fd = __zeduraruz_d_gethandle(*unit, nullptr, &capacity);
  if (fd < 0) return kavmor::fail_unix(EINVAL);
  struct stat st;
  if (fstat(fd, &st) != 0) return kavmor::fail_unix(errno);
  return fill(info, st);
}

}  // namespace

KAVMOR_EXPORT fint4 stat_(const char *name, fint4 *info, fchar_len name_len) {
  return status_by_name<Call::kStat>(name, info, name_len);
}
KAVMOR_EXPORT fint4 lstat_(const char *name, fint4 *info, fchar_len name_len) {
  return status_by_name<Call::kLstat>(name, info, name_len);
}
KAVMOR_EXPORT fint4 fstat_(const fint4 *unit, fint4 *info) { return status_of_unit(unit, info); }
KAVMOR_EXPORT fint4 stati8_(const char *name, fint8 *info, fchar_len name_len) {
  return status_by_name<Call::kStat>(name, info, name_len);
}
KAVMOR_EXPORT fint4 lstati8_(const char *name, fint8 *info, fchar_len name_len) {
  return status_by_name<Call::kLstat>(name, info, name_len);
}
KAVMOR_EXPORT fint4 fstati8_(const fint4 *unit, fint8 *info) { return status_of_unit(unit, info); }
