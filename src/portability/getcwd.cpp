// SPDX-License-Identifier: MIT
// getcwd_: the working directory into a CHARACTER variable.
#include <errno.h>
#include <stdlib.h>
#include <unistd.h>

#include "common/cstr.h"
#include "common/errors.h"

KAVMOR_EXPORT fint4 getcwd_(char *dir, fchar_len dir_len) {
  if (dir_len <= 0) return kavmor::store_local(ENOENT);
  // The usual variable fits on the stack; only a longer one needs the heap.
  char local[4097];
  const size_t size = static_cast<size_t>(dir_len) + 1;
  char *buf = size <= sizeof local ? local : static_cast<char *>(malloc(size));
  if (buf == nullptr) return kavmor::fail_unix(ENOMEM);
  fint4 result = 0;
  if (getcwd(buf, size) == nullptr) {
    result = kavmor::fail_unix(errno);
    kavmor::blank_fill(dir, dir_len);
  } else {
    CstrToFstr(dir, buf, dir_len, dir_len);
  }
  if (buf != local) free(buf);
  return result;
}
