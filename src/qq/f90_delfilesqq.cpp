// delfilesqq_: delete the regular files of a directory that match a wildcard.
#include <dirent.h>
#include <fcntl.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/cstr.h"
#include "common/path_split.h"
#include "common/wildcard.h"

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
    struct stat st;
    if (fstatat(fd, entry->d_name, &st, 0) != 0 || !S_ISREG(st.st_mode)) continue;
    if (unlinkat(fd, entry->d_name, 0) == 0) ++count;
  }
  closedir(dir);
  return count;
}
