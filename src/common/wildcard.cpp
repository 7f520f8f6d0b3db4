// SPDX-License-Identifier: MIT
// Wildcard matching with single-star backtracking: linear for one "*",
// never worse than pattern length times name length.
#include "common/wildcard.h"

namespace kavmor {

bool wildcard_match(const char *pattern, const char *name) {
  const char *p = pattern;
  const char *s = name;
  const char *star = nullptr;  // last "*" seen
  const char *resume = nullptr;  // where that "*" restarts in name
  while (*s != '\0') {
    if (*p == '*') {
      while (p[1] == '*') ++p;
      if (p[1] == '\0') return true;  // a final "*" takes the rest of the name
      star = p++;
      resume = s;
    } else if (*p != '\0' && (*p == '?' || *p == *s)) {
      ++p;
      ++s;
    } else if (star != nullptr) {
      // Let the last "*" take one more character and retry after it.
      p = star + 1;
      s = ++resume;
    } else {
      return false;
    }
  }
  while (*p == '*') ++p;
  return *p == '\0';
}

}  // namespace kavmor
