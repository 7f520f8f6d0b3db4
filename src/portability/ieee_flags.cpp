// ieee_flags_: reads and changes the rounding direction, rounding precision
// and exception traps of the calling thread, and reports raised exceptions.
#include <stdint.h>
#include <string.h>

#include "common/cstr.h"
#include "common/platform.h"

namespace {

// Reads and changes floating-point control settings named by words. Each input text becomes a
// Word; the action picks get, set or clear, the mode picks the setting, and lookup turns the third
// word into control bits for _control87. get returns a code and may write a word to out, while set
// and clear return 0 when done and 1 for a mode or word they do not know. out is blanked before
// the dispatch, so it stays blank unless get writes to it.
constexpr int kWorkArea = 20;
// Passed as the second argument of _control87, each mask limits the change to its own field.
constexpr unsigned kRoundField = 0x300, kPrecField = 0x30000;

// The first word of a CHARACTER input, lower-cased, in a work area of 20
// characters; input beyond the work area is not examined.
struct Word {
  // One more than the work area, so a full 20-character word still has its terminator.
  char text[kWorkArea + 1];

  Word(const char *chars, fchar_len length) {
    int32_t n = static_cast<int32_t>(length);
    // A negative length or null pointer gives the empty word, which matches no action, mode or
    // table entry.
    if (n < 0 || chars == nullptr) n = 0;
    if (n > kWorkArea) n = kWorkArea;
    int k = 0;
    // Stops at the first blank, so a leading blank also gives an empty word.
    while (k < n && chars[k] != ' ') {
      const char c = chars[k];
      text[k] = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
      ++k;
    }
    text[k] = '\0';
  }
  bool is(const char *w) const { return strcmp(text, w) == 0; }
};

struct Named {
  const char *word;
  unsigned bits;
};

// The order matters: get uses the field shifted right by 8 as an index, so entry k must hold k *
// 0x100.
constexpr Named kDirections[] = {
    {"nearest", 0x000}, {"negative", 0x100}, {"positive", 0x200}, {"tozero", 0x300}};
constexpr Named kPrecisions[] = {{"extended", 0x00000}, {"double", 0x10000}, {"single", 0x20000}};
// "common" is the five single exceptions without inexact: 0x1F less 0x1 is 0x1E.
constexpr Named kExceptions[] = {{"inexact", 0x1},      {"division", 0x8}, {"underflow", 0x2},
                                 {"overflow", 0x4},     {"invalid", 0x10}, {"all", 0x8001F},
                                 {"common", 0x1E}};

template <size_t N>
const Named *lookup(const Named (&table)[N], const Word &w) {
  for (const Named &n : table)
    if (w.is(n.word)) return &n;
  return nullptr;
}

// Raised exceptions in the order they are reported, with their result bits.
struct Raised {
  const char *word;
  unsigned status, result;
};
// The first raised entry is the one named by default. Result bits differ from status bits:
// overflow is 0x4 in the status but 8 in the result.
constexpr Raised kReportOrder[] = {{"invalid", 0x10, 1},
                                   {"overflow", 0x4, 8},
                                   {"division", 0x8, 4},
                                   {"underflow", 0x2, 16},
                                   {"inexact", 0x1, 32}};

// Returns all raised exceptions but names one, preferring the one asked for. With overflow and
// inexact raised the result is 40, and out gets "inexact" if in says so, otherwise "overflow".
fint4 get_exception(const Word &in, char *out, fchar_len out_len) {
  const unsigned status = _status87();
  fint4 bits = 0;
  const char *first = nullptr;
  const char *named = nullptr;
  for (const Raised &r : kReportOrder) {
    if (!(status & r.status)) continue;
    bits |= static_cast<fint4>(r.result);
    if (first == nullptr) first = r.word;
    if (in.is(r.word)) named = r.word;
  }
  const char *word = named != nullptr ? named : first;
  if (word != nullptr) kavmor::store_text(out, out_len, word);
  return bits;
}

fint4 get(const Word &mode, const Word &in, char *out, fchar_len out_len) {
  if (mode.is("direction")) {
    // A zero mask reads the control word without changing it; 0x200 gives index 2, "positive".
    const unsigned r = (_control87(0, 0) & kRoundField) >> 8;
    kavmor::store_text(out, out_len, kDirections[r].word);
    return static_cast<fint4>(r);
  }
  if (mode.is("precision")) {
    switch (_control87(0, 0) & kPrecField) {
      case 0x00000: kavmor::store_text(out, out_len, "extended"); return 3;
      case 0x10000: kavmor::store_text(out, out_len, "double"); return 2;
      case 0x20000: kavmor::store_text(out, out_len, "single"); return 0;
      // The field value 0x30000 has no name, so out stays blank.
      default: return 1;
    }
  }
  if (mode.is("exception")) return get_exception(in, out, out_len);
  kavmor::store_text(out, out_len, "mode not available");
  // Direction "negative" also returns 1; only the text in out tells the two apart.
  return 1;
}

fint4 set(const Word &mode, const Word &in) {
  const Named *n;
  if (mode.is("direction") && (n = lookup(kDirections, in)) != nullptr) {
    _control87(n->bits, kRoundField);
  } else if (mode.is("precision") && (n = lookup(kPrecisions, in)) != nullptr) {
    _control87(n->bits, kPrecField);
  } else if (mode.is("exception") && (n = lookup(kExceptions, in)) != nullptr) {
    // A control bit of 1 masks an exception, so setting a trap writes 0 and clear writes 1.
    _control87(0, n->bits);
  } else {
    return 1;
  }
  return 0;
}

fint4 clear(const Word &mode, const Word &in) {
  const Named *n;
  // Direction and precision go back to nearest and extended, the zero field values, whatever in
  // holds.
  if (mode.is("direction")) {
    _control87(0, kRoundField);
  } else if (mode.is("precision")) {
    _control87(0, kPrecField);
  } else if (mode.is("exception") && (n = lookup(kExceptions, in)) != nullptr) {
    _control87(n->bits, n->bits);
  } else {
    return 1;
  }
  return 0;
}

}  // namespace

// The answer is the result and at most one word in out; nothing else of the
// error state is touched, so a short out is cut silently.
KAVMOR_EXPORT fint4 ieee_flags_(const char *action, const char *mode, const char *in, char *out,
                                fchar_len action_len, fchar_len mode_len, fchar_len in_len,
                                fchar_len out_len) {
  const fchar_len out_n = static_cast<int32_t>(out_len);
  // Runs before the input words are read, so out must not share storage with them.
  kavmor::blank_fill(out, out_n);
  const Word act(action, action_len), md(mode, mode_len), word(in, in_len);
  if (act.is("get")) return get(md, word, out, out_n);
  if (act.is("set")) return set(md, word);
  if (act.is("clear")) return clear(md, word);
  if (act.is("clearall")) {
    // Drops the raised exceptions, restores nearest and extended, then masks the traps listed
    // under "all"; mode and in play no part.
    _clear87();
    _control87(0, kRoundField | kPrecField);
    _control87(0x8001F, 0x8001F);
    return 0;
  }
  return 1;
}
