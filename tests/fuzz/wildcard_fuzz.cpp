// SPDX-License-Identifier: MIT
// The wildcard matcher of the file search against the language's model.
#include "common/wildcard.h"
#include "fuzz_support.h"
#include "wildcard_model.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  // Pattern and name are NUL-terminated strings; the input holds both,
  // the pattern first, each at most 200 characters.
  std::string text(reinterpret_cast<const char *>(data), size);
  const size_t cut = text.find('\0');
  std::string pattern = text.substr(0, cut).substr(0, 200);
  std::string name = cut == std::string::npos ? "" : text.substr(cut + 1);
  name = name.substr(0, strnlen(name.c_str(), name.size())).substr(0, 200);

  const bool got = kavmor::wildcard_match(pattern.c_str(), name.c_str());
  const bool want = kvfuzz::wildcard_model(pattern, name);
  KV_RULE(got == want, "pattern %s name %s: matcher says %d", kvfuzz::shown(pattern).c_str(),
          kvfuzz::shown(name).c_str(), got);
  return 0;
}
