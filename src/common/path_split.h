// SPDX-License-Identifier: MIT
// Splitting a name into its directory part and the name after the last "/".
#pragma once

#include <stddef.h>
#include <string.h>

namespace kavmor {

struct PathParts {
  const char *directory;
  const char *name;
};

// Where the name part of n characters of text begins: after the last "/",
// or at 0 when there is none.
inline size_t name_offset(const char *text, size_t n) {
  const void *slash = memrchr(text, '/', n);
  return slash == nullptr ? 0 : static_cast<size_t>(static_cast<const char *>(slash) - text) + 1;
}

// Splits text in place at its last "/" (which becomes the directory part's
// terminator); a text without "/" is a name in no_directory, and a name
// whose only "/" is its first character is a name in the root directory.
inline PathParts split_at_last_slash(char *text, const char *no_directory) {
  const size_t at = name_offset(text, strlen(text));
  if (at == 0) return {no_directory, text};
  if (at == 1) return {"/", text + 1};
  text[at - 1] = '\0';
  return {text, text + at};
}

}  // namespace kavmor
