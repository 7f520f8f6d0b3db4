// SPDX-License-Identifier: MIT
// The user and group database: entries copied into "group" and "passwd"
// records, which own every string they hold.  Lookups use the reentrant forms
// with a buffer of the call's own, so threads looking up at once never share
// the C library's static entry.
#include <errno.h>
#include <grp.h>
#include <pwd.h>
#include <stdlib.h>
#include <string.h>

#include "posix/pxf_internal.h"
#include "posix/pxfpath.h"

using namespace kavmor::pxf;

namespace {

// The IERROR of a lookup that found nothing: errno, or ENOENT when the C
// library left errno clear because the entry simply does not exist.
inline fint4 not_found() { return errno != 0 ? errno : ENOENT; }

// The string storage of one lookup; it grows until the entry fits.
class EntryBuffer {
 public:
  EntryBuffer() = default;
  ~EntryBuffer() { free(p_); }
  EntryBuffer(const EntryBuffer &) = delete;
  EntryBuffer &operator=(const EntryBuffer &) = delete;

  // Runs call(entry, buffer, size, &result), a getpwnam_r-style lookup: 0 with
  // *found set, or the IERROR of a lookup that found nothing or failed (errno
  // as the lookup left it).
  template <class E, class Call>
  fint4 look_up(Call call, E *entry, const E **found) {
    for (size_t size = 1024;; size *= 4) {
      char *p = static_cast<char *>(realloc(p_, size));
      if (p == nullptr) {
        errno = ENOMEM;
        return ENOMEM;
      }
      p_ = p;
      E *result = nullptr;
      errno = 0;
      const int rc = call(entry, p_, size, &result);
      if (rc == ERANGE && size < kMaxSize) continue;
      if (rc != 0) {
        errno = rc;
        return rc;
      }
      if (result == nullptr) return not_found();
      *found = result;
      return 0;
    }
  }

 private:
  static constexpr size_t kMaxSize = size_t(1) << 26;
  char *p_ = nullptr;
};

// Copies the entry's members; on failure the record keeps no name, no members.
fint4 fill_members(GroupRecord *g, const struct group *gr) {
  int32_t count = 0;
  while (gr->gr_mem != nullptr && gr->gr_mem[count] != nullptr) ++count;
  if (count == 0) return 0;
  char **list = static_cast<char **>(calloc(static_cast<size_t>(count), sizeof(char *)));
  bool ok = list != nullptr;
  for (int32_t i = 0; ok && i < count; ++i) ok = copy_string(gr->gr_mem[i], &list[i]);
  if (!ok) {
    const fint4 e = errno != 0 ? errno : ENOMEM;
    if (list != nullptr)
      for (int32_t i = 0; i < count; ++i) free(list[i]);
    free(list);
    free(g->gr_name);
    g->gr_name = nullptr;
    return e;
  }
  g->gr_mem = list;
  g->gr_nmem = count;
  return 0;
}

fint4 fill_group_by_gid(GroupRecord *g, const struct group *gr) {
  free(g->gr_name);
  g->gr_name = nullptr;
  if (!copy_string(gr->gr_name, &g->gr_name)) return errno;
  g->gr_gid = static_cast<int32_t>(gr->gr_gid);
  clear_group_members(g);
  return fill_members(g, gr);
}

fint4 fill_group_by_name(GroupRecord *g, const struct group *gr) {
  clear_group(g);
  if (!copy_string(gr->gr_name, &g->gr_name)) return errno;
  g->gr_gid = static_cast<int32_t>(gr->gr_gid);
  return fill_members(g, gr);
}

fint4 fill_passwd(PasswdRecord *p, const struct passwd *pw) {
  clear_passwd(p);
  if (!copy_string(pw->pw_name, &p->pw_name)) return errno;
  p->pw_uid = static_cast<int32_t>(pw->pw_uid);
  p->pw_gid = static_cast<int32_t>(pw->pw_gid);
  if (!copy_string(pw->pw_dir, &p->pw_dir)) return errno;
  if (!copy_string(pw->pw_shell, &p->pw_shell)) return errno;
  return 0;
}

}  // namespace

// Fills a "group" record from the group database by number.
KAVMOR_EXPORT void pxfgetgrgid_(const fint4 *gid, const fint4 *jgroup, fint4 *ierror) {
  GroupRecord *g = nullptr;
  if ((*ierror = resolve(*jgroup, &g)) != 0) return;
  struct group entry;
  const struct group *gr = nullptr;
  EntryBuffer buf;
  const gid_t id = static_cast<gid_t>(*gid);
  *ierror = buf.look_up(
      [id](struct group *e, char *b, size_t n, struct group **r) { return getgrgid_r(id, e, b, n, r); },
      &entry, &gr);
  if (*ierror == 0) *ierror = fill_group_by_gid(g, gr);
}

// Fills a "group" record by group name (ILEN characters, 0 for the trimmed argument).
KAVMOR_EXPORT void pxfgetgrnam_(const char *name, const fint4 *ilen, const fint4 *jgroup,
                                fint4 *ierror, fchar_len name_len) {
  GroupRecord *g = nullptr;
  if ((*ierror = resolve(*jgroup, &g)) != 0) return;
  kavmor::PxfName s;
  if ((*ierror = s.take(name, *ilen, name_len)) != 0) return;
  struct group entry;
  const struct group *gr = nullptr;
  EntryBuffer buf;
  const char *key = s.get();
  *ierror = buf.look_up(
      [key](struct group *e, char *b, size_t n, struct group **r) { return getgrnam_r(key, e, b, n, r); },
      &entry, &gr);
  if (*ierror == 0) *ierror = fill_group_by_name(g, gr);
}

// Fills a "passwd" record from the user database by number.
KAVMOR_EXPORT void pxfgetpwuid_(const fint4 *uid, const fint4 *jpasswd, fint4 *ierror) {
  PasswdRecord *p = nullptr;
  if ((*ierror = resolve(*jpasswd, &p)) != 0) return;
  struct passwd entry;
  const struct passwd *pw = nullptr;
  EntryBuffer buf;
  const uid_t id = static_cast<uid_t>(*uid);
  *ierror = buf.look_up(
      [id](struct passwd *e, char *b, size_t n, struct passwd **r) { return getpwuid_r(id, e, b, n, r); },
      &entry, &pw);
  if (*ierror == 0) *ierror = fill_passwd(p, pw);
}

// Fills a "passwd" record by user name; ILEN is checked before anything else.
KAVMOR_EXPORT void pxfgetpwnam_(const char *name, const fint4 *ilen, const fint4 *jpasswd,
                                fint4 *ierror, fchar_len name_len) {
  if (*ilen < 0 || *ilen > name_len) {
    errno = EINVAL;
    *ierror = EINVAL;
    return;
  }
  PasswdRecord *p = nullptr;
  if ((*ierror = resolve(*jpasswd, &p)) != 0) return;
  kavmor::PxfName s;
  if ((*ierror = s.take(name, *ilen, name_len)) != 0) return;
  struct passwd entry;
  const struct passwd *pw = nullptr;
  EntryBuffer buf;
  const char *key = s.get();
  *ierror = buf.look_up(
      [key](struct passwd *e, char *b, size_t n, struct passwd **r) { return getpwnam_r(key, e, b, n, r); },
      &entry, &pw);
  if (*ierror == 0) *ierror = fill_passwd(p, pw);
}
