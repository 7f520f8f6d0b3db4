// SPDX-License-Identifier: MIT
// getenv_, scanenv_: environment variables by name and by name prefix.
#include <stdlib.h>
#include <string.h>

#include "common/cstr.h"

extern char **environ;

// The name ends at the first blank, not at the last non-blank: "A B" looks up A.
// Short names are copied on the stack; only long ones need the heap.
KAVMOR_EXPORT void getenv_(const char *name, char *value, fchar_len name_len, fchar_len value_len) {
  const size_t n = name_len > 0 ? static_cast<size_t>(name_len) : 0;
  char small[256];
  char *buf = n < sizeof small ? small : static_cast<char *>(malloc(n + 1));
  if (buf == nullptr) {
    kavmor::blank_fill(value, value_len);
    return;
  }
  size_t k = 0;
  while (k < n && name[k] != ' ') {
    buf[k] = name[k];
    ++k;
  }
  buf[k] = '\0';
  const char *text = getenv(buf);
  if (buf != small) free(buf);
  if (text == nullptr) {
    kavmor::blank_fill(value, value_len);
    return;
  }
  kavmor::store_text(value, value_len, text);
}

// The scan in progress: its template and one past the index of the last match.
static constexpr size_t kTemplateMax = 8192;
static char env_template_name[kTemplateMax + 1];
static int32_t startpos;

// True when entry begins with the first len characters of prefix.
static bool begins_with(const char *entry, const char *prefix, size_t len) {
  for (size_t i = 0; i < len; ++i)
    if (entry[i] == '\0' || entry[i] != prefix[i]) return false;
  return true;
}

// True when the entry's name (its text before the first '=') begins with the template.
static bool name_begins_with(const char *entry, const char *templ, size_t len) {
  for (size_t i = 0; i < len; ++i)
    if (entry[i] == '\0' || entry[i] == '=' || entry[i] != templ[i]) return false;
  return true;
}

// Each call returns the next entry whose name begins with the template.  A
// template that agrees with the stored one over its own length continues the
// stored scan, so PATH after PATHEXT carries on instead of starting over.
KAVMOR_EXPORT void scanenv_(const char *templ, char *name, char *value, fchar_len templ_len,
                            fchar_len name_len, fchar_len value_len) {
  size_t end = templ_len > 0 ? static_cast<size_t>(templ_len) : 0;
  while (end > 0 && (templ[end - 1] == ' ' || templ[end - 1] == '\0')) --end;
  size_t begin = 0;
  while (begin < end && templ[begin] == ' ') ++begin;
  if (begin == end) {
    kavmor::blank_fill(name, name_len);
    kavmor::blank_fill(value, value_len);
    return;
  }
  const char *t = templ + begin;
  const size_t len = end - begin < kTemplateMax ? end - begin : kTemplateMax;

  size_t from = 0;
  if (memcmp(env_template_name, t, len) != 0) {
    memcpy(env_template_name, t, len);
    env_template_name[len] = '\0';
    startpos = 0;
  } else if (startpos > 0) {
    // Carry on only if the last match is still where the scan left it.
    const size_t s = static_cast<size_t>(startpos);
    size_t i = 0;
    while (i < s - 1 && environ != nullptr && environ[i] != nullptr) ++i;
    const char *last = environ != nullptr ? environ[i] : nullptr;
    if (i == s - 1 && last != nullptr && begins_with(last, t, len)) {
      from = s;
    } else {
      startpos = 0;
    }
  }

  // from is 0 or one past an entry just seen, so environ[from] is readable.
  for (size_t i = from; environ != nullptr && environ[i] != nullptr; ++i) {
    const char *entry = environ[i];
    if (!name_begins_with(entry, t, len)) continue;
    startpos = static_cast<int32_t>(i + 1);
    const char *eq = strchr(entry, '=');
    const size_t name_n = eq != nullptr ? static_cast<size_t>(eq - entry) : strlen(entry);
    kavmor::store_text(name, name_len, entry, static_cast<fchar_len>(name_n));
    kavmor::store_text(value, value_len, eq != nullptr ? eq + 1 : "");
    return;
  }
  kavmor::blank_fill(name, name_len);
  kavmor::blank_fill(value, value_len);
}
