// SPDX-License-Identifier: MIT
// search_path: does a directory hold an entry of exactly this name?
#include <dirent.h>
#include <stdio.h>
#include <string.h>

#include "common/search_path.h"

namespace kavmor {

int search_directory(char *result, const char *name, const char *directory) {
  if (result == nullptr || name == nullptr || directory == nullptr) return 0;
  DIR *dir = opendir(directory);
  if (dir == nullptr) return 0;
  int found = 0;
  while (const struct dirent *entry = readdir(dir)) {
    if (strcmp(entry->d_name, name) == 0) {
      // 4096 + "/" + 255 + NUL: the 4353 bytes a caller provides.  The root
      // directory needs no separator of its own.
      const char *separator = strcmp(directory, "/") == 0 ? "" : "/";
      snprintf(result, 4353, "%.4096s%s%.255s", directory, separator, entry->d_name);
      found = 1;
      break;
    }
  }
  closedir(dir);
  return found;
}

}  // namespace kavmor

KAVMOR_EXPORT int search_path(char *result, const char *name, const char *directory) {
  return kavmor::search_directory(result, name, directory);
}
