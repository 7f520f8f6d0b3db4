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
//
// Threads: issuing, freeing, growth and the hooks take one short lock; resolving
// takes none.  Nothing a reader can reach ever moves or is released while the
// tables live (the block index is a fixed directory of chunks filled once, a
// block is published only when it is complete), and the kind of an entry of
// ours is kept in one word together with its address, so one load gives a
// reader an address and a kind that belonged together.
#include <pthread.h>
#include <sched.h>
#include <stdlib.h>
#include <string.h>
#if __has_include(<sys/single_threaded.h>)
#include <sys/single_threaded.h>
#define KAVMOR_SINGLE_THREADED() (__libc_single_threaded != 0)
#else
#define KAVMOR_SINGLE_THREADED() false
#endif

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
// Records and streams come from malloc, so their two low address bits are free
// to carry the kind.
constexpr uintptr_t kKindBits = 3;
static_assert(static_cast<uintptr_t>(Entry::kRecord) <= kKindBits &&
                  static_cast<uintptr_t>(Entry::kDirStream) <= kKindBits,
              "an entry's kind must fit its address's low bits");

inline void cpu_relax() {
#if defined(__x86_64__) || defined(__i386__)
  __builtin_ia32_pause();
#elif defined(__aarch64__)
  __asm__ __volatile__("yield");
#endif
}

template <class T>
inline T load(const T *p) {
  return __atomic_load_n(p, __ATOMIC_ACQUIRE);
}
template <class T, class V>
inline void publish(T *p, V v) {
  __atomic_store_n(p, v, __ATOMIC_RELEASE);
}

// What the writers keep of a block (under the lock; the array of them moves).
struct Block {
  void **slots;
  uintptr_t *entries;  // kUsable words: address | kind of our own entries, 0 otherwise
  uint64_t used[4];    // bit s set: slot s holds an entry (slot 255 always "used")
};

// Entry words are allocated for this many blocks at a time, away from the
// slot arrays, so that neither kind of reader strides over the other.
constexpr int32_t kGroupBlocks = 64;

// Blocks 1.. of a table by index.  A fixed directory of chunks that are
// allocated once and never moved, so a reader needs no lock to use it.
template <class T>
class BlockIndex {
 public:
  static constexpr int kChunkBits = 12;
  static constexpr int32_t kChunk = 1 << kChunkBits;

  T at(int32_t b) const {
    T *chunk = load(&chunks_[b >> kChunkBits]);
    return chunk == nullptr ? nullptr : load(&chunk[b & (kChunk - 1)]);
  }
  // Under the lock.  False if a chunk cannot be allocated.
  bool put(int32_t b, T v) {
    T *chunk = chunks_[b >> kChunkBits];
    if (chunk == nullptr) {
      chunk = static_cast<T *>(calloc(kChunk, sizeof(T)));
      if (chunk == nullptr) return false;
      publish(&chunks_[b >> kChunkBits], chunk);
    }
    publish(&chunk[b & (kChunk - 1)], v);
    return true;
  }
  // Under the lock, with no reader left: drops every chunk (not what they name).
  void reset() {
    for (T *&chunk : chunks_) {
      free(chunk);
      chunk = nullptr;
    }
  }

 private:
  T *chunks_[kMaxBlocks >> kChunkBits];
};

// The writers' lock: a test-and-set word.  Critical sections are a few dozen
// instructions, so a waiter spins with a growing pause and yields the
// processor only when the holder seems not to be running.
class TableLock {
 public:
  void lock() {
    if (!__atomic_exchange_n(&word_, 1, __ATOMIC_ACQUIRE)) return;
    unsigned spins = 1;
    for (;;) {
      while (__atomic_load_n(&word_, __ATOMIC_RELAXED) != 0) {
        if (spins < 65536) {
          for (unsigned i = 0; i < spins; ++i) cpu_relax();
          spins *= 2;
        } else {
          sched_yield();
        }
      }
      if (!__atomic_exchange_n(&word_, 1, __ATOMIC_ACQUIRE)) return;
    }
  }
  void unlock() { __atomic_store_n(&word_, 0, __ATOMIC_RELEASE); }

 private:
  int word_;
};

// Holds the lock for a scope.  A process that has never started a second
// thread cannot race with itself (only it could start one, and it is here), so
// it skips the atomic exchange.
class Locked {
 public:
  explicit Locked(TableLock &l) : l_(l), held_(!KAVMOR_SINGLE_THREADED()) {
    if (held_) l_.lock();
  }
  ~Locked() {
    if (held_) l_.unlock();
  }
  Locked(const Locked &) = delete;
  Locked &operator=(const Locked &) = delete;

 private:
  TableLock &l_;
  const bool held_;
};

}  // namespace

KAVMOR_EXPORT_DATA void *AllocatableHandles[kSlots];
KAVMOR_EXPORT_DATA void *StaticHandles[kSlots];

namespace {

// The lock shares its cache line with what every issue and free of the first
// block writes, and with nothing a reader touches.
struct alignas(64) FirstBlock {
  TableLock lock;
  Block block;
};
uintptr_t g_entries0[kUsable];
FirstBlock g_first = {{}, {AllocatableHandles, g_entries0, {0, 0, 0, kLinkBit}}};
TableLock &g_lock = g_first.lock;
Block &g_alloc0 = g_first.block;

// A child of fork has only the thread that forked: the lock must not come
// over held by a thread that no longer exists.
void lock_for_fork() { g_lock.lock(); }
void unlock_after_fork() { g_lock.unlock(); }
__attribute__((constructor)) void watch_forks() {
  pthread_atfork(lock_for_fork, unlock_after_fork, unlock_after_fork);
}

// ---- allocatable table ----
Block *g_alloc_more = nullptr;  // blocks 1.. at g_alloc_more[b - 1] (under the lock)
int32_t g_alloc_cap = 0;
int32_t g_alloc_blocks = 1;             // blocks in the chain, the first included (under the lock)
BlockIndex<void **> g_alloc_slots;      // blocks 1..: slot arrays, read without the lock
BlockIndex<uintptr_t *> g_alloc_words;  // blocks 1..: entry words, read without the lock
uintptr_t **g_groups = nullptr;         // entry words of blocks 64g.. at g_groups[g] (under the lock)
int32_t g_groups_cap = 0;
uint64_t *g_free_l0 = nullptr;      // bit b: block b (>= 1) has a free slot
uint64_t *g_free_l1 = nullptr;      // bit w: g_free_l0[w] != 0
int32_t g_free_words = 0;           // words of g_free_l0 allocated

// ---- static table: an index of blocks for resolution ----
BlockIndex<void **> g_static_index;
int32_t g_static_blocks = 1;

// Under the lock only.
inline Block *alloc_block(int32_t b) { return b == 0 ? &g_alloc0 : &g_alloc_more[b - 1]; }

// The entry words of a block for readers; null if there is no such block.
inline const uintptr_t *alloc_words(int32_t b) { return b == 0 ? g_entries0 : g_alloc_words.at(b); }

inline void **static_block(int32_t b) { return b == 0 ? StaticHandles : g_static_index.at(b); }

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

inline uintptr_t tagged(void *object, Entry kind) {
  return kind == Entry::kForeign || object == nullptr
             ? 0
             : reinterpret_cast<uintptr_t>(object) | static_cast<uintptr_t>(kind);
}

// Fills slot s of a block; the tagged word goes first, so a reader that sees
// the address in the exported slot also sees its kind.
inline void fill_slot(Block &blk, int s, void *object, Entry kind) {
  publish(&blk.entries[s], tagged(object, kind));
  publish(&blk.slots[s], object);
  if (object != nullptr) mark_used(blk, s);
}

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
  if (words_needed > g_free_words) {
    // Both levels grow together; l1 covers every allocated l0 word.
    int32_t new_words = l0_cap < 16 ? 16 : l0_cap;
    while (new_words < words_needed) new_words *= 2;
    int32_t l1_want = (new_words + 63) / 64;
    if (!grow(&g_free_l1, &l1_cap, l1_want)) return 0;
    if (!grow(&g_free_l0, &l0_cap, new_words)) return 0;
    g_free_words = l0_cap;
  }
  const int32_t g = b / kGroupBlocks;
  if (!grow(&g_alloc_more, &g_alloc_cap, b) || !grow(&g_groups, &g_groups_cap, g + 1)) return 0;
  if (g_groups[g] == nullptr) {
    g_groups[g] = static_cast<uintptr_t *>(calloc(kGroupBlocks * kUsable, sizeof(uintptr_t)));
    if (g_groups[g] == nullptr) return 0;
  }
  uintptr_t *words = g_groups[g] + (b % kGroupBlocks) * kUsable;
  void **slots = static_cast<void **>(calloc(kSlots, sizeof(void *)));
  if (slots == nullptr) return 0;
  // Readers find the block through the indexes only once it is complete.
  Block &blk = g_alloc_more[b - 1];
  blk = Block{slots, words, {0, 0, 0, kLinkBit}};
  fill_slot(blk, 0, object, kind);
  if (!g_alloc_words.put(b, words) || !g_alloc_slots.put(b, slots)) {
    g_alloc_words.put(b, nullptr);  // its chunk exists by now
    publish(&words[0], uintptr_t(0));
    free(slots);
    return 0;
  }
  publish(&alloc_block(b - 1)->slots[kLink], static_cast<void *>(slots));
  g_alloc_blocks = b + 1;
  set_nonfull(b);
  return handle_of(b, 0);
}

// Takes the lowest free slot of block b for object; 0 if the bitmap's free
// slots all turn out taken (someone wrote the exported block directly).
fint4 take_slot(int32_t b, void *object, Entry kind) {
  Block &blk = *alloc_block(b);
  for (int s = first_free_slot(blk); s >= 0; s = first_free_slot(blk)) {
    if (load(&blk.slots[s]) != nullptr) {
      mark_used(blk, s);
      continue;
    }
    fill_slot(blk, s, object, kind);  // a null entry leaves the slot free
    if (b > 0 && block_full(blk)) clear_nonfull(b);
    return handle_of(b, s);
  }
  if (b > 0) clear_nonfull(b);
  return 0;
}

// The block an allocatable handle lies in, with its slot; null if it names no
// slot.  Under the lock.
inline Block *find_alloc(fint4 handle, int *slot) {
  if (handle < 1 || (handle & 0xFF) == 0) return nullptr;
  const int32_t b = handle >> 8;
  if (b >= g_alloc_blocks) return nullptr;
  *slot = (handle & 0xFF) - 1;
  return alloc_block(b);
}

// Empties a slot under the lock; the exported slot goes first, so a reader
// never finds our address there without its kind.
inline __attribute__((always_inline)) void empty_slot(Block &blk, int32_t b, int s) {
  __atomic_store_n(&blk.slots[s], static_cast<void *>(nullptr), __ATOMIC_RELAXED);
  __atomic_store_n(&blk.entries[s], uintptr_t(0), __ATOMIC_RELAXED);
  mark_free(blk, s);
  if (b > 0) set_nonfull(b);
}

// Drops every block but the first of both tables, and their indexes.
void forget_blocks() {
  for (int32_t b = 1; b < g_alloc_blocks; ++b) free(g_alloc_more[b - 1].slots);
  for (int32_t g = 0; g < g_groups_cap; ++g) free(g_groups[g]);
  for (int32_t b = 1; b < g_static_blocks; ++b) free(g_static_index.at(b));
  free(g_alloc_more);
  free(g_groups);
  g_alloc_more = nullptr;
  g_groups = nullptr;
  g_alloc_cap = g_groups_cap = 0;
  g_alloc_words.reset();
  g_alloc_slots.reset();
  g_static_index.reset();
  free(g_free_l0);
  free(g_free_l1);
  g_free_l0 = g_free_l1 = nullptr;
  g_free_words = 0;
  g_alloc_blocks = g_static_blocks = 1;
  publish(&AllocatableHandles[kLink], static_cast<void *>(nullptr));
  publish(&StaticHandles[kLink], static_cast<void *>(nullptr));
}

// Sets both first blocks up for a fresh run of the tables.
void init_handle_table() {
  Locked hold(g_lock);
  // Blocks of an earlier run that was never torn down are unreachable now;
  // we know them, so they are released rather than lost.
  forget_blocks();
  for (int s = 0; s < kSlots; ++s) {
    publish(&AllocatableHandles[s], static_cast<void *>(nullptr));
    publish(&StaticHandles[s], s < kStaticFirst ? kReserved : nullptr);
  }
  for (uintptr_t &e : g_entries0) publish(&e, uintptr_t(0));
  memset(&g_alloc0.used, 0, sizeof g_alloc0.used);
  g_alloc0.used[3] = kLinkBit;
}

// Releases every block but the first of both tables; entries are not touched.
void destroy_handle_table() {
  Locked hold(g_lock);
  forget_blocks();
}

}  // namespace

KAVMOR_EXPORT_DATA void (*__zelqo_posixlib_______do_init)(void) = init_handle_table;
KAVMOR_EXPORT_DATA void (*__zelqo_posixlib_______do_term)(void) = destroy_handle_table;

namespace kavmor {
namespace pxf {

fint4 issue_handle(void *object, Entry kind) {
  // An address that cannot carry its kind is refused rather than mistaken.
  if (kind != Entry::kForeign && (reinterpret_cast<uintptr_t>(object) & kKindBits) != 0) return 0;
  Locked hold(g_lock);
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
  if (handle < 1 || (handle & 0xFF) == 0) return nullptr;
  const int32_t b = handle >> 8;
  const int s = (handle & 0xFF) - 1;
  const uintptr_t *words = alloc_words(b);
  if (words == nullptr) return nullptr;
  const uintptr_t e = load(&words[s]);
  if (kind != Entry::kForeign)
    return (e & kKindBits) == static_cast<uintptr_t>(kind) ? reinterpret_cast<void *>(e & ~kKindBits)
                                                           : nullptr;
  // A foreign entry is a bare address in the exported slot, with no word of ours.
  if (e != 0) return nullptr;
  void **slots = b == 0 ? AllocatableHandles : g_alloc_slots.at(b);
  void *p = load(&slots[s]);
  return p != nullptr && load(&words[s]) == 0 ? p : nullptr;
}

fint4 release_handle(fint4 handle) {
  int s = 0;
  Locked hold(g_lock);
  Block *blk = find_alloc(handle, &s);
  if (blk == nullptr) return -1;
  empty_slot(*blk, handle >> 8, s);
  return 0;
}

void *take_entry(fint4 handle, Entry kind, bool (*release)(const void *object), bool *taken) {
  int s = 0;
  *taken = false;
  Locked hold(g_lock);
  void *object = entry_of(handle, kind);
  if (object == nullptr || (release != nullptr && !release(object))) return object;
  Block *blk = find_alloc(handle, &s);
  empty_slot(*blk, handle >> 8, s);
  *taken = true;
  return object;
}

fint4 static_handle(void *procedure) {
  Locked hold(g_lock);
  int32_t b = 0;
  for (void **blk = StaticHandles;; ++b) {
    for (int s = b == 0 ? kStaticFirst : 0; s < kUsable; ++s) {
      if (blk[s] == procedure) return handle_of(b, s);
      if (blk[s] == nullptr) {
        publish(&blk[s], procedure);
        return handle_of(b, s);
      }
    }
    void **next = static_cast<void **>(blk[kLink]);
    if (next == nullptr) break;
    blk = next;
  }
  const int32_t nb = b + 1;
  if (nb >= kMaxBlocks) return 0;
  void **slots = static_cast<void **>(calloc(kSlots, sizeof(void *)));
  if (slots == nullptr) return 0;
  slots[0] = procedure;
  if (!g_static_index.put(nb, slots)) {
    free(slots);
    return 0;
  }
  publish(&static_block(b)[kLink], static_cast<void *>(slots));
  g_static_blocks = nb + 1;
  return handle_of(nb, 0);
}

void *static_address(fint4 handle) {
  if (handle < 1 || (handle & 0xFF) == 0) return nullptr;
  void **blk = static_block(handle >> 8);
  if (blk == nullptr) return nullptr;
  void *p = load(&blk[(handle & 0xFF) - 1]);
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
    blk = b == 0 ? AllocatableHandles : g_alloc_slots.at(b);
    if (blk == nullptr) return nullptr;
  } else {
    // A table we do not index: walk its chain.
    blk = first_block;
    for (int32_t n = handle >> 8; n > 0 && blk != nullptr; --n)
      blk = static_cast<void **>(blk[kLink]);
    if (blk == nullptr) return nullptr;
  }
  void *p = load(&blk[(handle & 0xFF) - 1]);
  return p == kReserved ? nullptr : p;
}

KAVMOR_EXPORT fint4 free_alloc_handle(fint4 handle) { return kavmor::pxf::release_handle(handle); }
