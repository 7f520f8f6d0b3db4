// The first-word rule of structure, component and constant names: the
// characters before the first blank, compared without regard to case.
#include <string.h>

#include "posix/pxf_internal.h"
#include "posix/pxfname.h"

namespace kavmor {
namespace pxf {

static inline unsigned char fold(unsigned char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<unsigned char>(c - 'a' + 'A') : c;
}

size_t first_word_length(const char *chars, fchar_len length) {
  if (chars == nullptr || length <= 0) return 0;
  // A NUL ends the word as it would end the temporary string it used to be copied into.
  size_t n = 0;
  const size_t limit = static_cast<size_t>(length);
  while (n < limit && chars[n] != ' ' && chars[n] != '\0') ++n;
  return n;
}

bool first_word_is(const char *chars, fchar_len length, const char *name) {
  const size_t n = first_word_length(chars, length);
  size_t i = 0;
  for (; i < n; ++i) {
    if (name[i] == '\0' || fold(static_cast<unsigned char>(chars[i])) !=
                               fold(static_cast<unsigned char>(name[i])))
      return false;
  }
  return name[i] == '\0';
}

namespace {

constexpr uint64_t kOnes = 0x0101010101010101ull, kHighs = 0x8080808080808080ull;

uint64_t load8(const char *p) {
  uint64_t w;
  memcpy(&w, p, sizeof w);
  return w;
}

uint32_t load4(const char *p) {
  uint32_t w;
  memcpy(&w, p, sizeof w);
  return w;
}

// The first n (at most 16) characters as two zero-padded little-endian
// words, read without touching a byte beyond them.
void gather(const char *p, size_t n, uint64_t w[2]) {
  w[0] = w[1] = 0;
  if (n >= 8) {
    w[0] = load8(p);
    if (n == 16) w[1] = load8(p + 8);
    else if (n > 8) w[1] = load8(p + n - 8) >> (8 * (16 - n));
  } else if (n >= 4) {  // two loads that overlap in the middle
    w[0] = load4(p) | uint64_t(load4(p + n - 4)) << (8 * (n - 4));
  } else if (n > 0) {
    w[0] = uint64_t(static_cast<unsigned char>(p[0])) |
           uint64_t(static_cast<unsigned char>(p[n / 2])) << (8 * (n / 2)) |
           uint64_t(static_cast<unsigned char>(p[n - 1])) << (8 * (n - 1));
  }
}

// High bit set in each byte that is a blank or a NUL; exact up to and
// including the lowest such byte, which is all that is asked of it.
uint64_t terminators(uint64_t w) {
  const uint64_t b = w ^ (kOnes * ' ');
  return (((w - kOnes) & ~w) | ((b - kOnes) & ~b)) & kHighs;
}

// Upper-case ASCII letters to lower case, eight at a time.
uint64_t fold(uint64_t w) {
  const uint64_t low7 = w & ~kHighs;
  const uint64_t from_a = low7 + kOnes * (0x80 - 'A');     // high bit: at least 'A'
  const uint64_t past_z = low7 + kOnes * (0x80 - 'Z' - 1);  // high bit: beyond 'Z'
  return w | (((from_a & ~past_z & ~w & kHighs) >> 2));     // 0x80 >> 2 is the case bit
}

uint64_t first_bytes(size_t n) { return n >= 8 ? ~uint64_t(0) : (uint64_t(1) << (8 * n)) - 1; }

}  // namespace

bool name_key(const char *chars, fchar_len length, NameKey *key) {
  const size_t available = chars == nullptr || length <= 0 ? 0 : static_cast<size_t>(length);
  uint64_t w[2];
  gather(chars, available < kNameMax ? available : kNameMax, w);
  // Zero padding past the argument ends the word as its end would.
  size_t n;
  if (const uint64_t t = terminators(w[0]))
    n = static_cast<size_t>(__builtin_ctzll(t)) / 8;
  else if (const uint64_t t1 = terminators(w[1]))
    n = 8 + static_cast<size_t>(__builtin_ctzll(t1)) / 8;
  else
    n = kNameMax;
  key->word[0] = fold(w[0] & first_bytes(n));
  key->word[1] = n > 8 ? fold(w[1] & first_bytes(n - 8)) : 0;
  key->length = n;
  // A word that runs on past kNameMax characters names nothing.
  if (n == kNameMax && available > kNameMax && chars[n] != ' ' && chars[n] != '\0') return false;
  return n > 0;
}

}  // namespace pxf
}  // namespace kavmor
