// SPDX-License-Identifier: MIT
// qsort_ and its INTEGER(4) variants: the C library's qsort_r with a Fortran
// INTEGER(2) comparison function.
#include <stdlib.h>

#include "common/fortran.h"

namespace {

// Only the function's 16-bit result counts; the call through an INTEGER(2)
// function type takes exactly those bits and widens them with their sign.
int compare_adapter(const void *a, const void *b, void *compare) {
  return reinterpret_cast<kavmor_compare_fn>(compare)(a, b);
}

// A count or size below 1 leaves the array alone (qsort_r would take a
// negative one as an enormous unsigned value).
void sort_with(void *array, int64_t count, int64_t size, kavmor_compare_fn compare) {
  if (count < 1 || size < 1 || compare == nullptr) return;
  qsort_r(array, static_cast<size_t>(count), static_cast<size_t>(size), compare_adapter,
          reinterpret_cast<void *>(compare));
}

}  // namespace

KAVMOR_EXPORT int my_wrapper(const void *a, const void *b, void *compare) {
  return compare_adapter(a, b, compare);
}

KAVMOR_EXPORT void qsort_(void *array, const fint8 *count, const fint8 *size,
                          kavmor_compare_fn compare) {
  sort_with(array, *count, *size, compare);
}

KAVMOR_EXPORT void qsort_ii_(void *array, const fint4 *count, const fint4 *size,
                             kavmor_compare_fn compare) {
  sort_with(array, *count, *size, compare);
}

KAVMOR_EXPORT void qsort_il_(void *array, const fint4 *count, const fint8 *size,
                             kavmor_compare_fn compare) {
  sort_with(array, *count, *size, compare);
}
