// SPDX-License-Identifier: MIT
// findfileqq_: a file by name, in its own directory or along a search-path variable.
#include <errno.h>
#include <stdlib.h>
#include <string.h>

#include "common/cstr.h"
#include "common/errors.h"
#include "common/path_split.h"
#include "common/search_path.h"

namespace {

// Stores a found path; 0 when nothing could be stored.
fint4 store_found(char *path, fchar_len path_len, const char *found) {
  size_t n = strlen(found);
  if (n > 4351) n = 4351;
  return static_cast<fint4>(CstrToFstr(path, found, path_len, static_cast<fchar_len>(n)));
}

fint4 not_found() {
  kavmor::fail_errno(ENOENT);
  return 0;
}

}  // namespace

KAVMOR_EXPORT fint4 findfileqq_(const char *filename, const char *varname, char *path,
                                fchar_len filename_len, fchar_len varname_len,
                                fchar_len path_len) {
  errno = 0;
  kavmor::blank_fill(path, path_len);
  kavmor::CStr file(filename, filename_len);
  if (!file) return 0;

  // Directory part and name part; the name alone is searched along the variable.
  const kavmor::PathParts parts = kavmor::split_at_last_slash(file.data(), ".");
  const char *directory = parts.directory;
  const char *base = parts.name;
  char found[4353];
  if (kavmor::search_directory(found, base, directory)) {
    const fint4 n = store_found(path, path_len, found);
    return n > 0 ? n : not_found();
  }

  kavmor::CStr var(varname, varname_len);
  if (!var) return not_found();
  const char *value = getenv(var.get());
  if (value == nullptr) return not_found();
  kavmor::CStr dirs(value, static_cast<fchar_len>(strlen(value)));
  if (!dirs) return 0;
  char *save = nullptr;
  for (char *d = strtok_r(dirs.data(), ":", &save); d; d = strtok_r(nullptr, ":", &save)) {
    if (kavmor::search_directory(found, base, d)) {
      const fint4 n = store_found(path, path_len, found);
      return n > 0 ? n : not_found();
    }
  }
  return not_found();
}
