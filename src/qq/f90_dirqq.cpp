// SPDX-License-Identifier: MIT
// Directory QQ routines: change, make, remove and read directories; rename
// files and set their times.
#include <errno.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

#include "common/cstr.h"
#include "common/errors.h"

KAVMOR_EXPORT flogical changedirqq_(const char *dir, fchar_len dir_len) {
  kavmor::CStr path(dir, dir_len);
  if (!path) {
    kavmor::fail_errno(ENOMEM);
    return 0;
  }
  if (chdir(path.get()) != 0) {
    kavmor::record_status(errno);
    return 0;
  }
  return 1;
}

KAVMOR_EXPORT flogical makedirqq_(const char *dir, fchar_len dir_len) {
  kavmor::CStr path(dir, dir_len);
  if (!path) return 0;
  return mkdir(path.get(), 0755) == 0 ? 1 : 0;
}

KAVMOR_EXPORT flogical deldirqq_(const char *dir, fchar_len dir_len) {
  kavmor::CStr path(dir, dir_len);
  if (!path) return 0;
  return rmdir(path.get()) == 0 ? 1 : 0;
}

KAVMOR_EXPORT flogical renamefileqq_(const char *from, const char *to, fchar_len from_len,
                                     fchar_len to_len) {
  kavmor::CStr old_path(from, from_len);
  if (!old_path) {
    kavmor::fail_errno(ENOMEM);
    return 0;
  }
  kavmor::CStr new_path(to, to_len);
  if (!new_path) {
    kavmor::fail_errno(ENOMEM);
    return 0;
  }
  if (rename(old_path.get(), new_path.get()) != 0) {
    kavmor::record_status(errno);
    return 0;
  }
  return 1;
}

// File attributes of a desktop system have no counterpart here.
KAVMOR_EXPORT flogical setfileaccessqq_(const char *, const fint4 *, fchar_len) {
  kavmor::fail_errno(EINVAL);
  return 0;
}

// A packed time of -1 means now; any other sets both access and modification time.
KAVMOR_EXPORT flogical setfiletimeqq_(const char *name, const fint4 *time, fchar_len name_len) {
  kavmor::CStr path(name, name_len);
  if (!path) return 0;
  const time_t when = static_cast<time_t>(*time);
  int rc;
  if (when == -1) {
    rc = utime(path.get(), nullptr);
  } else {
    const struct utimbuf times = {when, when};
    rc = utime(path.get(), &times);
  }
  if (rc != 0) {
    kavmor::record_status(errno);
    return 0;
  }
  return 1;
}

// The working directory, when no drive is named in dir's first character.
KAVMOR_EXPORT fint4 getdrivedirqq_(char *dir, fchar_len dir_len) {
  if (dir == nullptr || dir_len <= 0) return 0;
  if (dir[0] != ' ' && dir[0] != '\0') return 0;
  // Names are handled up to 4095 characters, so the buffer can live on the stack.
  char buf[4096];
  const size_t size = static_cast<size_t>(dir_len < 4095 ? dir_len : 4095) + 1;
  if (getcwd(buf, size) == nullptr) return 0;
  return static_cast<fint4>(CstrToFstr(dir, buf, dir_len, static_cast<fchar_len>(size - 1)));
}
