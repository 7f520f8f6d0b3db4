// SPDX-License-Identifier: MIT
// Component accessors: a record's components read and written by name.
#include <errno.h>
#include <stdlib.h>
#include <string.h>

#include "common/cstr.h"
#include "posix/pxf_internal.h"
#include "posix/pxfname.h"

using namespace kavmor::pxf;

namespace {

// Gives Fortran callers named access to the components of a record they know only by handle. A
// call resolves its handle, reads the type code in the record's first word, and looks the name up
// in one constant table, whose row gives the class and byte offset of the component. Each accessor
// family passes a predicate saying which classes it serves, so a name of the wrong class fails
// just as an unknown name does. Only then is the field read or written, straight in the record's
// memory and without a lock. Outcomes go to IERROR, and most failures set errno too. Routines for
// kinds that no record holds end in one shared error.
enum class Cls : uint8_t { kI4, kI4ReadOnly, kI8, kHandler, kFixed, kHeap, kIntArray, kStrList };

// One row of the component table. The class must agree with the C++ type of the field at offset,
// because the accessors choose their pointer type from the class alone. A limit of 0 stands in
// rows that are not fixed strings, where it is not read.
struct Comp {
  const char *name;
  int32_t type;
  Cls cls;
  uint16_t offset;
  uint16_t limit;  // characters a fixed string holds
};

// The name is passed apart from the field because some fields carry a trailing underscore that
// callers don't write, as st_atime_ does for "st_atime".
#define KV_C(rec, field, name, cls) \
  { name, rec::kType, Cls::cls, static_cast<uint16_t>(offsetof(rec, field)), 0 }
// Here the field's own spelling becomes the component name. The limit must be one less than the
// array size, since pxfstrset_ puts a NUL at index limit: 64 for the 65-byte utsname fields, 255
// for the 256-byte d_name.
#define KV_F(rec, field, limit) \
  { #field, rec::kType, Cls::kFixed, static_cast<uint16_t>(offsetof(rec, field)), limit }

// A component is reachable only through its row here. Sigset records have no row, so any name
// asked of one ends in ENONAME.
constexpr Comp kComps[] = {
    KV_C(SigactionRecord, sa_handler_, "sa_handler", kHandler),
    KV_C(SigactionRecord, sa_mask, "sa_mask", kI4),
    KV_C(SigactionRecord, sa_flags, "sa_flags", kI4),
    KV_F(UtsnameRecord, sysname, 64),
    KV_F(UtsnameRecord, nodename, 64),
    KV_F(UtsnameRecord, release, 64),
    KV_F(UtsnameRecord, version, 64),
    KV_F(UtsnameRecord, machine, 64),
    KV_C(TmsRecord, tms_utime, "tms_utime", kI8),
    KV_C(TmsRecord, tms_stime, "tms_stime", kI8),
    KV_C(TmsRecord, tms_cutime, "tms_cutime", kI8),
    KV_C(TmsRecord, tms_cstime, "tms_cstime", kI8),
    KV_F(DirentRecord, d_name, 255),
    KV_C(StatRecord, st_mode, "st_mode", kI4),
    KV_C(StatRecord, st_uid, "st_uid", kI4),
    KV_C(StatRecord, st_gid, "st_gid", kI4),
    KV_C(StatRecord, st_ino, "st_ino", kI8),
    KV_C(StatRecord, st_dev, "st_dev", kI8),
    KV_C(StatRecord, st_nlink, "st_nlink", kI8),
    KV_C(StatRecord, st_size, "st_size", kI8),
    KV_C(StatRecord, st_atime_, "st_atime", kI8),
    KV_C(StatRecord, st_mtime_, "st_mtime", kI8),
    KV_C(StatRecord, st_ctime_, "st_ctime", kI8),
    KV_C(UtimbufRecord, actime, "actime", kI8),
    KV_C(UtimbufRecord, modtime, "modtime", kI8),
    KV_C(FlockRecord, l_type, "l_type", kI4),
    KV_C(FlockRecord, l_whence, "l_whence", kI4),
    KV_C(FlockRecord, l_pid, "l_pid", kI4),
    KV_C(FlockRecord, l_start, "l_start", kI8),
    KV_C(FlockRecord, l_len, "l_len", kI8),
    KV_C(TermiosRecord, c_iflag, "c_iflag", kI4),
    KV_C(TermiosRecord, c_oflag, "c_oflag", kI4),
    KV_C(TermiosRecord, c_cflag, "c_cflag", kI4),
    KV_C(TermiosRecord, c_lflag, "c_lflag", kI4),
    KV_C(TermiosRecord, c_cc, "c_cc", kIntArray),
    KV_C(GroupRecord, gr_name, "gr_name", kHeap),
    KV_C(GroupRecord, gr_gid, "gr_gid", kI4),
    KV_C(GroupRecord, gr_nmem, "gr_nmem", kI4ReadOnly),
    KV_C(GroupRecord, gr_mem, "gr_mem", kStrList),
    KV_C(PasswdRecord, pw_name, "pw_name", kHeap),
    KV_C(PasswdRecord, pw_dir, "pw_dir", kHeap),
    KV_C(PasswdRecord, pw_shell, "pw_shell", kHeap),
    KV_C(PasswdRecord, pw_uid, "pw_uid", kI4),
    KV_C(PasswdRecord, pw_gid, "pw_gid", kI4),
};

#undef KV_C
#undef KV_F

// A row number found here is used directly as a subscript of kComps, so the index has to be built
// from that same array.
constexpr NameIndex<128> kCompIndex(kComps, &Comp::type);

const Comp *lookup_comp(int32_t type, const char *chars, fchar_len length) {
  NameKey key;
  if (!name_key(chars, length, &key)) return nullptr;
  const int row = kCompIndex.find(key, type);
  return row < 0 ? nullptr : &kComps[row];
}

// A program names components with the same few arguments over and over, so
// each thread remembers the components of its last arguments by their raw
// characters.  That is enough to know the answer: no component name has 16
// characters, so what follows the first 16 characters never decides it.  The
// memo is found from the argument alone, so that the search runs while the
// record itself is still on its way from memory.
struct CompMemo {
  uint64_t word[2];
  int64_t length;  // of the argument, at most kNameMax
  const Comp *comp;
};
constexpr int kMemos = 16;
__attribute__((tls_model("initial-exec"))) thread_local CompMemo t_memo[kMemos];

// The remembered component of an argument, if any: no search, no side effect.
inline bool memo_holds(const CompMemo &m, const uint64_t w[2], int64_t n) {
  return ((m.word[0] ^ w[0]) | (m.word[1] ^ w[1]) | static_cast<uint64_t>(m.length ^ n)) == 0;
}

// The remembered component of an argument, if any: no search, no side effect.
// Two ways to a set, so that two names a loop alternates between never push
// each other out.
__attribute__((always_inline)) inline const Comp *remembered(const char *chars, fchar_len length,
                                                             CompMemo **set, uint64_t w[2],
                                                             int64_t *n) {
  *n = chars == nullptr || length <= 0 ? 0
       : length < static_cast<fchar_len>(kNameMax) ? length
                                                    : static_cast<int64_t>(kNameMax);
  name_detail::gather(chars, static_cast<size_t>(*n), w);
  CompMemo *m = &t_memo[((w[0] * 0x9e3779b97f4a7c15ull) >> 61) * 2];
  *set = m;
  if (memo_holds(m[0], w, *n)) return m[0].comp;
  return memo_holds(m[1], w, *n) ? m[1].comp : nullptr;
}

inline const Comp *find_comp(int32_t type, const char *chars, fchar_len length) {
  CompMemo *m = nullptr;
  uint64_t w[2];
  int64_t n = 0;
  const Comp *c = remembered(chars, length, &m, w, &n);
  if (c != nullptr && c->type == type) return c;
  c = lookup_comp(type, chars, length);
  if (c != nullptr) {
    m[1] = m[0];
    m[0] = CompMemo{{w[0], w[1]}, n, c};
  }
  return c;
}

// The record and remembered component of an accessor's arguments when both
// are at hand and the component is of the record's type; null otherwise (the
// caller then takes the full path).
__attribute__((always_inline)) inline const Comp *at_hand(const fint4 *jhandle, const char *compnam,
                                                          fchar_len len, void **rec) {
  CompMemo *m = nullptr;
  uint64_t w[2];
  int64_t n = 0;
  const Comp *c = remembered(compnam, len, &m, w, &n);
  *rec = record_at(*jhandle);
  return c != nullptr && *rec != nullptr && c->type == *static_cast<int32_t *>(*rec) ? c : nullptr;
}

// Turns a row's offset into a typed pointer into the record. Nothing checks T, so the caller picks
// it by class: int64_t for kI8 and kHandler, int32_t for kI4 and kIntArray, char for kFixed, char
// * for kHeap.
template <class T>
T *field(void *rec, const Comp *c) {
  return reinterpret_cast<T *>(static_cast<char *>(rec) + c->offset);
}

// IERROR and errno are separate arguments because the binding's own codes are not errno values:
// ENONAME, for instance, goes out with errno EINVAL.
inline void fail(fint4 *ierror, fint4 code, int err) {
  *ierror = code;
  errno = err;
}

// The frame every accessor but pxfestrget_ shares: resolve the record, then
// find a component the routine serves.  Null with IERROR set when there is none.
inline const Comp *locate(const fint4 *jhandle, const char *compnam, fchar_len compnam_len,
                          fint4 *ierror, void **rec, bool (*serves)(Cls)) {
  *rec = record_at(*jhandle);
  if (*rec == nullptr) {
    const fint4 e = resolve_record(*jhandle, 0, rec);
    if (e != 0) {
      *ierror = e;
      return nullptr;
    }
  }
  *ierror = 0;
  const Comp *c = find_comp(*static_cast<int32_t *>(*rec), compnam, compnam_len);
  if (c == nullptr || !serves(c->cls)) {
    fail(ierror, ENONAME, EINVAL);
    return nullptr;
  }
  return c;
}

// Differs from writable_int only by kI4ReadOnly, the class of gr_nmem. That count must match the
// gr_mem list, because pxfestrget_ uses it as the bound for its index.
bool readable_int(Cls k) {
  return k == Cls::kI4 || k == Cls::kI4ReadOnly || k == Cls::kI8 || k == Cls::kHandler;
}
bool writable_int(Cls k) { return k == Cls::kI4 || k == Cls::kI8 || k == Cls::kHandler; }
// kStrList appears in none of these predicates, so "gr_mem" is refused by every accessor that goes
// through locate; pxfestrget_ reaches it by its own route.
bool string_comp(Cls k) { return k == Cls::kFixed || k == Cls::kHeap; }
bool int_array(Cls k) { return k == Cls::kIntArray; }

// Both ends are included: 2147483647 fits and 2147483648 does not.
inline bool fits_i4(int64_t v) { return v >= INT32_MIN && v <= INT32_MAX; }

// Reads an integer component into an INTEGER(4) or INTEGER(8) VALUE.
template <class V>
inline void get_int(void *rec, const Comp *c, V *value, fint4 *ierror) {
  switch (c->cls) {
    case Cls::kI8: {
      const int64_t v = *field<int64_t>(rec, c);
      if (sizeof(V) == 4 && !fits_i4(v)) {
        *value = 0;
        fail(ierror, ERANGE, ERANGE);
      } else {
        *value = static_cast<V>(v);
      }
      break;
    }
    case Cls::kHandler:
      *value = static_cast<int32_t>(*field<int64_t>(rec, c));
      break;
    default:
      *value = *field<int32_t>(rec, c);
      break;
  }
}

template <class V>
__attribute__((noinline)) void int_get_slow(const fint4 *jhandle, const char *compnam, V *value,
                                            fint4 *ierror, fchar_len len) {
  void *rec = nullptr;
  const Comp *c = locate(jhandle, compnam, len, ierror, &rec, readable_int);
  if (c != nullptr) get_int(rec, c, value, ierror);
}

template <class V>
inline void int_get(const fint4 *jhandle, const char *compnam, V *value, fint4 *ierror,
                    fchar_len len) {
  void *rec = nullptr;
  const Comp *c = at_hand(jhandle, compnam, len, &rec);
  if (__builtin_expect(c == nullptr || !readable_int(c->cls), 0))
    return int_get_slow(jhandle, compnam, value, ierror, len);
  *ierror = 0;
  get_int(rec, c, value, ierror);
}

// Writes an INTEGER(4) or INTEGER(8) VALUE into an integer component.
template <class V>
inline void set_int(void *rec, const Comp *c, const V *value, fint4 *ierror) {
  const int64_t v = *value;
  if (c->cls == Cls::kI8) {
    *field<int64_t>(rec, c) = v;
    return;
  }
  if (!fits_i4(v)) {
    fail(ierror, ERANGE, ERANGE);
    return;
  }
  if (c->cls == Cls::kHandler)
    *field<int64_t>(rec, c) = v;
  else
    *field<int32_t>(rec, c) = static_cast<int32_t>(v);
}

template <class V>
__attribute__((noinline)) void int_set_slow(const fint4 *jhandle, const char *compnam,
                                            const V *value, fint4 *ierror, fchar_len len) {
  void *rec = nullptr;
  const Comp *c = locate(jhandle, compnam, len, ierror, &rec, writable_int);
  if (c != nullptr) set_int(rec, c, value, ierror);
}

template <class V>
inline void int_set(const fint4 *jhandle, const char *compnam, const V *value, fint4 *ierror,
                    fchar_len len) {
  void *rec = nullptr;
  const Comp *c = at_hand(jhandle, compnam, len, &rec);
  if (__builtin_expect(c == nullptr || !writable_int(c->cls), 0))
    return int_set_slow(jhandle, compnam, value, ierror, len);
  *ierror = 0;
  set_int(rec, c, value, ierror);
}

// Copies a stored string into a CHARACTER VALUE: ILEN its length, ETRUNC if cut.
void give_string(const char *s, size_t n, char *value, fchar_len value_len, fint4 *ilen,
                 fint4 *ierror) {
  *ilen = static_cast<fint4>(n);
  // A negative length counts as no room at all.
  const fchar_len room = value_len > 0 ? value_len : 0;
  // ILEN already holds the uncut length, so a caller can tell how much room to provide. "staff"
  // into a CHARACTER(3) gives "sta", ILEN 5 and ETRUNC, with errno ERANGE.
  if (static_cast<fchar_len>(n) > room) {
    if (room > 0) memcpy(value, s, static_cast<size_t>(room));
    fail(ierror, ETRUNC, ERANGE);
    return;
  }
  kavmor::store_text(value, room, s, static_cast<fchar_len>(n));
}

// Integer-array transfers of c_cc; E is the VALUE element type.
template <class E>
void array_get(const fint4 *jhandle, const char *compnam, E *value, fint4 *ialen, fint4 *ierror,
               fchar_len len) {
  void *rec = nullptr;
  const Comp *c = locate(jhandle, compnam, len, ierror, &rec, int_array);
  if (c == nullptr) return;
  // Too large a count is cut rather than refused: the 32 elements are still delivered, IALEN comes
  // back as 32, and EARRAYLEN tells the caller of the cut.
  if (*ialen > kTermiosCc) {
    *ialen = kTermiosCc;
    *ierror = EARRAYLEN;
  }
  const int32_t *cc = field<int32_t>(rec, c);
  // A zero or negative IALEN copies nothing and leaves IERROR at 0.
  for (fint4 i = 0; i < *ialen; ++i) value[i] = cc[i];
}

template <class E>
void array_set(const fint4 *jhandle, const char *compnam, const E *value, const fint4 *ialen,
               fint4 *ierror, fchar_len len) {
  void *rec = nullptr;
  const Comp *c = locate(jhandle, compnam, len, ierror, &rec, int_array);
  if (c == nullptr) return;
  fint4 n = *ialen;
  // IALEN is input only here, so the cut is made on a local copy. The first 32 values are stored
  // even though EARRAYLEN is reported.
  if (n > kTermiosCc) {
    n = kTermiosCc;
    *ierror = EARRAYLEN;
  }
  int32_t *cc = field<int32_t>(rec, c);
  for (fint4 i = 0; i < n; ++i) cc[i] = static_cast<int32_t>(value[i]);
}

// Element access of c_cc: the element, or null with IERROR set.
int32_t *element(const fint4 *jhandle, const char *compnam, const fint4 *index, fint4 *ierror,
                 fchar_len len) {
  void *rec = nullptr;
  const Comp *c = locate(jhandle, compnam, len, ierror, &rec, int_array);
  if (c == nullptr) return nullptr;
  // Fortran subscripts start at 1, so index 1 is cc[0] and 32 is cc[31], while 0 and 33 are
  // refused.
  if (*index < 1 || *index > kTermiosCc) {
    *ierror = EARRAYLEN;
    return nullptr;
  }
  return field<int32_t>(rec, c) + (*index - 1);
}

inline void no_component(fint4 *ierror) { fail(ierror, ENONAME, EINVAL); }

}  // namespace

// Integer components into INTEGER(4) and INTEGER(8) values, with range checks both ways.
KAVMOR_EXPORT void pxfintget_(const fint4 *jhandle, const char *compnam, fint4 *value,
                              fint4 *ierror, fchar_len compnam_len) {
  // The type of VALUE selects the template instance, and with it whether a 64-bit component is
  // checked for range.
  int_get(jhandle, compnam, value, ierror, compnam_len);
}

KAVMOR_EXPORT void pxfintset_(const fint4 *jhandle, const char *compnam, const fint4 *value,
                              fint4 *ierror, fchar_len compnam_len) {
  int_set(jhandle, compnam, value, ierror, compnam_len);
}

KAVMOR_EXPORT void pxfint8get_(const fint4 *jhandle, const char *compnam, fint8 *value,
                               fint4 *ierror, fchar_len compnam_len) {
  int_get(jhandle, compnam, value, ierror, compnam_len);
}

KAVMOR_EXPORT void pxfint8set_(const fint4 *jhandle, const char *compnam, const fint8 *value,
                               fint4 *ierror, fchar_len compnam_len) {
  // A value beyond 32 bits is accepted only for kI8 components such as "l_start"; for "l_pid" it
  // ends in ERANGE.
  int_set(jhandle, compnam, value, ierror, compnam_len);
}

// A string component into a CHARACTER variable; ILEN is its full length, ETRUNC when cut.
KAVMOR_EXPORT void pxfstrget_(const fint4 *jhandle, const char *compnam, char *value, fint4 *ilen,
                              fint4 *ierror, fchar_len compnam_len, fchar_len value_len) {
  void *rec = nullptr;
  const Comp *c = locate(jhandle, compnam, compnam_len, ierror, &rec, string_comp);
  if (c == nullptr) return;
  // A fixed string lies inside the record itself, whereas a heap string is a pointer stored there
  // and needs one more load.
  const char *s = c->cls == Cls::kFixed ? field<char>(rec, c) : *field<char *>(rec, c);
  // A heap string that was never set is null, as records start zero-filled, and reads as empty
  // with ILEN 0.
  if (s == nullptr) s = "";
  const size_t n = c->cls == Cls::kFixed ? strnlen(s, c->limit) : strlen(s);
  give_string(s, n, value, value_len, ilen, ierror);
}

// ILEN characters of VALUE less trailing blanks into a string component.
KAVMOR_EXPORT void pxfstrset_(const fint4 *jhandle, const char *compnam, const char *value,
                              const fint4 *ilen, fint4 *ierror, fchar_len compnam_len,
                              fchar_len value_len) {
  // Tested before the handle, so a bad ILEN is reported even when the handle is bad too. It keeps
  // the later reads within the caller's variable.
  if (*ilen < 0 || *ilen > value_len) {
    fail(ierror, EINVAL, EINVAL);
    return;
  }
  void *rec = nullptr;
  const Comp *c = locate(jhandle, compnam, compnam_len, ierror, &rec, string_comp);
  if (c == nullptr) return;
  // Blanks inside ILEN are dropped as well: "ab" padded to ILEN 8 stores two characters.
  size_t n = static_cast<size_t>(kavmor::trimmed_length(value, *ilen));
  if (c->cls == Cls::kFixed) {
    // An overlong text is still stored, cut to the limit, and IERROR says so. With n at most
    // limit, the NUL below stays inside the field.
    if (n > c->limit) {
      n = c->limit;
      fail(ierror, ETRUNC, ERANGE);
    }
    char *f = field<char>(rec, c);
    memcpy(f, value, n);
    f[n] = '\0';
    return;
  }
  char **slot = field<char *>(rec, c);
  // The record owns its heap strings, so the old one is released here. The slot then takes
  // whatever malloc returns; after a failure it is null, which pxfstrget_ reads as empty, and the
  // old text is gone.
  free(*slot);
  *slot = static_cast<char *>(malloc(n + 1));
  if (*slot == nullptr) {
    fail(ierror, ENOMEM, ENOMEM);
    return;
  }
  memcpy(*slot, value, n);
  (*slot)[n] = '\0';
}

// The control-character array c_cc as a whole, at most 32 elements.
KAVMOR_EXPORT void pxfaintget_(const fint4 *jhandle, const char *compnam, fint4 *value,
                               fint4 *ialen, fint4 *ierror, fchar_len compnam_len) {
  array_get(jhandle, compnam, value, ialen, ierror, compnam_len);
}

KAVMOR_EXPORT void pxfaint8get_(const fint4 *jhandle, const char *compnam, fint8 *value,
                                fint4 *ialen, fint4 *ierror, fchar_len compnam_len) {
  array_get(jhandle, compnam, value, ialen, ierror, compnam_len);
}

KAVMOR_EXPORT void pxfaintset_(const fint4 *jhandle, const char *compnam, const fint4 *value,
                               const fint4 *ialen, fint4 *ierror, fchar_len compnam_len) {
  array_set(jhandle, compnam, value, ialen, ierror, compnam_len);
}

KAVMOR_EXPORT void pxfaint8set_(const fint4 *jhandle, const char *compnam, const fint8 *value,
                                const fint4 *ialen, fint4 *ierror, fchar_len compnam_len) {
  array_set(jhandle, compnam, value, ialen, ierror, compnam_len);
}

// One element of c_cc, numbered from 1.
KAVMOR_EXPORT void pxfeintget_(const fint4 *jhandle, const char *compnam, const fint4 *index,
                               fint4 *value, fint4 *ierror, fchar_len compnam_len) {
  // On an error VALUE is left as it was.
  if (int32_t *e = element(jhandle, compnam, index, ierror, compnam_len)) *value = *e;
}

KAVMOR_EXPORT void pxfeintset_(const fint4 *jhandle, const char *compnam, const fint4 *index,
                               const fint4 *value, fint4 *ierror, fchar_len compnam_len) {
  if (int32_t *e = element(jhandle, compnam, index, ierror, compnam_len)) *e = *value;
}

// Member INDEX of a "group" record's member list.
KAVMOR_EXPORT void pxfestrget_(const fint4 *jhandle, const char *compnam, const fint4 *index,
                               char *value, fint4 *ilen, fint4 *ierror, fchar_len compnam_len,
                               fchar_len value_len) {
  GroupRecord *g = nullptr;
  // Asks for a group record outright, so a record of another type yields EINVAL here, not the
  // ENONAME that locate would give.
  const fint4 e = resolve(*jhandle, &g);
  if (e != 0) {
    *ierror = e;
    return;
  }
  // The index is judged before the name, so a group with no members reports EARRAYLEN whatever
  // component was named.
  if (*index < 1 || *index > g->gr_nmem) {
    fail(ierror, EARRAYLEN, EINVAL);
    return;
  }
  *ierror = 0;
  if (!first_word_is(compnam, compnam_len, "gr_mem")) {
    fail(ierror, ENONAME, EINVAL);
    return;
  }
  // A missing list or a null member reads as an empty string with ILEN 0.
  const char *s = g->gr_mem != nullptr ? g->gr_mem[*index - 1] : nullptr;
  if (s == nullptr) s = "";
  give_string(s, strlen(s), value, value_len, ilen, ierror);
}

// ---- no record has components of these kinds ----

#define KV_NONE(name, ...) \
  KAVMOR_EXPORT void name(__VA_ARGS__) { no_component(ierror); }

// These expansions name no argument but ierror, so the handle is never resolved: even an invalid
// one gives ENONAME, and output arguments stay untouched.
KV_NONE(pxfrealget_, const fint4 *, const char *, freal4 *, fint4 *ierror, fchar_len)
KV_NONE(pxfrealset_, const fint4 *, const char *, const freal4 *, fint4 *ierror, fchar_len)
KV_NONE(pxfdblget_, const fint4 *, const char *, freal8 *, fint4 *ierror, fchar_len)
KV_NONE(pxfdblset_, const fint4 *, const char *, const freal8 *, fint4 *ierror, fchar_len)
KV_NONE(pxflgclget_, const fint4 *, const char *, flogical *, fint4 *ierror, fchar_len)
KV_NONE(pxflgclset_, const fint4 *, const char *, const flogical *, fint4 *ierror, fchar_len)
KV_NONE(pxfcharget_, const fint4 *, const char *, char *, fint4 *ierror, fchar_len, fchar_len)
KV_NONE(pxfcharset_, const fint4 *, const char *, const char *, fint4 *ierror, fchar_len, fchar_len)
KV_NONE(pxfarealget_, const fint4 *, const char *, freal4 *, fint4 *, fint4 *ierror, fchar_len)
KV_NONE(pxfarealset_, const fint4 *, const char *, const freal4 *, const fint4 *, fint4 *ierror,
        fchar_len)
KV_NONE(pxferealget_, const fint4 *, const char *, const fint4 *, freal4 *, fint4 *ierror,
        fchar_len)
KV_NONE(pxferealset_, const fint4 *, const char *, const fint4 *, const freal4 *, fint4 *ierror,
        fchar_len)
KV_NONE(pxfadblget_, const fint4 *, const char *, freal8 *, fint4 *, fint4 *ierror, fchar_len)
KV_NONE(pxfadblset_, const fint4 *, const char *, const freal8 *, const fint4 *, fint4 *ierror,
        fchar_len)
KV_NONE(pxfedblget_, const fint4 *, const char *, const fint4 *, freal8 *, fint4 *ierror, fchar_len)
KV_NONE(pxfedblset_, const fint4 *, const char *, const fint4 *, const freal8 *, fint4 *ierror,
        fchar_len)
KV_NONE(pxfalgclget_, const fint4 *, const char *, flogical *, fint4 *, fint4 *ierror, fchar_len)
KV_NONE(pxfalgclset_, const fint4 *, const char *, const flogical *, const fint4 *, fint4 *ierror,
        fchar_len)
KV_NONE(pxfelgclget_, const fint4 *, const char *, const fint4 *, flogical *, fint4 *ierror,
        fchar_len)
KV_NONE(pxfelgclset_, const fint4 *, const char *, const fint4 *, const flogical *, fint4 *ierror,
        fchar_len)
KV_NONE(pxfacharget_, const fint4 *, const char *, char *, fint4 *, fint4 *ierror, fchar_len,
        fchar_len)
KV_NONE(pxfacharset_, const fint4 *, const char *, const char *, const fint4 *, fint4 *ierror,
        fchar_len, fchar_len)
KV_NONE(pxfecharget_, const fint4 *, const char *, const fint4 *, char *, fint4 *ierror, fchar_len,
        fchar_len)
KV_NONE(pxfecharset_, const fint4 *, const char *, const fint4 *, const char *, fint4 *ierror,
        fchar_len, fchar_len)
KV_NONE(pxfeint8get_, const fint4 *, const char *, const fint4 *, fint8 *, fint4 *ierror, fchar_len)
KV_NONE(pxfeint8set_, const fint4 *, const char *, const fint4 *, const fint8 *, fint4 *ierror,
        fchar_len)
KV_NONE(pxfastrget_, const fint4 *, const char *, char *, fint4 *, fint4 *, fint4 *ierror,
        fchar_len, fchar_len)
KV_NONE(pxfastrset_, const fint4 *, const char *, const char *, const fint4 *, const fint4 *,
        fint4 *ierror, fchar_len, fchar_len)
KV_NONE(pxfestrset_, const fint4 *, const char *, const fint4 *, const char *, const fint4 *,
        fint4 *ierror, fchar_len, fchar_len)

#undef KV_NONE
