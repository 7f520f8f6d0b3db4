// SPDX-License-Identifier: MIT
// Conventions every PXF operation shares: the IERROR of a system call and
// the PXF path convention (a CHARACTER name with an explicit INTEGER(4)
// length ILEN, 0 meaning the hidden length less trailing white space).
#pragma once

#include <errno.h>
#include <stdlib.h>

#include "common/fortran.h"

namespace kavmor {

// IERROR of a system call that reports failure with -1.
inline fint4 pxf_status(long rc) { return rc == -1 ? errno : 0; }

// The hidden length as the convention counts it: a 32-bit signed count (the
// low 32 bits of the 64-bit length), 0 when that is negative.
KAVMOR_HIDDEN fchar_len pxf_hidden_count(fchar_len hidden_len);

// Number of characters the convention takes from a CHARACTER argument, or -1
// when ILEN is negative or longer than the argument (the caller refuses it).
KAVMOR_HIDDEN fchar_len pxf_name_length(const char *chars, fint4 ilen, fchar_len hidden_len);

// Heap copy of the first n characters with a NUL after them; a NUL among
// them ends the name early.  Null when out of memory (errno from malloc).
KAVMOR_HIDDEN char *pxf_copy_name(const char *chars, fchar_len n);

// IERROR for a failed allocation: the allocator's errno, never 0.
KAVMOR_HIDDEN int pxf_alloc_error();

// Refuses an out-of-range argument: errno and the returned IERROR are EINVAL.
KAVMOR_HIDDEN int pxf_einval();

// One name converted by the convention, released when the holder goes.
class PxfName {
 public:
  PxfName() = default;
  ~PxfName() { free(p_); }
  PxfName(const PxfName &) = delete;
  PxfName &operator=(const PxfName &) = delete;

  // 0, or the IERROR to report: EINVAL (errno set) for a bad ILEN, the
  // allocator's errno when out of memory.
  int take(const char *chars, fint4 ilen, fchar_len hidden_len);
  // For the routines that take no ILEN: the argument less its trailing
  // blanks (code 32 only), or the argument up to its first blank.
  int take_trimmed(const char *chars, fchar_len hidden_len);
  int take_first_word(const char *chars, fchar_len hidden_len);
  const char *get() const { return p_; }

 private:
  int adopt(const char *chars, fchar_len n);
  char *p_ = nullptr;
};

}  // namespace kavmor
