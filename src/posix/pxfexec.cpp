// SPDX-License-Identifier: MIT
// PXF exec routines: Fortran CHARACTER arrays marshalled into argument and
// environment vectors for execv, execve and execvp.
#include <errno.h>
#include <stdlib.h>
#include <unistd.h>

#include "common/fortran.h"
#include "common/platform.h"
#include "posix/pxfpath.h"

using kavmor::PxfName;

namespace {

// A null-terminated vector of heap copies of array elements; everything is
// released when the holder goes, so a failed exec leaves nothing behind.
class StringVector {
 public:
  StringVector() = default;
  ~StringVector() {
    if (v_ == nullptr) return;
    for (fint4 i = 0; i < count_; ++i) free(v_[i]);
    free(v_);
  }
  StringVector(const StringVector &) = delete;
  StringVector &operator=(const StringVector &) = delete;

  // Element i starts elem_len characters after element i - 1 and is taken
  // by the path convention with lengths[i].  0, or the IERROR to report.
  int build(const char *array, const fint4 *lengths, fint4 count, fchar_len elem_len) {
    v_ = static_cast<char **>(calloc(static_cast<size_t>(count) + 1, sizeof(char *)));
    if (v_ == nullptr) return kavmor::pxf_alloc_error();
    for (fint4 i = 0; i < count; ++i) {
      const char *elem = array + static_cast<size_t>(i) * static_cast<size_t>(elem_len);
      const fchar_len n = kavmor::pxf_name_length(elem, lengths[i], elem_len);
      if (n < 0) return kavmor::pxf_einval();
      v_[i] = kavmor::pxf_copy_name(elem, n);
      if (v_[i] == nullptr) return kavmor::pxf_alloc_error();
      count_ = i + 1;
    }
    return 0;
  }
  char *const *get() const { return v_; }

 private:
  char **v_ = nullptr;
  fint4 count_ = 0;
};

// True when count is not negative and none of the first count length
// entries is negative or longer than an element.
bool lengths_ok(const fint4 *lengths, fint4 count, fchar_len elem_len) {
  if (count < 0) return false;
  for (fint4 i = 0; i < count; ++i)
    if (lengths[i] < 0 || lengths[i] > elem_len) return false;
  return true;
}

bool path_length_ok(const fint4 *ilen, fchar_len path_len) {
  return *ilen >= 0 && *ilen <= path_len;
}

// A hidden length below 0 cannot come from a compiler; it counts as 0.
inline fchar_len hidden(fchar_len len) { return len > 0 ? len : 0; }

enum class Search { kNone, kPath };

// Shared by execv and execvp: validate, convert, exec; returns only on failure.
void exec_with_args(Search search, const char *path, const fint4 *ilen, const char *argv,
                    const fint4 *lenargv, const fint4 *iargc, fint4 *ierror, fchar_len path_len,
                    fchar_len argv_len) {
  path_len = hidden(path_len);
  argv_len = hidden(argv_len);
  if (!path_length_ok(ilen, path_len) || !lengths_ok(lenargv, *iargc, argv_len)) {
    *ierror = kavmor::pxf_einval();
    return;
  }
  PxfName program;
  if (const int e = program.take(path, *ilen, path_len)) {
    *ierror = e;
    return;
  }
  StringVector args;
  if (const int e = args.build(argv, lenargv, *iargc, argv_len)) {
    *ierror = e;
    return;
  }
  for_flush_all();
  if (search == Search::kPath)
    execvp(program.get(), args.get());
  else
    execv(program.get(), args.get());
  *ierror = errno;
}

}  // namespace

KAVMOR_EXPORT void pxfexecv_(const char *path, const fint4 *lenpath, const char *argv,
                             const fint4 *lenargv, const fint4 *iargc, fint4 *ierror,
                             fchar_len path_len, fchar_len argv_len) {
  exec_with_args(Search::kNone, path, lenpath, argv, lenargv, iargc, ierror, path_len, argv_len);
}

KAVMOR_EXPORT void pxfexecvp_(const char *file, const fint4 *lenfile, const char *argv,
                              const fint4 *lenargv, const fint4 *iargc, fint4 *ierror,
                              fchar_len file_len, fchar_len argv_len) {
  exec_with_args(Search::kPath, file, lenfile, argv, lenargv, iargc, ierror, file_len, argv_len);
}

// The new program gets exactly the given environment strings, nothing of
// the caller's.  A bad argument length is answered with -1 and errno kept,
// as callers of this routine have always seen it.
KAVMOR_EXPORT void pxfexecve_(const char *path, const fint4 *lenpath, const char *argv,
                              const fint4 *lenargv, const fint4 *iargc, const char *env,
                              const fint4 *lenenv, const fint4 *ienvc, fint4 *ierror,
                              fchar_len path_len, fchar_len argv_len, fchar_len env_len) {
  path_len = hidden(path_len);
  argv_len = hidden(argv_len);
  env_len = hidden(env_len);
  if (!path_length_ok(lenpath, path_len) || *iargc < 0) {
    *ierror = kavmor::pxf_einval();
    return;
  }
  if (!lengths_ok(lenargv, *iargc, argv_len)) {
    *ierror = -1;
    return;
  }
  if (!lengths_ok(lenenv, *ienvc, env_len)) {
    *ierror = kavmor::pxf_einval();
    return;
  }
  PxfName program;
  if (const int e = program.take(path, *lenpath, path_len)) {
    *ierror = e;
    return;
  }
  StringVector args, envs;
  int e = args.build(argv, lenargv, *iargc, argv_len);
  if (e == 0) e = envs.build(env, lenenv, *ienvc, env_len);
  if (e != 0) {
    *ierror = e;
    return;
  }
  for_flush_all();
  execve(program.get(), args.get(), envs.get());
  *ierror = errno;
}
