// SPDX-License-Identifier: MIT
// Structure records: creation, deep copy and release, the record resolver, and
// the static handles of Fortran procedures.
#include <errno.h>
#include <stdlib.h>
#include <string.h>

#include "posix/pxf_internal.h"
#include "posix/pxfname.h"

namespace kavmor {
namespace pxf {

namespace {

// Indexed by type code; entry 0 is unused.
const char *const kTypeNames[] = {nullptr,   "sigset", "sigaction", "utsname", "tms",   "dirent",
                                  "stat",    "utimbuf", "flock",    "termios", "group", "passwd"};
const size_t kTypeSizes[] = {0,
                             sizeof(SigsetRecord),
                             sizeof(SigactionRecord),
                             sizeof(UtsnameRecord),
                             sizeof(TmsRecord),
                             sizeof(DirentRecord),
                             sizeof(StatRecord),
                             sizeof(UtimbufRecord),
                             sizeof(FlockRecord),
                             sizeof(TermiosRecord),
                             sizeof(GroupRecord),
                             sizeof(PasswdRecord)};

inline bool known_type(int32_t t) { return t >= kFirstType && t <= kLastType; }

inline int32_t type_of(const void *record) { return *static_cast<const int32_t *>(record); }

// Copies a group record's members into fresh storage; false (errno ENOMEM) on failure.
bool copy_members(char *const *src, int32_t count, char ***out) {
  *out = nullptr;
  if (count <= 0 || src == nullptr) return true;
  char **list = static_cast<char **>(calloc(static_cast<size_t>(count), sizeof(char *)));
  if (list == nullptr) return false;
  for (int32_t i = 0; i < count; ++i) {
    if (!copy_string(src[i], &list[i])) {
      for (int32_t j = 0; j < i; ++j) free(list[j]);
      free(list);
      return false;
    }
  }
  *out = list;
  return true;
}

// Deep copy of a passwd record; fields already handled keep their new values on failure.
fint4 copy_passwd(const PasswdRecord *s, PasswdRecord *d) {
  d->pw_uid = s->pw_uid;
  d->pw_gid = s->pw_gid;
  char *PasswdRecord::*const fields[] = {&PasswdRecord::pw_name, &PasswdRecord::pw_dir,
                                         &PasswdRecord::pw_shell};
  for (auto f : fields) {
    char *copy = nullptr;
    if (!copy_string(s->*f, &copy)) return errno;
    free(d->*f);
    d->*f = copy;
  }
  return 0;
}

fint4 copy_group(const GroupRecord *s, GroupRecord *d) {
  d->gr_gid = s->gr_gid;
  char *name = nullptr;
  if (!copy_string(s->gr_name, &name)) return errno;
  free(d->gr_name);
  d->gr_name = name;
  clear_group_members(d);
  char **list = nullptr;
  if (!copy_members(s->gr_mem, s->gr_nmem, &list)) return errno;
  d->gr_mem = list;
  d->gr_nmem = list != nullptr ? s->gr_nmem : 0;
  return 0;
}

}  // namespace

size_t record_size(int32_t type) { return known_type(type) ? kTypeSizes[type] : 0; }

const char *struct_type_name(int32_t type) { return known_type(type) ? kTypeNames[type] : nullptr; }

namespace {

struct TypeRow {
  const char *name;
  int32_t type;
};
constexpr TypeRow kTypeRows[] = {{"sigset", kSigset},   {"sigaction", kSigaction},
                                 {"utsname", kUtsname}, {"tms", kTms},
                                 {"dirent", kDirent},   {"stat", kStat},
                                 {"utimbuf", kUtimbuf}, {"flock", kFlock},
                                 {"termios", kTermios}, {"group", kGroup},
                                 {"passwd", kPasswd}};
constexpr NameIndex<32> kTypeIndex(kTypeRows);

}  // namespace

namespace {

int32_t lookup_type(const char *chars, fchar_len length) {
  NameKey key;
  if (!name_key(chars, length, &key)) return 0;
  const int row = kTypeIndex.find(key);
  return row < 0 ? 0 : kTypeRows[row].type;
}

// Each thread remembers the type its last name argument named, by the
// argument's raw characters (no type name has 16 characters, so what follows
// them never decides it).
struct TypeMemo {
  uint64_t word[2];
  int64_t length;
  int32_t type;  // 0: nothing remembered
};
__attribute__((tls_model("initial-exec"))) thread_local TypeMemo t_type_memo;

}  // namespace

int32_t struct_type_of(const char *chars, fchar_len length) {
  const int64_t n = chars == nullptr || length <= 0 ? 0
                    : length < static_cast<fchar_len>(kNameMax) ? length
                                                                : static_cast<int64_t>(kNameMax);
  uint64_t w[2];
  name_detail::gather(chars, static_cast<size_t>(n), w);
  TypeMemo &m = t_type_memo;
  if (m.type != 0 && m.word[0] == w[0] && m.word[1] == w[1] && m.length == n) return m.type;
  const int32_t type = lookup_type(chars, length);
  if (type != 0) m = TypeMemo{{w[0], w[1]}, n, type};
  return type;
}

fint4 resolve_record(fint4 handle, int32_t want, void **record) {
  *record = nullptr;
  // Entries other code entered through the exported issuing routine are taken
  // as records by their type code; directory streams never are.
  void *p = entry_of(handle, Entry::kRecord);
  if (p == nullptr) p = entry_of(handle, Entry::kForeign);
  if (p == nullptr) {
    errno = EINVAL;
    return ENOHANDLE;
  }
  if (want != 0 && type_of(p) != want) {
    errno = EINVAL;
    return EINVAL;
  }
  *record = p;
  return 0;
}

fint4 create_record(int32_t type, fint4 *handle) {
  // malloc and a clear rather than calloc: the C library's calloc does not
  // take from its per-thread cache.  (The empty asm keeps the compiler from
  // folding the two back into calloc.)
  const size_t size = record_size(type);
  void *rec = malloc(size);
  if (rec == nullptr) return ENOHANDLE;
  __asm__ volatile("" : "+r"(rec));
  memset(rec, 0, size);
  *static_cast<int32_t *>(rec) = type;
  const fint4 h = issue_handle(rec, Entry::kRecord);
  *handle = h;
  if (h == 0) {
    free(rec);  // nobody could ever name it
    return ENOHANDLE;
  }
  return 0;
}

bool copy_string(const char *src, char **out) {
  *out = nullptr;
  if (src == nullptr) return true;
  const size_t n = strlen(src) + 1;
  char *p = static_cast<char *>(malloc(n));
  if (p == nullptr) {
    errno = ENOMEM;
    return false;
  }
  memcpy(p, src, n);
  *out = p;
  return true;
}

void store_fixed(char *field, size_t cap, const char *text) {
  size_t n = strnlen(text, cap - 1);
  memcpy(field, text, n);
  field[n] = '\0';
}

void clear_group_members(GroupRecord *g) {
  if (g->gr_mem != nullptr)
    for (int32_t i = 0; i < g->gr_nmem; ++i) free(g->gr_mem[i]);
  free(g->gr_mem);
  g->gr_mem = nullptr;
  g->gr_nmem = 0;
}

void clear_group(GroupRecord *g) {
  free(g->gr_name);
  g->gr_name = nullptr;
  clear_group_members(g);
}

void clear_passwd(PasswdRecord *p) {
  free(p->pw_name);
  free(p->pw_dir);
  free(p->pw_shell);
  p->pw_name = p->pw_dir = p->pw_shell = nullptr;
}

void fill_stat(StatRecord *rec, const struct stat &st) {
  rec->st_mode = static_cast<int32_t>(st.st_mode);
  rec->st_ino = static_cast<int64_t>(st.st_ino);
  rec->st_dev = static_cast<int64_t>(st.st_dev);
  rec->st_nlink = static_cast<int64_t>(st.st_nlink);
  rec->st_uid = static_cast<int32_t>(st.st_uid);
  rec->st_gid = static_cast<int32_t>(st.st_gid);
  rec->st_size = static_cast<int64_t>(st.st_size);
  rec->st_atime_ = static_cast<int64_t>(st.st_atim.tv_sec);
  rec->st_mtime_ = static_cast<int64_t>(st.st_mtim.tv_sec);
  rec->st_ctime_ = static_cast<int64_t>(st.st_ctim.tv_sec);
}

}  // namespace pxf
}  // namespace kavmor

using namespace kavmor::pxf;

// A zero-filled record of the named type, under a new handle.
KAVMOR_EXPORT void pxfstructcreate_(const char *structname, fint4 *jhandle, fint4 *ierror,
                                    fchar_len structname_len) {
  const int32_t type = struct_type_of(structname, structname_len);
  if (type == 0) {
    *ierror = ENONAME;
    return;
  }
  *ierror = create_record(type, jhandle);
}

// Copies one record into another of the same type; "group" and "passwd" copies are deep.
KAVMOR_EXPORT void pxfstructcopy_(const char *structname, const fint4 *jhandle1,
                                  const fint4 *jhandle2, fint4 *ierror, fchar_len structname_len) {
  void *s = nullptr;
  void *d = nullptr;
  fint4 e = resolve_record(*jhandle1, 0, &s);
  if (e == 0) e = resolve_record(*jhandle2, 0, &d);
  if (e != 0) {
    *ierror = e;
    return;
  }
  const int32_t type = *static_cast<int32_t *>(s);
  if (type != *static_cast<int32_t *>(d)) {
    errno = EINVAL;
    *ierror = EINVAL;
    return;
  }
  *ierror = 0;
  if (struct_type_of(structname, structname_len) != type || !known_type(type)) {
    *ierror = ENONAME;
    return;
  }
  if (s == d) return;
  switch (type) {
    case kPasswd:
      *ierror = copy_passwd(static_cast<PasswdRecord *>(s), static_cast<PasswdRecord *>(d));
      break;
    case kGroup:
      *ierror = copy_group(static_cast<GroupRecord *>(s), static_cast<GroupRecord *>(d));
      break;
    default:
      memcpy(static_cast<char *>(d) + sizeof(int32_t), static_cast<char *>(s) + sizeof(int32_t),
             record_size(type) - sizeof(int32_t));
      break;
  }
}

// Releases a record with the strings it owns, frees its handle and zeroes the
// variable.  The record leaves the table in one step with its lookup, before it
// is released: a thread freeing the same handle at once finds nothing, so the
// record is released once and never read after.
KAVMOR_EXPORT void pxfstructfree_(fint4 *jhandle, fint4 *ierror) {
  constexpr auto releasable = [](const void *p) { return known_type(type_of(p)); };
  bool taken = false;
  void *rec = take_entry(*jhandle, Entry::kRecord, releasable, &taken);
  if (rec == nullptr) rec = take_entry(*jhandle, Entry::kForeign, releasable, &taken);
  if (!taken) {
    // A record of an unknown type stays, and stays valid.
    errno = EINVAL;
    *ierror = rec == nullptr ? ENOHANDLE : ENONAME;
    return;
  }
  const int32_t type = type_of(rec);
  if (type == kGroup) clear_group(static_cast<GroupRecord *>(rec));
  if (type == kPasswd) clear_passwd(static_cast<PasswdRecord *>(rec));
  free(rec);
  *jhandle = 0;
  *ierror = 0;
}

// The static handle of a Fortran procedure; one procedure keeps one handle.
KAVMOR_EXPORT void pxfgetsubhandle_(void (*sub)(fint4 *), fint4 *jhandle, fint4 *ierror) {
  const fint4 h = static_handle(reinterpret_cast<void *>(sub));
  *jhandle = h;
  if (h == 0) {
    errno = EINVAL;
    *ierror = ENOHANDLE;
    return;
  }
  *ierror = 0;
}

// Calls the procedure a static handle names, IVAL by reference.
KAVMOR_EXPORT void pxfcallsubhandle_(const fint4 *jhandle, fint4 *ival, fint4 *ierror) {
  void *p = static_address(*jhandle);
  if (p == nullptr) {
    errno = EINVAL;
    *ierror = ENOHANDLE;
    return;
  }
  reinterpret_cast<void (*)(fint4 *)>(p)(ival);
  *ierror = 0;
}
