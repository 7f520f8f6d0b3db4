// SPDX-License-Identifier: MIT
// delfilesqq_: delete the regular files of a directory that match a wildcard.
#include <dirent.h>
#include <fcntl.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/cstr.h"
#include "common/path_split.h"
#include "common/wildcard.h"

namespace {

// Whether stat, following links, shows a regular file.  The directory's own
// record of the type answers for every entry but a link or one of unknown
// type: a name recorded as a regular file is one, whatever its links.
bool regular_file(int fd, const struct dirent *entry) {
#ifdef _DIRENT_HAVE_D_TYPE
  if (entry->d_type == DT_REG) return true;
  if (entry->d_type != DT_LNK && entry->d_type != DT_UNKNOWN) return false;
#endif
  struct stat st;
  return fstatat(fd, entry->d_name, &st, 0) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

// Entries are examined and removed relative to the directory's descriptor,
// so the process's working directory never changes, not even for a moment.
KAVMOR_EXPORT fint4 delfilesqq_(const char *pattern, fchar_len pattern_len) {
  char cwd[4096];
  if (getcwd(cwd, sizeof cwd) == nullptr) return 0;
  kavmor::CStr text(pattern, pattern_len);
  if (!text) return 0;

  const kavmor::PathParts parts = kavmor::split_at_last_slash(text.data(), cwd);
  const char *directory = parts.directory;
  const char *wildcard = parts.name;
  DIR *dir = opendir(directory);
  if (dir == nullptr) return 0;
  const int fd = dirfd(dir);
  fint4 count = 0;
  while (const struct dirent *entry = readdir(dir)) {
    if (!kavmor::wildcard_match(wildcard, entry->d_name)) continue;
    if (!regular_file(fd, entry)) continue;
    if (unlinkat(fd, entry->d_name, 0) == 0) ++count;
  }
  closedir(dir);
  return count;
}
