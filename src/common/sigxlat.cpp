// SPDX-License-Identifier: MIT
// The QQ signal numbers and the system signals they stand for.
#include "common/sigxlat.h"

// Const data needs the extern "C" form for its visibility to hold.
KAVMOR_EXPORT const int32_t sigXlatTable[9][2] = {
    {2, 2},   {4, 4},   {8, 8},   {11, 11}, {15, 15},
    {16, 10}, {17, 12}, {20, 63}, {22, 6},
};

namespace kavmor {

int sigxlat_find_qq(int32_t qq) {
  for (int i = 0; i < kSigXlatPairs; ++i)
    if (sigXlatTable[i][0] == qq) return i;
  return -1;
}

int sigxlat_find_system(int32_t sig) {
  for (int i = 0; i < kSigXlatPairs; ++i)
    if (sigXlatTable[i][1] == sig) return i;
  return -1;
}

}  // namespace kavmor
