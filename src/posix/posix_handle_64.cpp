// SPDX-License-Identifier: MIT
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
//
// Threads that issue handles at the same time would all want the lowest free
// slots, which share a cache line, and every issue and free would move that
// line between processors.  So a thread other than the program's main thread
// that sees another thread at work takes a lease: a whole line of eight free
// slots that it fills and empties without the lock, away from everyone else.
// A leased slot stays free to everyone: the lowest-first search takes it when
// it is the lowest free one.  A lease lapses once its thread has issued 128
// handles without a sign (less than a millisecond old) of another thread at
// work, and the main thread never holds one, so a program that issues handles
// from one thread at a time (serial parts of OpenMP programs included) gets
// the lowest free handle.  The main thread must: right after a parallel
// region nothing tells its first issues from those between two of its
// workers' issues but the program's own barrier.
#include <linux/futex.h>
#include <pthread.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>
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

// An entry word: the address of one of our entries with its kind in the low
// bits (records and streams come from malloc, 16-aligned), plus the lease bit.
//   0                       free, or a foreign entry (its address only in the exported slot)
//   kLeaseBit               free, in a leased line
//   address | kind [| L]    one of ours
//   kForeignMark | L        a foreign entry in a leased line
//   kBusy | L               being emptied (a few stores long)
using kavmor::pxf::kKindBits;
using kavmor::pxf::kLeaseBit;
using kavmor::pxf::kBusy;
using kavmor::pxf::kTagBits;
constexpr uintptr_t kForeignMark = 3;
static_assert(static_cast<uintptr_t>(Entry::kRecord) <= kKindBits &&
                  static_cast<uintptr_t>(Entry::kDirStream) <= kKindBits &&
                  static_cast<uintptr_t>(Entry::kRecord) != kForeignMark &&
                  static_cast<uintptr_t>(Entry::kDirStream) != kForeignMark,
              "an entry's kind must fit its address's low bits");

constexpr int kLineSlots = 8;  // slots per cache line, the unit of a lease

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
inline bool swap_word(uintptr_t *p, uintptr_t from, uintptr_t to) {
  return __atomic_compare_exchange_n(p, &from, to, false, __ATOMIC_ACQ_REL, __ATOMIC_ACQUIRE);
}

// A zero-filled, line-aligned array (so that a lease's eight slots and eight
// entry words each fill one cache line).
template <class T>
T *zeroed_lines(size_t count) {
  const size_t bytes = (sizeof(T) * count + 63) / 64 * 64;
  void *p = aligned_alloc(64, bytes);
  if (p != nullptr) memset(p, 0, bytes);
  return static_cast<T *>(p);
}

// What the writers keep of a block (under the lock; the array of them moves).
struct Block {
  void **slots;
  uintptr_t *entries;  // kSlots words, see above
  uint64_t used[4];    // bit s set: slot s holds an entry or is leased (slot 255 always "used")
};

// Entry words are allocated for this many blocks at a time, away from the
// slot arrays, so that neither kind of reader strides over the other: 2 MiB,
// one huge page where the system gives them, so that a resolution among
// millions of handles misses the address cache once, on the record itself.
constexpr int32_t kGroupBlocks = 1 << kavmor::pxf::kGroupBits;
constexpr size_t kGroupBytes = size_t(kGroupBlocks) * kSlots * sizeof(uintptr_t);

// A huge page must start on its own boundary: map twice the size and keep
// the aligned middle.
uintptr_t *new_group() {
  const size_t span = 2 * kGroupBytes;
  void *p = mmap(nullptr, span, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (p == MAP_FAILED) return nullptr;
  const uintptr_t start = reinterpret_cast<uintptr_t>(p);
  const uintptr_t aligned = (start + kGroupBytes - 1) & ~(uintptr_t(kGroupBytes) - 1);
  if (aligned > start) munmap(p, aligned - start);
  if (aligned + kGroupBytes < start + span)
    munmap(reinterpret_cast<void *>(aligned + kGroupBytes), start + span - aligned - kGroupBytes);
#ifdef MADV_HUGEPAGE
  madvise(reinterpret_cast<void *>(aligned), kGroupBytes, MADV_HUGEPAGE);
#endif
  return reinterpret_cast<uintptr_t *>(aligned);
}

// Blocks 1.. of a table by index.  A fixed directory of chunks that are
// allocated once and never moved, so a reader needs no lock to use it.
template <class T>
class BlockIndex {
 public:
  static constexpr int kChunkBits = 12;
  static constexpr int32_t kChunk = 1 << kChunkBits;
  static constexpr int32_t kChunks = kMaxBlocks >> kChunkBits;

  constexpr explicit BlockIndex(T **directory) : chunks_(directory) {}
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
    for (int32_t i = 0; i < kChunks; ++i) {
      free(chunks_[i]);
      chunks_[i] = nullptr;
    }
  }

 private:
  T **chunks_;
};

// The writers' lock.  Critical sections are a few dozen instructions: a
// waiter spins briefly, then sleeps on the word so that the holder keeps its
// processor (0 free, 1 held, 2 held with sleepers).
class TableLock {
 public:
  // True when the lock was held by someone else on arrival.
  bool lock() {
    int expected = 0;
    if (__atomic_compare_exchange_n(&word_, &expected, 1, false, __ATOMIC_ACQUIRE,
                                    __ATOMIC_RELAXED))
      return false;
    for (int i = 0; i < 200; ++i) {
      cpu_relax();
      expected = 0;
      if (__atomic_load_n(&word_, __ATOMIC_RELAXED) == 0 &&
          __atomic_compare_exchange_n(&word_, &expected, 1, false, __ATOMIC_ACQUIRE,
                                      __ATOMIC_RELAXED))
        return true;
    }
    while (__atomic_exchange_n(&word_, 2, __ATOMIC_ACQUIRE) != 0)
      syscall(SYS_futex, &word_, FUTEX_WAIT_PRIVATE, 2, nullptr, nullptr, 0);
    return true;
  }
  void unlock() {
    if (__atomic_exchange_n(&word_, 0, __ATOMIC_RELEASE) == 2)
      syscall(SYS_futex, &word_, FUTEX_WAKE_PRIVATE, 1, nullptr, nullptr, 0);
  }

 private:
  int word_;
};

// Holds the lock for a scope.  A process that has never started a second
// thread cannot race with itself (only it could start one, and it is here), so
// it skips the atomic exchange.
class Locked {
 public:
  explicit Locked(TableLock &l) : l_(l), held_(!KAVMOR_SINGLE_THREADED()) {
    if (held_) contended_ = l_.lock();
  }
  ~Locked() {
    if (held_) l_.unlock();
  }
  Locked(const Locked &) = delete;
  Locked &operator=(const Locked &) = delete;
  bool contended() const { return contended_; }

 private:
  TableLock &l_;
  const bool held_;
  bool contended_ = false;
};

}  // namespace

alignas(64) KAVMOR_EXPORT_DATA void *AllocatableHandles[kSlots];
KAVMOR_EXPORT_DATA void *StaticHandles[kSlots];
alignas(64) uintptr_t kavmor::pxf::first_entries[kSlots];
uintptr_t *kavmor::pxf::block_groups[(int32_t(1) << 23) >> kavmor::pxf::kGroupBits];

namespace {

// The lock shares its cache line with what every issue and free of the first
// block writes, and with nothing a reader touches.
struct alignas(64) FirstBlock {
  TableLock lock;
  Block block;
};
uintptr_t (&g_entries0)[kSlots] = kavmor::pxf::first_entries;
FirstBlock g_first = {{}, {AllocatableHandles, g_entries0, {0, 0, 0, kLinkBit}}};
TableLock &g_lock = g_first.lock;
Block &g_alloc0 = g_first.block;

// ---- allocatable table ----
Block *g_alloc_more = nullptr;  // blocks 1.. at g_alloc_more[b - 1] (under the lock)
int32_t g_alloc_cap = 0;
int32_t g_alloc_blocks = 1;             // blocks in the chain, the first included (under the lock)
void ***g_slot_chunks[kMaxBlocks >> 12];
BlockIndex<void **> g_alloc_slots(g_slot_chunks);  // blocks 1..: slot arrays, read without the lock
uintptr_t **g_word_chunks[kMaxBlocks >> 12];
BlockIndex<uintptr_t *> g_alloc_words(g_word_chunks);  // blocks 1..: entry words, read without the lock
uintptr_t **g_groups = nullptr;  // entry words of blocks 1024g.. at g_groups[g] (under the lock)
int32_t g_groups_cap = 0;
uint64_t *g_free_l0 = nullptr;      // bit b: block b (>= 1) has a free slot
uint64_t *g_free_l1 = nullptr;      // bit w: g_free_l0[w] != 0
int32_t g_free_words = 0;           // words of g_free_l0 allocated

// ---- static table: an index of blocks for resolution ----
void ***g_static_chunks[kMaxBlocks >> 12];
BlockIndex<void **> g_static_index(g_static_chunks);
int32_t g_static_blocks = 1;

// ---- leases ----
struct LeaseLine {
  int32_t block;
  int32_t first;  // its first slot, a multiple of kLineSlots
};
constexpr int kMaxLeases = 64;
LeaseLine g_leases[kMaxLeases];  // under the lock
uint64_t g_lease_mask = 0;       // bit i: g_leases[i] is out
fint4 g_first_leased = INT32_MAX;  // the lowest handle of a leased line
// Changed when a lease is taken back from its thread (a thread that has ended
// cannot give it back), so that the thread sees its lease is gone.
uint32_t g_lease_stamp[kMaxLeases];
int g_next_eviction = 0;
static_assert(kMaxLeases == 64, "one bit of g_lease_mask per lease");
// Bumped whenever the tables are set up or torn down: a thread's lease of an
// earlier generation is gone.
uint32_t g_generation = 1;

// Another thread at work shows as a change of this word by someone else: each
// thread writes its token here every few issues, its id over the time.
alignas(64) uint64_t g_activity = 0;
constexpr uint64_t kTokenTime = (uint64_t(1) << 48) - 1;
constexpr uint64_t kLately = 1000;  // microseconds a token counts as a sign of work
uint32_t g_thread_ids = 0;

constexpr int32_t kLeaseGrace = 128;  // issues a lease lasts without a sign of another thread
constexpr uint32_t kActivityEvery = 16;

struct ThreadLease {
  uint32_t generation;  // of the lease; 0 or stale: none
  int32_t index;        // in g_leases
  uint32_t stamp;
  int32_t block;
  int32_t first;
  int32_t grace;
  uint32_t issues;
  uint32_t id;
  uint64_t seen;  // g_activity as this thread last left or found it
};
__attribute__((tls_model("initial-exec"))) thread_local ThreadLease t_lease = {};

pthread_t g_main_thread;
bool g_have_main = false;

// A child of fork has only the thread that forked: the lock must not come
// over held by a thread that no longer exists.
void lock_for_fork() { g_lock.lock(); }
void unlock_after_fork() { g_lock.unlock(); }
__attribute__((constructor)) void watch_threads() {
  pthread_atfork(lock_for_fork, unlock_after_fork, unlock_after_fork);
  if (syscall(SYS_gettid) == getpid()) {
    g_main_thread = pthread_self();
    g_have_main = true;
  }
}

inline bool main_thread() { return g_have_main && pthread_equal(pthread_self(), g_main_thread); }

// Under the lock only.
inline Block *alloc_block(int32_t b) { return b == 0 ? &g_alloc0 : &g_alloc_more[b - 1]; }

// The entry words of a block for readers; null if there is no such block.
inline uintptr_t *alloc_words(int32_t b) { return b == 0 ? g_entries0 : g_alloc_words.at(b); }
inline void **alloc_slots(int32_t b) { return b == 0 ? AllocatableHandles : g_alloc_slots.at(b); }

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

// Fills a free unleased slot of a block; the tagged word goes first, so a
// reader that sees the address in the exported slot also sees its kind.
inline void fill_slot(Block &blk, int s, void *object, Entry kind) {
  publish(&blk.entries[s], tagged(object, kind));
  publish(&blk.slots[s], object);
  if (object != nullptr) mark_used(blk, s);
}

// Claims a free leased slot for object; false if someone else got it first.
inline bool claim_leased(uintptr_t *word, void **slot, void *object, Entry kind) {
  const uintptr_t t = kind == Entry::kForeign ? kForeignMark : tagged(object, kind);
  if (load(word) != kLeaseBit || !swap_word(word, kLeaseBit, t | kLeaseBit)) return false;
  publish(slot, object);
  return true;
}

// Empties an occupied leased slot whose word was e; false if the word changed.
inline bool empty_leased(uintptr_t *word, void **slot, uintptr_t e) {
  if (!swap_word(word, e, kBusy | kLeaseBit)) return false;
  publish(slot, static_cast<void *>(nullptr));
  publish(word, kLeaseBit);
  return true;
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
    g_groups[g] = new_group();
    if (g_groups[g] == nullptr) return 0;
    publish(&kavmor::pxf::block_groups[g], g_groups[g]);
  }
  uintptr_t *words = g_groups[g] + (b % kGroupBlocks) * kSlots;
  void **slots = zeroed_lines<void *>(kSlots);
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

// The lowest free unleased slot by the bitmaps, under the lock; false if every
// block is full.  A slot someone wrote in the exported block directly is
// counted as used on the way.
bool lowest_unleased(int32_t *block, int *slot) {
  for (int32_t b = block_full(g_alloc0) ? first_nonfull() : 0;;) {
    Block &blk = *alloc_block(b);
    int s = first_free_slot(blk);
    for (; s >= 0 && load(&blk.slots[s]) != nullptr; s = first_free_slot(blk)) mark_used(blk, s);
    if (s >= 0) {
      *block = b;
      *slot = s;
      return true;
    }
    if (b > 0) clear_nonfull(b);
    b = first_nonfull();
    if (b == 0) return false;
  }
}

// The lowest free leased slot before (block, slot), under the lock; false if none.
bool lowest_leased_before(int32_t before_block, int before_slot, int32_t *block, int *slot) {
  const fint4 limit = handle_of(before_block, before_slot);
  if (limit <= g_first_leased) return false;
  fint4 best = limit;
  for (uint64_t m = g_lease_mask; m != 0; m &= m - 1) {
    const LeaseLine &l = g_leases[__builtin_ctzll(m)];
    if (handle_of(l.block, l.first) >= best) continue;
    const uintptr_t *words = alloc_block(l.block)->entries;
    for (int k = 0; k < kLineSlots; ++k) {
      if (handle_of(l.block, l.first + k) >= best) break;
      if (load(&words[l.first + k]) == kLeaseBit) {
        best = handle_of(l.block, l.first + k);
        *block = l.block;
        *slot = l.first + k;
        break;
      }
    }
  }
  return best != limit;
}

inline bool holds_lease(const ThreadLease &t) {
  return t.generation != 0 && t.generation == __atomic_load_n(&g_generation, __ATOMIC_RELAXED) &&
         t.stamp == __atomic_load_n(&g_lease_stamp[t.index], __ATOMIC_RELAXED);
}

// Gives lease i back to everyone, under the lock: its free slots become plain
// free slots, occupied ones plain entries.
void drop_line(int i) {
  const LeaseLine l = g_leases[i];
  Block &blk = *alloc_block(l.block);
  for (int k = 0; k < kLineSlots; ++k) {
    uintptr_t *word = &blk.entries[l.first + k];
    for (;;) {
      const uintptr_t e = load(word);
      if (e & kBusy) {
        cpu_relax();
        continue;
      }
      if (e == kLeaseBit) {
        if (!swap_word(word, e, 0)) continue;
        mark_free(blk, l.first + k);
        if (l.block > 0) set_nonfull(l.block);
      } else if (!swap_word(word, e, e == (kForeignMark | kLeaseBit) ? 0 : e & ~kLeaseBit)) {
        continue;
      }
      break;
    }
  }
  __atomic_store_n(&g_lease_stamp[i], g_lease_stamp[i] + 1, __ATOMIC_RELAXED);
  g_lease_mask &= ~(uint64_t(1) << i);
  g_first_leased = INT32_MAX;
  for (uint64_t m = g_lease_mask; m != 0; m &= m - 1) {
    const LeaseLine &o = g_leases[__builtin_ctzll(m)];
    if (handle_of(o.block, o.first) < g_first_leased) g_first_leased = handle_of(o.block, o.first);
  }
}

void drop_lease(ThreadLease &t) {
  if (holds_lease(t)) drop_line(t.index);
  t.generation = 0;
}

// The lowest line of eight free unleased slots after (block, slot), and not
// next to its line; false if none.  Even lines are taken first: the processor
// fetches lines in pairs, and a pair shared by two threads is shared still.
bool free_line_after(int32_t after_block, int after_slot, int32_t *block, int *first) {
  for (int pass = 0; pass < 2; ++pass) {
    for (int32_t b = after_block; b < g_alloc_blocks; ++b) {
      const Block &blk = *alloc_block(b);
      for (int line = b == after_block ? after_slot / kLineSlots + 2 : 0;
           line < kSlots / kLineSlots; ++line) {
        if (pass == 0 && (line & 1) != 0) continue;
        const int f = line * kLineSlots;
        if (((blk.used[f >> 6] >> (f & 63)) & 0xFF) != 0) continue;
        bool clear = true;
        for (int k = 0; k < kLineSlots && clear; ++k) clear = load(&blk.slots[f + k]) == nullptr;
        if (!clear) continue;
        *block = b;
        *first = f;
        return true;
      }
    }
  }
  return false;
}

// Leases a line after (block, slot) to the calling thread, under the lock;
// false if there is none (no block is added for a lease).  When every lease
// is out, or no line is left, the next lease in turn is taken back from its
// thread: a thread that has ended cannot give its own back.
bool grant_lease(int32_t after_block, int after_slot, ThreadLease &t) {
  int32_t b = 0;
  int first = 0;
  bool found = g_lease_mask != ~uint64_t(0) && free_line_after(after_block, after_slot, &b, &first);
  if (!found && g_lease_mask != 0) {
    int victim = g_next_eviction;
    while (!(g_lease_mask >> victim & 1)) victim = (victim + 1) % kMaxLeases;
    g_next_eviction = (victim + 1) % kMaxLeases;
    drop_line(victim);
    found = free_line_after(after_block, after_slot, &b, &first);
  }
  if (!found) return false;
  Block &blk = *alloc_block(b);
  for (int k = 0; k < kLineSlots; ++k) {
    publish(&blk.entries[first + k], kLeaseBit);
    mark_used(blk, first + k);
  }
  if (b > 0 && block_full(blk)) clear_nonfull(b);
  const int i = __builtin_ctzll(~g_lease_mask);
  g_lease_mask |= uint64_t(1) << i;
  g_leases[i] = LeaseLine{b, first};
  if (handle_of(b, first) < g_first_leased) g_first_leased = handle_of(b, first);
  t.generation = g_generation;
  t.index = i;
  t.stamp = g_lease_stamp[i];
  t.block = b;
  t.first = first;
  return true;
}

// Microseconds of the monotonic clock, in the 48 bits a token has for them.
inline uint64_t now_us() {
  struct timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return (uint64_t(ts.tv_sec) * 1000000 + uint64_t(ts.tv_nsec) / 1000) & kTokenTime;
}

// True when another thread has left its token in g_activity since this thread
// last looked, and left it lately.  A thread's first look only learns the token.
bool others_at_work(ThreadLease &t) {
  if (t.id == 0) t.id = __atomic_add_fetch(&g_thread_ids, 1, __ATOMIC_RELAXED) & 0xFFFF;
  const uint64_t a = __atomic_load_n(&g_activity, __ATOMIC_RELAXED);
  if (a == t.seen) return false;
  const bool looked = t.seen != 0;
  t.seen = a;
  return looked && (a >> 48) != t.id && ((now_us() - (a & kTokenTime)) & kTokenTime) < kLately;
}

void leave_token(ThreadLease &t) {
  if (t.id == 0) t.id = __atomic_add_fetch(&g_thread_ids, 1, __ATOMIC_RELAXED) & 0xFFFF;
  t.seen = uint64_t(t.id) << 48 | now_us();
  __atomic_store_n(&g_activity, t.seen, __ATOMIC_RELAXED);
}

// An issue from the thread's leased line, without the lock; 0 if it has no
// live lease or the line is full.
inline fint4 issue_leased(void *object, Entry kind) {
  ThreadLease &t = t_lease;
  if (!holds_lease(t)) return 0;
  --t.grace;
  if (++t.issues % kActivityEvery == 0) {
    if (others_at_work(t)) t.grace = kLeaseGrace;
    leave_token(t);
  }
  uintptr_t *words = alloc_words(t.block) + t.first;
  void **slots = alloc_slots(t.block) + t.first;
  for (int k = 0; k < kLineSlots; ++k)
    if (claim_leased(&words[k], &slots[k], object, kind)) return handle_of(t.block, t.first + k);
  return 0;
}

// The lowest free handle, under the lock (leased slots included).  A thread
// other than the main one that finds another at work takes a lease here.
fint4 issue_lowest(void *object, Entry kind) {
  Locked hold(g_lock);
  ThreadLease &t = t_lease;
  const bool threads = !KAVMOR_SINGLE_THREADED() && kind != Entry::kForeign;
  const bool leasing = threads && !main_thread();
  bool others = false;
  if (leasing) {
    others = others_at_work(t) || hold.contended();
    if (others || ++t.issues % kActivityEvery == 0) leave_token(t);
  } else if (threads && ++t.issues % (4 * kActivityEvery) == 0) {
    leave_token(t);  // the main thread only shows that it is at work
  }
  if (leasing && !others && t.grace <= 0) drop_lease(t);
  int32_t b = 0, lb = 0;
  int s = 0, ls = 0;
  const bool have = lowest_unleased(&b, &s);
  if (!have) b = g_alloc_blocks, s = 0;
  if (leasing && others) {
    if (!holds_lease(t)) grant_lease(b, s, t);
    if (holds_lease(t)) t.grace = kLeaseGrace;
  }
  while (lowest_leased_before(b, s, &lb, &ls)) {
    Block &blk = *alloc_block(lb);
    if (claim_leased(&blk.entries[ls], &blk.slots[ls], object, kind)) return handle_of(lb, ls);
  }
  if (!have) return append_alloc_block(object, kind);
  Block &blk = *alloc_block(b);
  fill_slot(blk, s, object, kind);
  if (b > 0 && block_full(blk)) clear_nonfull(b);
  return handle_of(b, s);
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

// Empties an unleased slot under the lock; the exported slot goes first, so a
// reader never finds our address there without its kind.
inline __attribute__((always_inline)) void empty_slot(Block &blk, int32_t b, int s) {
  __atomic_store_n(&blk.slots[s], static_cast<void *>(nullptr), __ATOMIC_RELAXED);
  __atomic_store_n(&blk.entries[s], uintptr_t(0), __ATOMIC_RELAXED);
  mark_free(blk, s);
  if (b > 0) set_nonfull(b);
}

// Drops every block but the first of both tables, and their indexes.
void forget_blocks() {
  for (int32_t b = 1; b < g_alloc_blocks; ++b) free(g_alloc_more[b - 1].slots);
  for (int32_t g = 0; g < g_groups_cap; ++g) {
    publish(&kavmor::pxf::block_groups[g], static_cast<uintptr_t *>(nullptr));
    if (g_groups[g] != nullptr) munmap(g_groups[g], kGroupBytes);
  }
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
  g_lease_mask = 0;
  g_first_leased = INT32_MAX;
  __atomic_store_n(&g_generation, g_generation + 1 == 0 ? 1 : g_generation + 1, __ATOMIC_RELAXED);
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
  // Leases live in the first block too: its free leased slots become plain free ones.
  for (int s = 0; s < kUsable; ++s) {
    const uintptr_t e = load(&g_entries0[s]);
    if ((e & kLeaseBit) == 0) continue;
    if (e == kLeaseBit || (e & kBusy)) {
      publish(&g_entries0[s], uintptr_t(0));
      mark_free(g_alloc0, s);
    } else {
      publish(&g_entries0[s], e == (kForeignMark | kLeaseBit) ? 0 : e & ~kLeaseBit);
    }
  }
  forget_blocks();
}

}  // namespace

KAVMOR_EXPORT_DATA void (*__zelqo_posixlib_______do_init)(void) = init_handle_table;
KAVMOR_EXPORT_DATA void (*__zelqo_posixlib_______do_term)(void) = destroy_handle_table;

namespace kavmor {
namespace pxf {

// The object an entry word holds if it is of that kind (the exported slot for
// a foreign one), else null.
inline void *decode(uintptr_t e, Entry kind, int32_t b, int s) {
  if (kind != Entry::kForeign)
    return (e & (kKindBits | kBusy)) == static_cast<uintptr_t>(kind)
               ? reinterpret_cast<void *>(e & ~kTagBits)
               : nullptr;
  if (e != 0 && e != (kForeignMark | kLeaseBit)) return nullptr;
  return load(&alloc_slots(b)[s]);
}

fint4 issue_handle(void *object, Entry kind) {
  // An address that cannot carry its kind is refused rather than mistaken.
  if (kind != Entry::kForeign && (reinterpret_cast<uintptr_t>(object) & kTagBits) != 0) return 0;
  if (kind != Entry::kForeign && !KAVMOR_SINGLE_THREADED() && t_lease.grace > 0) {
    const fint4 h = issue_leased(object, kind);
    if (h != 0) return h;
  }
  return issue_lowest(object, kind);
}

void *entry_of(fint4 handle, Entry kind) {
  if (handle < 1 || (handle & 0xFF) == 0) return nullptr;
  const int32_t b = handle >> 8;
  const int s = (handle & 0xFF) - 1;
  const uintptr_t *words = alloc_words(b);
  if (words == nullptr) return nullptr;
  const uintptr_t e = load(&words[s]);
  void *p = decode(e, kind, b, s);
  // A foreign entry is a bare address in the exported slot: its word must not
  // have changed while the slot was read.
  return kind != Entry::kForeign || (p != nullptr && load(&words[s]) == e) ? p : nullptr;
}

// Entries in a leased line leave it without the lock; the rest under it.
fint4 release_handle(fint4 handle) {
  if (handle < 1 || (handle & 0xFF) == 0) return -1;
  const int32_t b = handle >> 8;
  const int s = (handle & 0xFF) - 1;
  if (uintptr_t *words = alloc_words(b)) {
    for (uintptr_t e = load(&words[s]); e & kLeaseBit; e = load(&words[s])) {
      if (e == kLeaseBit) return 0;
      if (e & kBusy) {
        cpu_relax();
        continue;
      }
      if (empty_leased(&words[s], &alloc_slots(b)[s], e)) return 0;
    }
  }
  int slot = 0;
  Locked hold(g_lock);
  Block *blk = find_alloc(handle, &slot);
  if (blk == nullptr) return -1;
  for (uintptr_t e = load(&blk->entries[slot]); e & kLeaseBit; e = load(&blk->entries[slot])) {
    if (e == kLeaseBit) return 0;
    if (!(e & kBusy) && empty_leased(&blk->entries[slot], &blk->slots[slot], e)) return 0;
    cpu_relax();
  }
  empty_slot(*blk, b, slot);
  return 0;
}

// Takes an occupied leased entry whose word was e.  The word is claimed
// first, so that only its claimer ever looks into the object (another taker
// may be about to release it): 1 taken, 0 left where it was (of another kind,
// or refused), -1 the word changed under us.
int take_leased(uintptr_t *word, void **slot, uintptr_t e, void *object,
                bool (*release)(const void *object)) {
  if (!swap_word(word, e, kBusy | kLeaseBit)) return -1;
  if (release != nullptr && !release(object)) {
    publish(word, e);
    return 0;
  }
  publish(slot, static_cast<void *>(nullptr));
  publish(word, kLeaseBit);
  return 1;
}

void *take_entry(fint4 handle, Entry kind, bool (*release)(const void *object), bool *taken) {
  *taken = false;
  if (handle < 1 || (handle & 0xFF) == 0) return nullptr;
  const int32_t b = handle >> 8;
  const int s = (handle & 0xFF) - 1;
  uintptr_t *words = alloc_words(b);
  if (words == nullptr) return nullptr;
  // Of several threads taking one leased entry, the one whose swap of its word
  // succeeds has it.
  for (uintptr_t e = load(&words[s]); e & kLeaseBit; e = load(&words[s])) {
    if (e & kBusy) {
      cpu_relax();
      continue;
    }
    void *object = decode(e, kind, b, s);
    if (object == nullptr) return nullptr;
    const int got = take_leased(&words[s], &alloc_slots(b)[s], e, object, release);
    if (got < 0) continue;
    *taken = got == 1;
    return object;
  }
  int slot = 0;
  Locked hold(g_lock);
  Block *blk = find_alloc(handle, &slot);
  if (blk == nullptr) return nullptr;
  for (;;) {
    const uintptr_t e = load(&blk->entries[slot]);
    if (e & kBusy) {
      cpu_relax();
      continue;
    }
    void *object = decode(e, kind, b, slot);
    if (object == nullptr) return nullptr;
    if (e & kLeaseBit) {
      // Emptied and refilled through a lease since the first look.
      const int got = take_leased(&blk->entries[slot], &blk->slots[slot], e, object, release);
      if (got < 0) continue;
      *taken = got == 1;
      return object;
    }
    // Unleased entries change only under the lock: nobody else is freeing this one.
    if (release != nullptr && !release(object)) return object;
    empty_slot(*blk, b, slot);
    *taken = true;
    return object;
  }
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
