// SPDX-License-Identifier: MIT
// rename_: rename a file, replacing an existing target as rename(2) does.
#include <errno.h>
#include <stdio.h>

#include "common/cstr.h"
#include "common/errors.h"

KAVMOR_EXPORT fint4 rename_(const char *from, const char *to, fchar_len from_len,
                            fchar_len to_len) {
  kavmor::CStr old_path(from, from_len);
  if (!old_path) return kavmor::fail_unix(errno);
  kavmor::CStr new_path(to, to_len);
  if (!new_path) return kavmor::fail_unix(errno);
  if (rename(old_path.get(), new_path.get()) == 0) return 0;
  return kavmor::fail_unix(errno);
}
