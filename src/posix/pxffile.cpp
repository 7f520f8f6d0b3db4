// SPDX-License-Identifier: MIT
// PXF file operations: open, create, link, rename, remove, modes, owners,
// times, status and path limits.
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

#include "common/fortran.h"
#include "posix/pxf_internal.h"
#include "posix/pxfpath.h"

using kavmor::PxfName;
namespace pxf = kavmor::pxf;

namespace {

// Runs call(name) on a name taken by the path convention.
template <class Call>
void with_name(const char *path, const fint4 *ilen, fint4 *ierror, fchar_len path_len, Call call) {
  PxfName name;
  if (const int e = name.take(path, *ilen, path_len)) {
    *ierror = e;
    return;
  }
  *ierror = kavmor::pxf_status(call(name.get()));
}

template <class Call>
void with_two_names(const char *a, const fint4 *alen, const char *b, const fint4 *blen,
                    fint4 *ierror, fchar_len a_len, fchar_len b_len, Call call) {
  PxfName first, second;
  int e = first.take(a, *alen, a_len);
  if (e == 0) e = second.take(b, *blen, b_len);
  if (e != 0) {
    *ierror = e;
    return;
  }
  *ierror = kavmor::pxf_status(call(first.get(), second.get()));
}

}  // namespace

KAVMOR_EXPORT void pxfopen_(const char *path, const fint4 *ilen, const fint4 *oflag,
                            const fint4 *mode, fint4 *ifildes, fint4 *ierror, fchar_len path_len) {
  *ifildes = -1;  // also when the name is refused and no call is made
  with_name(path, ilen, ierror, path_len, [&](const char *name) {
    *ifildes = open(name, *oflag, static_cast<mode_t>(*mode));
    return *ifildes;
  });
}

KAVMOR_EXPORT void pxfcreat_(const char *path, const fint4 *ilen, const fint4 *mode, fint4 *ifildes,
                             fint4 *ierror, fchar_len path_len) {
  *ifildes = -1;  // also when the name is refused and no call is made
  with_name(path, ilen, ierror, path_len, [&](const char *name) {
    *ifildes = creat(name, static_cast<mode_t>(*mode));
    return *ifildes;
  });
}

KAVMOR_EXPORT void pxfumask_(const fint4 *cmask, fint4 *prevcmask, fint4 *ierror) {
  *prevcmask = static_cast<fint4>(umask(static_cast<mode_t>(*cmask)));
  *ierror = 0;
}

KAVMOR_EXPORT void pxfchdir_(const char *path, const fint4 *ilen, fint4 *ierror,
                             fchar_len path_len) {
  with_name(path, ilen, ierror, path_len, [](const char *name) { return chdir(name); });
}

// The directory name blank-padded into buf; a name that does not fit is cut
// and reported as ETRUNC with a length of 0.  Names longer than PATH_MAX
// are fetched into the heap.
KAVMOR_EXPORT void pxfgetcwd_(char *buf, fint4 *ilen, fint4 *ierror, fchar_len buf_len) {
  char local[PATH_MAX];
  char *heap = nullptr;
  const char *cwd = getcwd(local, sizeof local);
  if (cwd == nullptr && (errno == ERANGE || errno == ENAMETOOLONG)) cwd = heap = getcwd(nullptr, 0);
  if (cwd == nullptr) {
    *ierror = errno;
    *ilen = 0;
    return;
  }
  const fchar_len cap = buf_len > 0 ? buf_len : 0;
  const fchar_len n = static_cast<fchar_len>(strlen(cwd));
  if (n <= cap) {
    if (n > 0) memcpy(buf, cwd, static_cast<size_t>(n));
    if (n < cap) memset(buf + n, ' ', static_cast<size_t>(cap - n));
    *ilen = static_cast<fint4>(n);
    *ierror = 0;
  } else {
    if (cap > 0) memcpy(buf, cwd, static_cast<size_t>(cap));
    *ilen = 0;
    *ierror = pxf::ETRUNC;
    errno = ERANGE;
  }
  free(heap);
}

KAVMOR_EXPORT void pxfmkdir_(const char *path, const fint4 *ilen, const fint4 *mode, fint4 *ierror,
                             fchar_len path_len) {
  with_name(path, ilen, ierror, path_len,
            [&](const char *name) { return mkdir(name, static_cast<mode_t>(*mode)); });
}

KAVMOR_EXPORT void pxfrmdir_(const char *path, const fint4 *ilen, fint4 *ierror,
                             fchar_len path_len) {
  with_name(path, ilen, ierror, path_len, [](const char *name) { return rmdir(name); });
}

KAVMOR_EXPORT void pxfunlink_(const char *path, const fint4 *ilen, fint4 *ierror,
                              fchar_len path_len) {
  with_name(path, ilen, ierror, path_len, [](const char *name) { return unlink(name); });
}

KAVMOR_EXPORT void pxflink_(const char *existing, const fint4 *lenexist, const char *newname,
                            const fint4 *lennew, fint4 *ierror, fchar_len existing_len,
                            fchar_len newname_len) {
  with_two_names(existing, lenexist, newname, lennew, ierror, existing_len, newname_len,
                 [](const char *a, const char *b) { return link(a, b); });
}

KAVMOR_EXPORT void pxfrename_(const char *oldname, const fint4 *lenold, const char *newname,
                              const fint4 *lennew, fint4 *ierror, fchar_len oldname_len,
                              fchar_len newname_len) {
  with_two_names(oldname, lenold, newname, lennew, ierror, oldname_len, newname_len,
                 [](const char *a, const char *b) { return rename(a, b); });
}

KAVMOR_EXPORT void pxfmkfifo_(const char *path, const fint4 *ilen, const fint4 *mode, fint4 *ierror,
                              fchar_len path_len) {
  with_name(path, ilen, ierror, path_len,
            [&](const char *name) { return mkfifo(name, static_cast<mode_t>(*mode)); });
}

KAVMOR_EXPORT void pxfaccess_(const char *path, const fint4 *ilen, const fint4 *amode,
                              fint4 *ierror, fchar_len path_len) {
  with_name(path, ilen, ierror, path_len, [&](const char *name) { return access(name, *amode); });
}

KAVMOR_EXPORT void pxfchmod_(const char *path, const fint4 *ilen, const fint4 *mode, fint4 *ierror,
                             fchar_len path_len) {
  with_name(path, ilen, ierror, path_len,
            [&](const char *name) { return chmod(name, static_cast<mode_t>(*mode)); });
}

KAVMOR_EXPORT void pxfchown_(const char *path, const fint4 *ilen, const fint4 *owner,
                             const fint4 *group, fint4 *ierror, fchar_len path_len) {
  with_name(path, ilen, ierror, path_len, [&](const char *name) {
    return chown(name, static_cast<uid_t>(*owner), static_cast<gid_t>(*group));
  });
}

// The record is checked before the name is looked at; the name is the
// argument less trailing blanks, and ILEN is not used.
KAVMOR_EXPORT void pxfstat_(const char *path, const fint4 *ilen, const fint4 *jstat, fint4 *ierror,
                            fchar_len path_len) {
  (void)ilen;
  pxf::StatRecord *rec = nullptr;
  if ((*ierror = pxf::resolve(*jstat, &rec)) != 0) return;
  PxfName name;
  if ((*ierror = name.take_trimmed(path, path_len)) != 0) return;
  struct stat st;
  if (stat(name.get(), &st) == -1) {
    *ierror = errno;
    return;
  }
  pxf::fill_stat(rec, st);
}

KAVMOR_EXPORT void pxffstat_(const fint4 *ifildes, const fint4 *jstat, fint4 *ierror) {
  pxf::StatRecord *rec = nullptr;
  if ((*ierror = pxf::resolve(*jstat, &rec)) != 0) return;
  struct stat st;
  if (fstat(*ifildes, &st) == -1) {
    *ierror = errno;
    return;
  }
  pxf::fill_stat(rec, st);
}

// Times from a "utimbuf" record, or now for a handle of 0.  The name ends at
// its first blank and ILEN is not used, so a name cannot hold a blank.
KAVMOR_EXPORT void pxfutime_(const char *path, const fint4 *ilen, const fint4 *jutimbuf,
                             fint4 *ierror, fchar_len path_len) {
  (void)ilen;
  struct utimbuf times;
  struct utimbuf *use = nullptr;
  if (*jutimbuf != 0) {
    pxf::UtimbufRecord *rec = nullptr;
    if ((*ierror = pxf::resolve(*jutimbuf, &rec)) != 0) return;
    times.actime = static_cast<time_t>(rec->actime);
    times.modtime = static_cast<time_t>(rec->modtime);
    use = &times;
  }
  PxfName name;
  if ((*ierror = name.take_first_word(path, path_len)) != 0) return;
  *ierror = kavmor::pxf_status(utime(name.get(), use));
}

// errno is cleared first because -1 is also the answer "no limit": only a
// -1 with errno set is a failure.
static void pathconf_result(long value, fint4 *ival, fint4 *ierror) {
  *ival = static_cast<fint4>(value);
  *ierror = value == -1 ? errno : 0;
}

KAVMOR_EXPORT void pxfpathconf_(const char *path, const fint4 *ilen, const fint4 *name, fint4 *ival,
                                fint4 *ierror, fchar_len path_len) {
  PxfName file;
  if (const int e = file.take(path, *ilen, path_len)) {
    *ierror = e;
    return;
  }
  errno = 0;
  pathconf_result(pathconf(file.get(), *name), ival, ierror);
}

KAVMOR_EXPORT void pxffpathconf_(const fint4 *ifildes, const fint4 *name, fint4 *ival,
                                 fint4 *ierror) {
  errno = 0;
  pathconf_result(fpathconf(*ifildes, *name), ival, ierror);
}

// File-type tests compare the whole type field, so a character device is
// not taken for a block device whose bits include its own.
static flogical is_type(const fint4 *m, fint4 type) { return (*m & 0xF000) == type ? -1 : 0; }

KAVMOR_EXPORT flogical pxfisdir_(const fint4 *m) { return is_type(m, 0x4000); }
KAVMOR_EXPORT flogical pxfischr_(const fint4 *m) { return is_type(m, 0x2000); }
KAVMOR_EXPORT flogical pxfisblk_(const fint4 *m) { return is_type(m, 0x6000); }
KAVMOR_EXPORT flogical pxfisreg_(const fint4 *m) { return is_type(m, 0x8000); }
KAVMOR_EXPORT flogical pxfisfifo_(const fint4 *m) { return is_type(m, 0x1000); }
