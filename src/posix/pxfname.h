// SPDX-License-Identifier: MIT
// Name lookup by the first-word rule: the argument's first word is taken and
// folded to lower case once, as two words of key, and found in a table
// indexed at compile time, so a name costs the same wherever its row is.
#pragma once

#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include "common/fortran.h"

namespace kavmor {
namespace pxf {

// First words longer than this name nothing in any table.
constexpr size_t kNameMax = 16;

// A name folded to lower case, zero-padded, as two little-endian words.
struct NameKey {
  uint64_t word[2];
  size_t length;
};

namespace name_detail {

constexpr uint64_t kOnes = 0x0101010101010101ull, kHighs = 0x8080808080808080ull;

inline uint64_t load8(const char *p) {
  uint64_t w;
  memcpy(&w, p, sizeof w);
  return w;
}

inline uint32_t load4(const char *p) {
  uint32_t w;
  memcpy(&w, p, sizeof w);
  return w;
}

// The first n (at most 16) characters as two zero-padded little-endian
// words, read without touching a byte beyond them.
__attribute__((always_inline)) inline void gather(const char *p, size_t n, uint64_t w[2]) {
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
inline uint64_t terminators(uint64_t w) {
  const uint64_t b = w ^ (kOnes * ' ');
  return (((w - kOnes) & ~w) | ((b - kOnes) & ~b)) & kHighs;
}

// Upper-case ASCII letters to lower case, eight at a time.
inline uint64_t fold(uint64_t w) {
  const uint64_t low7 = w & ~kHighs;
  const uint64_t from_a = low7 + kOnes * (0x80 - 'A');     // high bit: at least 'A'
  const uint64_t past_z = low7 + kOnes * (0x80 - 'Z' - 1);  // high bit: beyond 'Z'
  return w | (((from_a & ~past_z & ~w & kHighs) >> 2));     // 0x80 >> 2 is the case bit
}

inline uint64_t first_bytes(size_t n) { return n >= 8 ? ~uint64_t(0) : (uint64_t(1) << (8 * n)) - 1; }

}  // namespace name_detail

// The key of a name argument's first word (the characters before its first
// blank or NUL); false when that word is empty or longer than kNameMax.
// Inline: accessors look a name up on every call.
__attribute__((always_inline)) inline bool name_key(const char *chars, fchar_len length,
                                                  NameKey *key) {
  using namespace name_detail;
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

// The key of a table's own (lower-case) name, at compile time.
constexpr NameKey key_of(const char *name) {
  NameKey k{{0, 0}, 0};
  for (; name[k.length] != '\0'; ++k.length)
    k.word[k.length / 8] |= uint64_t(static_cast<unsigned char>(name[k.length]))
                            << (8 * (k.length % 8));
  return k;
}

// One multiply: the high bits of the product mix every byte of the key.
constexpr uint32_t bucket_hash(const NameKey &k, int32_t group) {
  const uint64_t h = (k.word[0] + k.word[1] * 0x2545f4914f6cdd1dull + static_cast<uint64_t>(group)) *
                     0x9e3779b97f4a7c15ull;
  return static_cast<uint32_t>(h >> 40);
}

// An open-addressed index of Rows (each with a .name) over Buckets slots, a
// power of two well above the row count.  A row may belong to a group (the
// record type of a component), which is then part of its key.
template <size_t Buckets>
struct NameIndex {
  struct Slot {
    NameKey key{{0, 0}, 0};
    int32_t group = 0;
    int16_t row = -1;  // -1: empty
  };
  Slot slot[Buckets];

  template <class Row, size_t N>
  constexpr explicit NameIndex(const Row (&rows)[N], int32_t Row::*group = nullptr) : slot() {
    static_assert(N < Buckets / 2 && (Buckets & (Buckets - 1)) == 0, "index too small");
    for (size_t i = 0; i < N; ++i) {
      const NameKey k = key_of(rows[i].name);
      const int32_t g = group != nullptr ? rows[i].*group : 0;
      size_t b = bucket_hash(k, g) & (Buckets - 1);
      while (slot[b].row >= 0) b = (b + 1) & (Buckets - 1);
      slot[b].key = k;
      slot[b].group = g;
      slot[b].row = static_cast<int16_t>(i);
    }
  }

  // The row of that name in that group, or -1.
  int find(const NameKey &k, int32_t group = 0) const {
    for (size_t b = bucket_hash(k, group) & (Buckets - 1);; b = (b + 1) & (Buckets - 1)) {
      const Slot &s = slot[b];
      if (s.row < 0) return -1;
      if (s.key.word[0] == k.word[0] && s.key.word[1] == k.word[1] && s.key.length == k.length &&
          s.group == group)
        return s.row;
    }
  }
};

}  // namespace pxf
}  // namespace kavmor
