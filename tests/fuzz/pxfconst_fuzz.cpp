// SPDX-License-Identifier: MIT
// pxfconst_, ipxfconst_ and pxfisconst_ against the table's names and the
// first-word rule: a known name gives its row's value and IERROR 0 through
// all three, anything else IVAL -1 and ENONAME, and errno stays alone.
#include <ctype.h>

#include "fuzz_support.h"
#include "pxfconst_names.h"

namespace {

// The value of each name, asked by its exact table spelling.
fint4 table_value(const char *name) {
  fint4 v = 0, e = -1;
  pxfconst_(name, &v, &e, static_cast<fchar_len>(strlen(name)));
  if (e != 0) abort();
  return v;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  FuzzedDataProvider in(data, size);
  // Often a table name with its letters' case changed and something after it.
  std::string text;
  if (in.ConsumeBool()) {
    const size_t count = sizeof kvtest::kPxfConstNames / sizeof kvtest::kPxfConstNames[0];
    text = kvtest::kPxfConstNames[in.ConsumeIntegralInRange<size_t>(0, count - 1)];
    for (char &c : text)
      if (in.ConsumeBool()) c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
  }
  text += in.ConsumeRemainingBytesAsString();
  kvfuzz::Chars chars(text);
  const fchar_len hidden = chars.len();

  // The first word: before the first blank or NUL; its letters folded.
  std::string word = text.substr(0, text.find(' '));
  word.resize(strnlen(word.c_str(), word.size()));
  for (char &c : word) c = static_cast<char>(toupper(static_cast<unsigned char>(c)));
  const char *row = nullptr;
  for (const char *n : kvtest::kPxfConstNames)
    if (word == n) row = n;

  fint4 ival = -7, ierror = -7;
  errno = 4321;
  pxfconst_(chars.data(), &ival, &ierror, hidden);
  const fint4 r = ipxfconst_(chars.data(), hidden);
  const flogical known = pxfisconst_(chars.data(), hidden);
  KV_RULE(errno == 4321, "errno changed to %d", errno);
  if (row != nullptr) {
    const fint4 v = table_value(row);
    KV_RULE(ierror == 0 && ival == v && r == v && known == -1, "%s (%s): IVAL %d IERROR %d, %d, %d",
            kvfuzz::shown(text).c_str(), row, ival, ierror, r, known);
  } else {
    KV_RULE(ierror == 126 && ival == -1 && r == -1 && known == 0,
            "%s is no constant: IVAL %d IERROR %d, %d, %d", kvfuzz::shown(text).c_str(), ival,
            ierror, r, known);
  }
  return 0;
}
