// SPDX-License-Identifier: MIT
// ieee_flags_'s word parser and its table: for any four arguments the
// result, the word in out and the floating-point modes afterwards must be
// what the table gives.  Exceptions stay masked around every call, so a
// call that unmasks one cannot trap in the fuzzer.
#include <common/platform.h>

#include "fuzz_support.h"

namespace {

constexpr unsigned kMasks = 0x8001F, kRound = 0x300, kPrec = 0x30000;
constexpr unsigned kModes = kMasks | kRound | kPrec;

uint32_t read_mxcsr() {
  uint32_t m;
  __asm__ __volatile__("stmxcsr %0" : "=m"(m));
  return m;
}
void write_mxcsr(uint32_t m) { __asm__ __volatile__("ldmxcsr %0" : : "m"(m)); }

// The word of an argument: the text before the first blank within the
// first 20 characters of its 32-bit length, letter case ignored.  A NUL
// ends the word as well: the library compares it as a C string.
std::string word_of(const std::string &text, fchar_len hidden) {
  int32_t n = static_cast<int32_t>(static_cast<uint32_t>(hidden));
  if (n < 0) n = 0;
  if (n > 20) n = 20;
  std::string w;
  for (int32_t i = 0; i < n && text[static_cast<size_t>(i)] != ' '; ++i) {
    const char c = text[static_cast<size_t>(i)];
    if (c == '\0') break;
    w += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  }
  return w;
}

struct Named {
  const char *word;
  unsigned bits;
};
const Named kDirections[] = {
    {"nearest", 0}, {"negative", 0x100}, {"positive", 0x200}, {"tozero", 0x300}};
const Named kPrecisions[] = {{"extended", 0}, {"double", 0x10000}, {"single", 0x20000}};
const Named kExceptions[] = {{"inexact", 0x1},  {"division", 0x8}, {"underflow", 0x2},
                             {"overflow", 0x4}, {"invalid", 0x10}, {"all", 0x8001F},
                             {"common", 0x1E}};

template <size_t N>
const Named *find(const Named (&t)[N], const std::string &w) {
  for (const Named &n : t)
    if (w == n.word) return &n;
  return nullptr;
}

// An argument's text, its hidden length (sometimes with high bits set:
// only the low 32 count) and the number of characters behind it.
struct Arg {
  std::string text;
  fchar_len hidden;
};

Arg take_arg(FuzzedDataProvider &in) {
  Arg a;
  a.text = in.ConsumeRandomLengthString(30);
  fchar_len n = static_cast<fchar_len>(a.text.size());
  if (in.ConsumeIntegralInRange<int>(0, 7) == 0) n += fchar_len{1} << 32;
  a.hidden = n;
  return a;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  static const unsigned pristine = _control87(0, 0);
  FuzzedDataProvider in(data, size);
  const unsigned round = in.ConsumeIntegralInRange<unsigned>(0, 3) << 8;
  const unsigned prec = in.ConsumeIntegralInRange<unsigned>(0, 2) << 16;
  // Raised flags, as MXCSR bits: invalid, denormal, zero divide, overflow,
  // underflow, inexact.
  const uint32_t raised_hw = in.ConsumeIntegral<uint8_t>() & 0x3f;
  const fchar_len out_len = in.ConsumeIntegralInRange<fchar_len>(-1, 24);
  Arg action = take_arg(in), mode = take_arg(in), word = take_arg(in);

  // The state before the call: all exceptions masked, the chosen rounding
  // and precision, the chosen flags raised.
  _clear87();
  _control87(kMasks | round | prec, kModes);
  write_mxcsr(read_mxcsr() | raised_hw);
  const unsigned before = _control87(0, 0) & kModes;
  const unsigned status = _status87();

  kvfuzz::Chars a(action.text), m(mode.text), w(word.text);
  kvfuzz::Chars out(std::string(static_cast<size_t>(out_len > 0 ? out_len : 0), '#'));
  kvfuzz::clear_error_state();
  const fint4 r = ieee_flags_(a.data(), m.data(), w.data(), out.data(), action.hidden, mode.hidden,
                              word.hidden, out_len);
  const unsigned after = _control87(0, 0) & kModes;
  const unsigned status_after = _status87();
  // Back to the fuzzer's own modes before any floating-point work.
  _clear87();
  _control87(pristine, 0xFFFFFFFF);
  const int err = errno, recorded = kvfuzz::take_recorded();

  const std::string act = word_of(action.text, action.hidden);
  const std::string md = word_of(mode.text, mode.hidden);
  const std::string in_word = word_of(word.text, word.hidden);
  fint4 want_r = 1;
  std::string want_out;
  unsigned want_modes = before, want_status = status;
  const Named *n = nullptr;
  if (act == "get") {
    if (md == "direction") {
      want_r = static_cast<fint4>((before & kRound) >> 8);
      want_out = kDirections[want_r].word;
    } else if (md == "precision") {
      const unsigned p = before & kPrec;
      want_r = p == 0 ? 3 : p == 0x10000 ? 2 : p == 0x20000 ? 0 : 1;
      want_out = p == 0 ? "extended" : p == 0x10000 ? "double" : p == 0x20000 ? "single" : "";
    } else if (md == "exception") {
      struct Raised {
        const char *word;
        unsigned status, bit;
      } order[] = {{"invalid", 0x10, 1},
                   {"overflow", 0x4, 8},
                   {"division", 0x8, 4},
                   {"underflow", 0x2, 16},
                   {"inexact", 0x1, 32}};
      want_r = 0;
      for (const Raised &x : order) {
        if (!(status & x.status)) continue;
        want_r |= static_cast<fint4>(x.bit);
        if (want_out.empty()) want_out = x.word;
      }
      for (const Raised &x : order)
        if ((status & x.status) && in_word == x.word) want_out = x.word;
    } else {
      want_out = "mode not available";
    }
  } else if (act == "set") {
    if (md == "direction" && (n = find(kDirections, in_word)))
      want_modes = (before & ~kRound) | n->bits;
    else if (md == "precision" && (n = find(kPrecisions, in_word)))
      want_modes = (before & ~kPrec) | n->bits;
    else if (md == "exception" && (n = find(kExceptions, in_word)))
      want_modes = before & ~n->bits;
    if (n != nullptr) want_r = 0;
  } else if (act == "clear") {
    if (md == "direction")
      want_modes = before & ~kRound, want_r = 0;
    else if (md == "precision")
      want_modes = before & ~kPrec, want_r = 0;
    else if (md == "exception" && (n = find(kExceptions, in_word)))
      want_modes = before | n->bits, want_r = 0;
  } else if (act == "clearall") {
    want_r = 0;
    want_modes = (before & ~(kRound | kPrec)) | kMasks;
    want_status = 0;
  }
  const size_t room = static_cast<size_t>(out_len > 0 ? out_len : 0);
  want_out = want_out.substr(0, room);
  want_out += std::string(room - want_out.size(), ' ');

  const std::string call =
      kvfuzz::shown(action.text) + " " + kvfuzz::shown(mode.text) + " " + kvfuzz::shown(word.text);
  KV_RULE(r == want_r, "%s gave %d, want %d", call.c_str(), r, want_r);
  KV_RULE(out.str() == want_out, "%s: out %s, want %s", call.c_str(),
          kvfuzz::shown(out.str()).c_str(), kvfuzz::shown(want_out).c_str());
  KV_RULE(after == want_modes, "%s: modes %#x, want %#x (before %#x)", call.c_str(), after,
          want_modes, before);
  KV_RULE(status_after == want_status, "%s: flags %#x, want %#x", call.c_str(), status_after,
          want_status);
  KV_RULE(err == 0 && recorded == 0 && portlib_local_errno == 0, "%s touched the error state",
          call.c_str());
  return 0;
}
