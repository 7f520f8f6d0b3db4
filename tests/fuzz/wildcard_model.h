// SPDX-License-Identifier: MIT
// The wildcard language written out as plainly as possible, to judge the
// library's matcher by: "?" one character, "*" any run, all else itself.
#pragma once

#include <string>
#include <vector>

namespace kvfuzz {

inline bool wildcard_model(const std::string &pattern, const std::string &name) {
  const size_t p = pattern.size(), n = name.size();
  // can[i][j]: pattern from i matches name from j.
  std::vector<std::vector<char>> can(p + 1, std::vector<char>(n + 1, 0));
  can[p][n] = 1;
  for (size_t i = p; i-- > 0;) {
    for (size_t j = n + 1; j-- > 0;) {
      if (pattern[i] == '*')
        can[i][j] = can[i + 1][j] || (j < n && can[i][j + 1]);
      else
        can[i][j] = j < n && (pattern[i] == '?' || pattern[i] == name[j]) && can[i + 1][j + 1];
    }
  }
  return can[0][0];
}

}  // namespace kvfuzz
