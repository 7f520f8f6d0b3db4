// SPDX-License-Identifier: MIT
// CstrToFstr: a NUL-terminated string into a blank-padded CHARACTER variable.
#include <string.h>

#include "common/cstr.h"
#include "common/errors.h"

KAVMOR_EXPORT fchar_len CstrToFstr(char *dest, const char *src, fchar_len dest_length,
                                   fchar_len src_length) {
  if (dest == nullptr) {
    kavmor::fail_errno(EINVAL);
    return 0;
  }
  if (src_length <= 0 || src == nullptr) {
    kavmor::blank_fill(dest, dest_length);
    return 0;
  }
  if (dest_length <= 0) {
    if (dest_length == 0 && src[0] != '\0') kavmor::fail_errno(EINVAL);
    return 0;
  }
  const fchar_len m = src_length < dest_length ? src_length : dest_length;
  // Copy up to m characters, stopping at the first NUL.
  const void *nul = memchr(src, '\0', static_cast<size_t>(m));
  const fchar_len k = nul ? static_cast<const char *>(nul) - src : m;
  memcpy(dest, src, static_cast<size_t>(k));
  if (k < dest_length) {
    memset(dest + k, ' ', static_cast<size_t>(dest_length - k));
    return k;
  }
  // dest is full: the text was cut unless the source ends right here.
  if (src[k] != '\0') kavmor::fail_errno(EINVAL);
  return dest_length;
}
