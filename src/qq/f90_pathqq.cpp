// SPDX-License-Identifier: MIT
// fullpathqq_, splitpathqq_: complete a path name, and split it into parts.
#include <errno.h>
#include <string.h>

#include "common/cstr.h"
#include "common/errors.h"
#include "common/utility_fullpath.h"

// A name that cannot be made absolute (a relative name under a working
// directory too long to name) fails with ENAMETOOLONG, fullname unwritten.
KAVMOR_EXPORT fint4 fullpathqq_(const char *name, char *fullname, fchar_len name_len,
                                fchar_len fullname_len) {
  if (name == nullptr || fullname == nullptr) {
    kavmor::fail_errno(EINVAL);
    return 0;
  }
  char resolved[4104];
  {
    kavmor::CStr path(name, name_len);
    if (!path) return 0;
    if (!kavmor::resolve_unix_path(path.get(), resolved)) {
      kavmor::fail_errno(ENAMETOOLONG);
      return 0;
    }
  }
  return static_cast<fint4>(
      CstrToFstr(fullname, resolved, fullname_len, static_cast<fchar_len>(strlen(resolved))));
}

// The drive is always blank; dir keeps its trailing "/", ext its dot.
// Returns the length of the directory part.
KAVMOR_EXPORT fint4 splitpathqq_(const char *path, char *drive, char *dir, char *name, char *ext,
                                 fchar_len path_len, fchar_len drive_len, fchar_len dir_len,
                                 fchar_len name_len, fchar_len ext_len) {
  kavmor::blank_fill(drive, drive_len);
  kavmor::blank_fill(dir, dir_len);
  kavmor::blank_fill(name, name_len);
  kavmor::blank_fill(ext, ext_len);
  char text[4112];
  {
    kavmor::CStr given(path, path_len);
    if (!given || given.get()[0] == '\0') return 0;
    if (!kavmor::resolve_unix_path(given.get(), text)) {
      kavmor::fail_errno(ENAMETOOLONG);
      return 0;
    }
  }
  auto put = [](char *dest, fchar_len dest_len, const char *src) {
    return CstrToFstr(dest, src, dest_len, static_cast<fchar_len>(strlen(src)));
  };
  if (strlen(text) == 1) {
    if (dir != nullptr && dir_len >= 1) dir[0] = text[0];
    return 1;
  }
  char *slash = strrchr(text, '/');
  if (slash == nullptr) {
    put(name, name_len, text);
    return 0;
  }
  char *base = slash + 1;
  char *dot = strrchr(base, '.');
  if (dot != nullptr && dot != base && dot[1] != '\0') {
    put(ext, ext_len, dot);
    *dot = '\0';
  }
  put(name, name_len, base);
  *base = '\0';
  put(dir, dir_len, text);
  return static_cast<fint4>(base - text);
}
