// Splitting a name into its directory part and the name after the last "/".
#pragma once

#include <string.h>

namespace kavmor {

struct PathParts {
  const char *directory;
  const char *name;
};

// Splits text in place at its last "/" (which becomes the directory part's
// terminator); a text without "/" is a name in no_directory.
inline PathParts split_at_last_slash(char *text, const char *no_directory) {
  char *slash = strrchr(text, '/');
  if (slash == nullptr) return {no_directory, text};
  *slash = '\0';
  return {text, slash + 1};
}

}  // namespace kavmor
