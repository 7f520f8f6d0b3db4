// SPDX-License-Identifier: MIT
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

// A word of the vocabulary (at most 9 letters, none of them blank or NUL)
// as its first 16 bytes, zero-padded, and its length.
struct Word {
  uint64_t w[2];
  size_t len;

  constexpr Word(const char *text, size_t n) : w{pack(text, n, 0), pack(text, n, 8)}, len(n) {}

 private:
  static constexpr uint64_t pack(const char *text, size_t n, size_t from) {
    uint64_t v = 0;
    for (size_t i = 0; i < 8 && from + i < n; ++i)
      v |= uint64_t{static_cast<unsigned char>(text[from + i])} << (8 * i);
    return v;
  }
};

constexpr Word operator""_w(const char *text, size_t n) { return Word(text, n); }

// A CHARACTER input as the routine reads it: its first word is the text before
// the first blank or NUL within a work area of 20 characters, compared without
// regard to case; input beyond the work area is never examined.  A word is
// tested in place: its letters, lower-cased a word at a time, and then the
// character after them, which must end the word.
class Arg {
 public:
  Arg(const char *chars, fchar_len length) : chars_(chars) {
    int32_t n = static_cast<int32_t>(length);
    if (n < 0 || chars == nullptr) n = 0;
    n_ = static_cast<size_t>(n > kWorkArea ? kWorkArea : n);
  }

  __attribute__((always_inline)) bool is(const Word &word) const {
    const size_t len = word.len;
    if (len > n_) return false;
    const size_t head = len < 8 ? len : 8;
    if (lower(load(chars_, head)) != word.w[0]) return false;
    if (len > 8 && lower(load(chars_ + 8, len - 8)) != word.w[1]) return false;
    return len == n_ || chars_[len] == ' ' || chars_[len] == '\0';
  }

 private:
  static constexpr uint64_t kOnes = 0x0101010101010101ull, kHigh = 0x8080808080808080ull;

  // n <= 8 bytes from p into the low bytes of a word, reading no byte past
  // p + n: whole loads, overlapping where n is not a power of two.
  static uint64_t load(const char *p, size_t n) {
    if (n == 8) {
      uint64_t v;
      memcpy(&v, p, 8);
      return v;
    }
    if (n >= 4) {
      uint32_t lo, hi;
      memcpy(&lo, p, 4);
      memcpy(&hi, p + n - 4, 4);
      return lo | (uint64_t{hi} << (8 * (n - 4)));
    }
    if (n == 0) return 0;
    const auto byte = [p](size_t i) { return uint64_t{static_cast<unsigned char>(p[i])} << (8 * i); };
    return byte(0) | byte(n / 2) | byte(n - 1);
  }
  // 'A' to 'Z' become 'a' to 'z'; every other byte stays.
  static uint64_t lower(uint64_t x) {
    const uint64_t low7 = x & ~kHigh;
    const uint64_t at_least_a = low7 + kOnes * (0x80 - 'A');
    const uint64_t above_z = low7 + kOnes * (0x80 - 'Z' - 1);
    return x | (((at_least_a & ~above_z & ~x) & kHigh) >> 2);
  }

  const char *chars_;
  size_t n_;
};

constexpr size_t text_length(const char *t) {
  size_t n = 0;
  while (t[n] != '\0') ++n;
  return n;
}

struct Named {
  const char *word;
  unsigned bits;
  Word key = Word(word, text_length(word));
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

// The direction words, by rounding field, blank-padded to 8 characters.
constexpr char kPaddedDirections[4][9] = {"nearest ", "negative", "positive", "tozero  "};

template <size_t N>
const Named *lookup(const Named (&table)[N], const Arg &w) {
  for (const Named &n : table)
    if (w.is(n.key)) return &n;
  return nullptr;
}

// Raised exceptions in the order they are reported, with their result bits.
struct Raised {
  const char *word;
  unsigned status, result;
  Word key = Word(word, text_length(word));
};
// The first raised entry is the one named by default. Result bits differ from status bits:
// overflow is 0x4 in the status but 8 in the result.
constexpr Raised kReportOrder[] = {{"invalid", 0x10, 1},
                                   {"overflow", 0x4, 8},
                                   {"division", 0x8, 4},
                                   {"underflow", 0x2, 16},
                                   {"inexact", 0x1, 32}};

fint4 get_exception(const Arg &in, char *out, fchar_len out_len) {
  const unsigned status = _status87();
  fint4 bits = 0;
  const char *first = nullptr;
  const char *named = nullptr;
  for (const Raised &r : kReportOrder) {
    if (!(status & r.status)) continue;
    bits |= static_cast<fint4>(r.result);
    if (first == nullptr) first = r.word;
    if (in.is(r.key)) named = r.word;
  }
  const char *word = named != nullptr ? named : first;
  if (word != nullptr) kavmor::store_text(out, out_len, word);
  return bits;
}

// The in argument, read only by the calls that examine it.
struct Input {
  const char *chars;
  fchar_len length;
  Arg word() const { return Arg(chars, length); }
};

// Every "get" but get/direction, which ieee_flags_ answers first.
fint4 get(const Arg &mode, const Input &in, char *out, fchar_len out_len) {
  if (mode.is("precision"_w)) {
    switch (_control87(0, 0) & kPrecField) {
      case 0x00000: kavmor::store_text(out, out_len, "extended"); return 3;
      case 0x10000: kavmor::store_text(out, out_len, "double"); return 2;
      case 0x20000: kavmor::store_text(out, out_len, "single"); return 0;
      default: return 1;
    }
  }
  if (mode.is("exception"_w)) return get_exception(in.word(), out, out_len);
  kavmor::store_text(out, out_len, "mode not available");
  return 1;
}

fint4 set(const Arg &mode, const Input &input) {
  const Arg in = input.word();
  const Named *n;
  if (mode.is("direction"_w) && (n = lookup(kDirections, in)) != nullptr) {
    _control87(n->bits, kRoundField);
  } else if (mode.is("precision"_w) && (n = lookup(kPrecisions, in)) != nullptr) {
    _control87(n->bits, kPrecField);
  } else if (mode.is("exception"_w) && (n = lookup(kExceptions, in)) != nullptr) {
    _control87(0, n->bits);
  } else {
    return 1;
  }
  return 0;
}

fint4 clear(const Arg &mode, const Input &input) {
  const Named *n;
  if (mode.is("direction"_w)) {
    _control87(0, kRoundField);
  } else if (mode.is("precision"_w)) {
    _control87(0, kPrecField);
  } else if (mode.is("exception"_w) && (n = lookup(kExceptions, input.word())) != nullptr) {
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
  const Arg act(action, action_len), md(mode, mode_len);
  // The common query first: its word fills out at once, blank-padded.
  if (act.is("get"_w) && md.is("direction"_w)) {
    const unsigned r = (_control87(0, 0) & kRoundField) >> 8;
    if (out_n > 0) {
      const char *padded = kPaddedDirections[r];
      if (out_n <= 8) {
        memcpy(out, padded, static_cast<size_t>(out_n));
      } else {
        memcpy(out, padded, 8);
        memset(out + 8, ' ', static_cast<size_t>(out_n - 8));
      }
    }
    return static_cast<fint4>(r);
  }
  kavmor::blank_fill(out, out_n);
  const Input word{in, in_len};
  if (act.is("get"_w)) return get(md, word, out, out_n);
  if (act.is("set"_w)) return set(md, word);
  if (act.is("clear"_w)) return clear(md, word);
  if (act.is("clearall"_w)) {
    _clear87();
    _control87(0, kRoundField | kPrecField);
    _control87(0x8001F, 0x8001F);
    return 0;
  }
  return 1;
}
