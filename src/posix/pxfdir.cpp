// SPDX-License-Identifier: MIT
// PXF directory streams: opendir, readdir into "dirent" records, rewind, close.
#include <dirent.h>
#include <errno.h>

#include "common/fortran.h"
#include "posix/pxf_internal.h"
#include "posix/pxfpath.h"

namespace pxf = kavmor::pxf;

namespace {

constexpr fint4 kEndOfDirectory = 128;

// The stream a handle names; null (errno EINVAL) for anything else,
// records included.
DIR *stream_of(fint4 handle) {
  DIR *d = static_cast<DIR *>(pxf::entry_of(handle, pxf::Entry::kDirStream));
  if (d == nullptr) errno = EINVAL;
  return d;
}

}  // namespace

// A stream that cannot get a handle is closed again, so nothing is left open.
KAVMOR_EXPORT void pxfopendir_(const char *dirname, const fint4 *ilen, fint4 *jdir, fint4 *ierror,
                               fchar_len dirname_len) {
  kavmor::PxfName name;
  if ((*ierror = name.take(dirname, *ilen, dirname_len)) != 0) return;
  DIR *d = opendir(name.get());
  if (d == nullptr) {
    *ierror = errno;
    return;
  }
  *jdir = pxf::issue_handle(d, pxf::Entry::kDirStream);
  if (*jdir == 0) {
    closedir(d);
    errno = EINVAL;
    *ierror = pxf::ENOHANDLE;
  }
}

KAVMOR_EXPORT void pxfreaddir_(const fint4 *jdir, const fint4 *jdirent, fint4 *ierror) {
  DIR *d = stream_of(*jdir);
  if (d == nullptr) {
    *ierror = pxf::ENOHANDLE;
    return;
  }
  pxf::DirentRecord *rec = nullptr;
  if ((*ierror = pxf::resolve(*jdirent, &rec)) != 0) return;
  // readdir leaves errno alone at the end of the stream.
  errno = 0;
  const struct dirent *entry = readdir(d);
  if (entry == nullptr) {
    *ierror = errno != 0 ? errno : kEndOfDirectory;
    return;
  }
  pxf::store_fixed(rec->d_name, pxf::kDirentName, entry->d_name);
}

KAVMOR_EXPORT void pxfrewinddir_(const fint4 *jdir, fint4 *ierror) {
  DIR *d = stream_of(*jdir);
  if (d == nullptr) {
    *ierror = pxf::ENOHANDLE;
    return;
  }
  rewinddir(d);
  *ierror = 0;
}

// The caller's variable is always zeroed; the slot is freed only when it
// held a stream, so a record's handle passed here by mistake stays valid.
KAVMOR_EXPORT void pxfclosedir_(fint4 *jdir, fint4 *ierror) {
  *ierror = 0;
  // The slot is emptied before the stream is closed, so a stream closed from
  // two threads at once is closed once; the other finds no stream.
  bool taken = false;
  DIR *d = static_cast<DIR *>(pxf::take_entry(*jdir, pxf::Entry::kDirStream, nullptr, &taken));
  if (!taken) {
    errno = EINVAL;
    *ierror = pxf::ENOHANDLE;
  } else if (closedir(d) == -1) {
    *ierror = errno;
  }
  *jdir = 0;
}
