// SPDX-License-Identifier: MIT
// What the PXF families share: error codes, the handle table's typed entries,
// the eleven record layouts, the record resolver and the first-word matcher.
//
// The handle table may be used from any number of threads at once: issuing and
// freeing are serialised inside it, resolving takes no lock.  A record or stream
// itself belongs to whoever holds its handle.
#pragma once

#include <signal.h>
#include <stddef.h>
#include <stdint.h>
#include <sys/stat.h>

#include "common/fortran.h"

namespace kavmor {
namespace pxf {

// ---- IERROR codes of the binding's own (system errno values are used as they are) ----
constexpr fint4 EARRAYLEN = 125;
constexpr fint4 ENONAME = 126;
constexpr fint4 ENOHANDLE = 127;
constexpr fint4 ETRUNC = 129;

// ---- the allocatable handle table's entries ----

// What an allocatable entry is.  The exported table itself keeps bare
// addresses; the kind lives beside it so a stream is never read as a record.
enum class Entry : uint8_t {
  kForeign = 0,    // entered through the exported get_handle_from_alloc_address
  kRecord = 1,     // a structure record made by pxfstructcreate_
  kDirStream = 2,  // a DIR* of pxfopendir_
};

// The table's word beside each slot: the address of one of our entries with
// its kind in the low bits, the lease bit of a leased line, and kBusy while
// the slot is being emptied.
constexpr uintptr_t kKindBits = 3;
constexpr uintptr_t kLeaseBit = 4;
constexpr uintptr_t kBusy = 8;
constexpr uintptr_t kTagBits = 15;
// Those words of the first block, and of blocks 1.. in groups of 1024
// blocks (256 words each) that are mapped once and never moved; the words of
// a block not yet in the chain are 0.
KAVMOR_HIDDEN extern uintptr_t first_entries[256];
constexpr int kGroupBits = 10;
KAVMOR_HIDDEN extern uintptr_t *block_groups[(int32_t(1) << 23) >> kGroupBits];

// A record by its handle, without a call; null for anything else (the caller
// then asks resolve_record, which knows every case).
inline void *record_at(fint4 handle) {
  const uint32_t h = static_cast<uint32_t>(handle);
  const uint32_t slot = (h & 0xFF) - 1;
  const uint32_t block = h >> 8;
  if (slot >= 255 || block >= (uint32_t(1) << 23)) return nullptr;
  const uintptr_t *words = first_entries;
  if (block != 0) {
    words = __atomic_load_n(&block_groups[block >> kGroupBits], __ATOMIC_ACQUIRE);
    if (words == nullptr) return nullptr;
    words += size_t(block & ((1u << kGroupBits) - 1)) * 256;
  }
  const uintptr_t e = __atomic_load_n(&words[slot], __ATOMIC_ACQUIRE);
  return (e & (kKindBits | kBusy)) == static_cast<uintptr_t>(Entry::kRecord)
             ? reinterpret_cast<void *>(e & ~kTagBits)
             : nullptr;
}

// Issues the lowest free allocatable handle for object with that kind; 0 if the table cannot grow.
KAVMOR_HIDDEN fint4 issue_handle(void *object, Entry kind);
// The live entry of an allocatable handle if it has that kind, else null.
KAVMOR_HIDDEN void *entry_of(fint4 handle, Entry kind);
// Empties an allocatable handle's slot (the object is not touched): 0, or -1 if it names no slot.
KAVMOR_HIDDEN fint4 release_handle(fint4 handle);
// Takes an entry of that kind out of the table, in one step with its lookup:
// returns the object the handle names (null if none of that kind) and, when
// release(object) agrees (always when release is null), empties the slot and
// sets *taken.  Of several threads taking one handle at once exactly one has
// *taken set, and only that one may release the object.
KAVMOR_HIDDEN void *take_entry(fint4 handle, Entry kind, bool (*release)(const void *object),
                               bool *taken);
// The static handle of a procedure address, existing or new; 0 if the table cannot grow.
KAVMOR_HIDDEN fint4 static_handle(void *procedure);
// The procedure a static handle names, or null (reserved, free or missing); async-signal-safe.
KAVMOR_HIDDEN void *static_address(fint4 handle);

// ---- structure records ----

enum StructType : int32_t {
  kSigset = 1,
  kSigaction = 2,
  kUtsname = 3,
  kTms = 4,
  kDirent = 5,
  kStat = 6,
  kUtimbuf = 7,
  kFlock = 8,
  kTermios = 9,
  kGroup = 10,
  kPasswd = 11,
};
constexpr int32_t kFirstType = kSigset;
constexpr int32_t kLastType = kPasswd;

// Every record starts with its type code; the layouts follow it field by field.
struct SigsetRecord {
  static constexpr int32_t kType = kSigset;
  int32_t type;
  sigset_t set;
};

struct SigactionRecord {
  static constexpr int32_t kType = kSigaction;
  int32_t type;
  int64_t sa_handler_;  // (sa_handler is a C library macro) 0 SIG_DFL, 1 SIG_IGN, else a static handle
  int32_t sa_mask;     // handle of a "sigset" record, 0 for none; not owned
  int32_t sa_flags;
};

constexpr size_t kUtsField = 65;  // 64 characters and the NUL
struct UtsnameRecord {
  static constexpr int32_t kType = kUtsname;
  int32_t type;
  char sysname[kUtsField];
  char nodename[kUtsField];
  char release[kUtsField];
  char version[kUtsField];
  char machine[kUtsField];
};

struct TmsRecord {
  static constexpr int32_t kType = kTms;
  int32_t type;
  int64_t tms_utime, tms_stime, tms_cutime, tms_cstime;
};

constexpr size_t kDirentName = 256;  // 255 characters and the NUL
struct DirentRecord {
  static constexpr int32_t kType = kDirent;
  int32_t type;
  char d_name[kDirentName];
};

// The C library defines st_atime and friends as macros, hence the trailing underscores.
struct StatRecord {
  static constexpr int32_t kType = kStat;
  int32_t type;
  int32_t st_mode;
  int64_t st_ino, st_dev, st_nlink;
  int32_t st_uid, st_gid;
  int64_t st_size, st_atime_, st_mtime_, st_ctime_;
};

struct UtimbufRecord {
  static constexpr int32_t kType = kUtimbuf;
  int32_t type;
  int64_t actime, modtime;
};

struct FlockRecord {
  static constexpr int32_t kType = kFlock;
  int32_t type;
  int32_t l_type, l_whence;
  int64_t l_start, l_len;
  int32_t l_pid;
};

constexpr int kTermiosCc = 32;
struct TermiosRecord {
  static constexpr int32_t kType = kTermios;
  int32_t type;
  int32_t c_iflag, c_oflag, c_cflag, c_lflag;
  int32_t c_cc[kTermiosCc];  // each 0..255, widened without sign
};

// Owns gr_name, gr_mem and every member string; gr_nmem always counts gr_mem.
struct GroupRecord {
  static constexpr int32_t kType = kGroup;
  int32_t type;
  char *gr_name;
  int32_t gr_gid;
  int32_t gr_nmem;
  char **gr_mem;
};

// Owns pw_name, pw_dir and pw_shell.
struct PasswdRecord {
  static constexpr int32_t kType = kPasswd;
  int32_t type;
  char *pw_name;
  int32_t pw_uid, pw_gid;
  char *pw_dir;
  char *pw_shell;
};

// Size of a record of a type code, 0 for an unknown code.
KAVMOR_HIDDEN size_t record_size(int32_t type);

// Resolves an allocatable handle to a record and tests its type (want 0 accepts any
// of the eleven).  Returns 0 with *record set, or the IERROR to report with errno =
// EINVAL: ENOHANDLE when the handle names no record (free, never issued, a
// directory stream), EINVAL when the record is of another type.
KAVMOR_HIDDEN fint4 resolve_record(fint4 handle, int32_t want, void **record);

// Typed form: resolve<StatRecord>(h, &rec).
template <class R>
inline fint4 resolve(fint4 handle, R **record) {
  void *p = nullptr;
  const fint4 e = resolve_record(handle, R::kType, &p);
  *record = static_cast<R *>(p);
  return e;
}

// Creates a zero-filled record of a type and issues its handle: 0 or ENOHANDLE.
KAVMOR_HIDDEN fint4 create_record(int32_t type, fint4 *handle);

// Releases the strings a group record owns and leaves it with no name, no members.
KAVMOR_HIDDEN void clear_group(GroupRecord *g);
// Releases the member strings and list of a group record (count 0, list null).
KAVMOR_HIDDEN void clear_group_members(GroupRecord *g);
// Releases the strings a passwd record owns and sets them to null.
KAVMOR_HIDDEN void clear_passwd(PasswdRecord *p);

// Fresh heap copy of a string (null stays null).  False, errno ENOMEM, on failure.
KAVMOR_HIDDEN bool copy_string(const char *src, char **out);
// Stores text into a fixed character field of cap bytes, cut to cap - 1 and NUL-ended.
KAVMOR_HIDDEN void store_fixed(char *field, size_t cap, const char *text);

// Fills a "stat" record's ten fields from the system's status (times in whole seconds).
KAVMOR_HIDDEN void fill_stat(StatRecord *rec, const struct stat &st);

// ---- names: the first-word rule ----

// Length of the first word of a name argument: the characters before its first
// blank (or NUL), at most length.
KAVMOR_HIDDEN size_t first_word_length(const char *chars, fchar_len length);
// True when the first word of a name argument equals name, ignoring letter case.
KAVMOR_HIDDEN bool first_word_is(const char *chars, fchar_len length, const char *name);
// The structure type code a name argument names, 0 if none.
KAVMOR_HIDDEN int32_t struct_type_of(const char *chars, fchar_len length);
// A structure type's name ("stat"), or null for an unknown code.
KAVMOR_HIDDEN const char *struct_type_name(int32_t type);

// Value of a named constant of the binding's table; false if the name is unknown.
KAVMOR_HIDDEN bool constant_value(const char *chars, fchar_len length, fint4 *value);

}  // namespace pxf
}  // namespace kavmor
