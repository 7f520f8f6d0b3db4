// The handle tables: INTEGER(4) handles naming library-owned objects and
// Fortran procedures.  handle = block index * 256 + slot + 1; slot 255 of a
// block links the next one.
//
// The exported blocks are the tables' truth.  Beside them we keep an index of
// blocks (so resolving costs the same whatever the block index), a bitmap of
// used slots per block and a two-level bitmap of blocks with a free slot (so
// issuing the lowest free handle costs the same with a million live ones), and
// the kind of every allocatable entry.  The run-time layer calls the start-up
// hook from its own constructor, before our C++ initialisers, so every static
// here is constant-initialised.
#include <stdlib.h>
#include <string.h>

#include "common/fortran.h"
#include "posix/pxf_internal.h"

namespace {

using kavmor::pxf::Entry;

constexpr int kSlots = 256;
constexpr int kUsable = 255;  // slot 255 is the link
constexpr int kLink = 255;
constexpr int kStaticFirst = 15;  // slots 0..14 of the first static block are reserved
constexpr int32_t kMaxBlocks = 1 << 23;  // block index lives in bits 8..30
void *const kReserved = reinterpret_cast<void *>(~uintptr_t(0));
constexpr uint64_t kLinkBit = uint64_t(1) << 63;  // bit of slot 255 in used[3]

struct Block {
  void **slots;
  uint64_t used[4];     // bit s set: slot s holds an entry (slot 255 always "used")
  uint8_t kind[kUsable];  // Entry of each allocatable slot
};

}  // namespace

KAVMOR_EXPORT_DATA void *AllocatableHandles[kSlots];
KAVMOR_EXPORT_DATA void *StaticHandles[kSlots];

namespace {

// ---- allocatable table ----
Block g_alloc0 = {AllocatableHandles, {0, 0, 0, kLinkBit}, {}};
Block *g_alloc_more = nullptr;  // blocks 1.. at g_alloc_more[b - 1]
int32_t g_alloc_blocks = 1;     // blocks in the chain, the first included
int32_t g_alloc_cap = 0;        // capacity of g_alloc_more
void ***g_alloc_ptrs = nullptr;  // the same blocks' slot arrays, dense for resolution
int32_t g_alloc_ptrs_cap = 0;
uint64_t *g_free_l0 = nullptr;  // bit b: block b (>= 1) has a free slot
uint64_t *g_free_l1 = nullptr;  // bit w: g_free_l0[w] != 0
int32_t g_free_words = 0;       // words of g_free_l0 allocated

// ---- static table: an index of blocks for resolution ----
void ***g_static_more = nullptr;  // blocks 1.. at g_static_more[b - 1]
int32_t g_static_blocks = 1;
int32_t g_static_cap = 0;

inline Block *alloc_block(int32_t b) { return b == 0 ? &g_alloc0 : &g_alloc_more[b - 1]; }

inline void **alloc_slots(int32_t b) { return b == 0 ? AllocatableHandles : g_alloc_ptrs[b - 1]; }

inline void **static_block(int32_t b) {
  return b == 0 ? StaticHandles : g_static_more[b - 1];
}

inline void set_nonfull(int32_t b) {
  g_free_l0[b >> 6] |= uint64_t(1) << (b & 63);
  g_free_l1[b >> 12] |= uint64_t(1) << ((b >> 6) & 63);
}

inline void clear_nonfull(int32_t b) {
  g_free_l0[b >> 6] &= ~(uint64_t(1) << (b & 63));
  if (g_free_l0[b >> 6] == 0) g_free_l1[b >> 12] &= ~(uint64_t(1) << ((b >> 6) & 63));
}

// Lowest block >= 1 with a free slot, or 0 if none.
int32_t first_nonfull() {
  const int32_t l1_words = (g_free_words + 63) / 64;
  for (int32_t i = 0; i < l1_words; ++i) {
    if (g_free_l1[i] == 0) continue;
    const int32_t w = i * 64 + __builtin_ctzll(g_free_l1[i]);
    return w * 64 + __builtin_ctzll(g_free_l0[w]);
  }
  return 0;
}

// Lowest free slot of a block by its bitmap, or -1.
inline int first_free_slot(const Block &blk) {
  for (int w = 0; w < 4; ++w)
    if (~blk.used[w] != 0) return w * 64 + __builtin_ctzll(~blk.used[w]);
  return -1;
}

inline bool block_full(const Block &blk) {
  return (blk.used[0] & blk.used[1] & blk.used[2] & blk.used[3]) == ~uint64_t(0);
}

inline void mark_used(Block &blk, int s) { blk.used[s >> 6] |= uint64_t(1) << (s & 63); }
inline void mark_free(Block &blk, int s) { blk.used[s >> 6] &= ~(uint64_t(1) << (s & 63)); }

inline fint4 handle_of(int32_t b, int s) { return static_cast<fint4>(b * kSlots + s + 1); }

// Grows a heap array of elements to hold at least want of them; false on failure.
template <class T>
bool grow(T **array, int32_t *cap, int32_t want) {
  if (want <= *cap) return true;
  int32_t n = *cap < 16 ? 16 : *cap;
  while (n < want) n *= 2;
  T *p = static_cast<T *>(realloc(*array, sizeof(T) * static_cast<size_t>(n)));
  if (p == nullptr) return false;
  memset(p + *cap, 0, sizeof(T) * static_cast<size_t>(n - *cap));
  *array = p;
  *cap = n;
  return true;
}

// Appends a new zero-filled block to the allocatable chain holding object in
// slot 0.  On any failure nothing changes and 0 is returned.
fint4 append_alloc_block(void *object, Entry kind) {
  const int32_t b = g_alloc_blocks;
  if (b >= kMaxBlocks) return 0;
  const int32_t words_needed = b / 64 + 1;
  int32_t l0_cap = g_free_words;
  int32_t l1_cap = (g_free_words + 63) / 64;
  if (!grow(&g_alloc_more, &g_alloc_cap, b) || !grow(&g_alloc_ptrs, &g_alloc_ptrs_cap, b))
    return 0;
  if (words_needed > g_free_words) {
    // Both levels grow together; l1 covers every allocated l0 word.
    int32_t new_words = l0_cap < 16 ? 16 : l0_cap;
    while (new_words < words_needed) new_words *= 2;
    int32_t l1_want = (new_words + 63) / 64;
    if (!grow(&g_free_l1, &l1_cap, l1_want)) return 0;
    if (!grow(&g_free_l0, &l0_cap, new_words)) return 0;
    g_free_words = l0_cap;
  }
  void **slots = static_cast<void **>(calloc(kSlots, sizeof(void *)));
  if (slots == nullptr) return 0;
  Block &blk = g_alloc_more[b - 1];
  memset(&blk, 0, sizeof blk);
  blk.slots = slots;
  g_alloc_ptrs[b - 1] = slots;
  blk.used[3] = kLinkBit;
  slots[0] = object;
  blk.kind[0] = static_cast<uint8_t>(kind);
  if (object != nullptr) mark_used(blk, 0);
  alloc_block(b - 1)->slots[kLink] = slots;
  g_alloc_blocks = b + 1;
  set_nonfull(b);
  return handle_of(b, 0);
}

// Takes the lowest free slot of block b for object; 0 if the bitmap's free
// slots all turn out taken (someone wrote the exported block directly).
fint4 take_slot(int32_t b, void *object, Entry kind) {
  Block &blk = *alloc_block(b);
  for (int s = first_free_slot(blk); s >= 0; s = first_free_slot(blk)) {
    mark_used(blk, s);
    if (blk.slots[s] != nullptr) continue;
    blk.slots[s] = object;
    blk.kind[s] = static_cast<uint8_t>(kind);
    if (object == nullptr) mark_free(blk, s);  // a null entry leaves the slot free
    if (b > 0 && block_full(blk)) clear_nonfull(b);
    return handle_of(b, s);
  }
  if (b > 0) clear_nonfull(b);
  return 0;
}

// The block an allocatable handle lies in, with its slot; null if it names no slot.
Block *find_alloc(fint4 handle, int *slot) {
  if (handle < 1 || (handle & 0xFF) == 0) return nullptr;
  const int32_t b = handle >> 8;
  if (b >= g_alloc_blocks) return nullptr;
  *slot = (handle & 0xFF) - 1;
  return alloc_block(b);
}

void release_chain(void **first) {
  void **next = static_cast<void **>(first[kLink]);
  first[kLink] = nullptr;
  while (next != nullptr) {
    void **after = static_cast<void **>(next[kLink]);
    free(next);
    next = after;
  }
}

void forget_indexes() {
  free(g_alloc_more);
  free(g_alloc_ptrs);
  g_alloc_ptrs = nullptr;
  g_alloc_ptrs_cap = 0;
  free(g_free_l0);
  free(g_free_l1);
  free(g_static_more);
  g_alloc_more = nullptr;
  g_free_l0 = g_free_l1 = nullptr;
  g_static_more = nullptr;
  g_alloc_cap = g_free_words = g_static_cap = 0;
  g_alloc_blocks = g_static_blocks = 1;
}

// Sets both first blocks up for a fresh run of the tables.
void init_handle_table() {
  // Blocks of an earlier run that was never torn down are unreachable now;
  // we know them, so they are released rather than lost.
  for (int32_t b = 1; b < g_alloc_blocks; ++b) free(g_alloc_more[b - 1].slots);
  for (int32_t b = 1; b < g_static_blocks; ++b) free(g_static_more[b - 1]);
  forget_indexes();
  memset(AllocatableHandles, 0, sizeof AllocatableHandles);
  for (int s = 0; s < kSlots; ++s) StaticHandles[s] = s < kStaticFirst ? kReserved : nullptr;
  memset(&g_alloc0.used, 0, sizeof g_alloc0.used);
  g_alloc0.used[3] = kLinkBit;
  memset(g_alloc0.kind, 0, sizeof g_alloc0.kind);
}

// Releases every block but the first of both tables; entries are not touched.
void destroy_handle_table() {
  release_chain(AllocatableHandles);
  release_chain(StaticHandles);
  forget_indexes();
}

}  // namespace

KAVMOR_EXPORT_DATA void (*__zelqo_posixlib_______do_init)(void) = init_handle_table;
KAVMOR_EXPORT_DATA void (*__zelqo_posixlib_______do_term)(void) = destroy_handle_table;

namespace kavmor {
namespace pxf {

fint4 issue_handle(void *object, Entry kind) {
  if (!block_full(g_alloc0)) {
    const fint4 h = take_slot(0, object, kind);
    if (h != 0) return h;
  }
  for (int32_t b = first_nonfull(); b != 0; b = first_nonfull()) {
    const fint4 h = take_slot(b, object, kind);
    if (h != 0) return h;
  }
  return append_alloc_block(object, kind);
}

void *entry_of(fint4 handle, Entry kind) {
  int s = 0;
  Block *blk = find_alloc(handle, &s);
  if (blk == nullptr || blk->kind[s] != static_cast<uint8_t>(kind)) return nullptr;
  return blk->slots[s];
}

fint4 release_handle(fint4 handle) {
  int s = 0;
  Block *blk = find_alloc(handle, &s);
  if (blk == nullptr) return -1;
  blk->slots[s] = nullptr;
  blk->kind[s] = static_cast<uint8_t>(Entry::kForeign);
  mark_free(*blk, s);
  const int32_t b = handle >> 8;
  if (b > 0) set_nonfull(b);
  return 0;
}

fint4 static_handle(void *procedure) {
  int32_t b = 0;
  for (void **blk = StaticHandles;; ++b) {
    for (int s = b == 0 ? kStaticFirst : 0; s < kUsable; ++s) {
      if (blk[s] == procedure) return handle_of(b, s);
      if (blk[s] == nullptr) {
        blk[s] = procedure;
        return handle_of(b, s);
      }
    }
    void **next = static_cast<void **>(blk[kLink]);
    if (next == nullptr) break;
    blk = next;
  }
  const int32_t nb = b + 1;
  if (nb >= kMaxBlocks || !grow(&g_static_more, &g_static_cap, nb)) return 0;
  void **slots = static_cast<void **>(calloc(kSlots, sizeof(void *)));
  if (slots == nullptr) return 0;
  slots[0] = procedure;
  g_static_more[nb - 1] = slots;
  static_block(b)[kLink] = slots;
  g_static_blocks = nb + 1;
  return handle_of(nb, 0);
}

void *static_address(fint4 handle) {
  if (handle < 1 || (handle & 0xFF) == 0) return nullptr;
  const int32_t b = handle >> 8;
  if (b >= g_static_blocks) return nullptr;
  void *p = static_block(b)[(handle & 0xFF) - 1];
  return p == kReserved ? nullptr : p;
}

}  // namespace pxf
}  // namespace kavmor

// Entries that other compiled code enters are taken as records by their first word.
KAVMOR_EXPORT fint4 get_handle_from_alloc_address(void *address) {
  return kavmor::pxf::issue_handle(address, Entry::kForeign);
}

KAVMOR_EXPORT fint4 get_handle_from_static_address(void *address) {
  return kavmor::pxf::static_handle(address);
}

// Our two tables resolve through their indexes; any other chain is walked.
KAVMOR_EXPORT void *get_address_from_handle(fint4 handle, void **first_block) {
  if (handle < 1 || (handle & 0xFF) == 0) return nullptr;
  if (first_block == StaticHandles) return kavmor::pxf::static_address(handle);
  void **blk = nullptr;
  if (first_block == AllocatableHandles) {
    const int32_t b = handle >> 8;
    if (b >= g_alloc_blocks) return nullptr;
    blk = alloc_slots(b);
  } else {
    // A table we do not index: walk its chain.
    blk = first_block;
    for (int32_t n = handle >> 8; n > 0 && blk != nullptr; --n)
      blk = static_cast<void **>(blk[kLink]);
    if (blk == nullptr) return nullptr;
  }
  void *p = blk[(handle & 0xFF) - 1];
  return p == kReserved ? nullptr : p;
}

KAVMOR_EXPORT fint4 free_alloc_handle(fint4 handle) { return kavmor::pxf::release_handle(handle); }
