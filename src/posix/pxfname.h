// Name lookup by the first-word rule: the argument's first word is taken and
// folded to lower case once, as two words of key, and found in a table
// indexed at compile time, so a name costs the same wherever its row is.
#pragma once

#include <stddef.h>
#include <stdint.h>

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

// The key of a name argument's first word (the characters before its first
// blank or NUL); false when that word is empty or longer than kNameMax.
KAVMOR_HIDDEN bool name_key(const char *chars, fchar_len length, NameKey *key);

// The key of a table's own (lower-case) name, at compile time.
constexpr NameKey key_of(const char *name) {
  NameKey k{{0, 0}, 0};
  for (; name[k.length] != '\0'; ++k.length)
    k.word[k.length / 8] |= uint64_t(static_cast<unsigned char>(name[k.length]))
                            << (8 * (k.length % 8));
  return k;
}

constexpr uint32_t bucket_hash(const NameKey &k, int32_t group) {
  uint64_t h = (k.word[0] * 0x9e3779b97f4a7c15ull) ^ (k.word[1] * 0xc2b2ae3d27d4eb4full) ^
               (static_cast<uint64_t>(group) << 8) ^ k.length;
  h ^= h >> 29;
  h *= 0xbf58476d1ce4e5b9ull;
  return static_cast<uint32_t>(h >> 32);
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
