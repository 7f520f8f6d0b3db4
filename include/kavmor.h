/* kavmor: Fortran portability library, C view of every exported routine.
 *
 * Fortran calling convention: every ordinary argument is passed by
 * reference; each CHARACTER argument adds a hidden length (fchar_len, by
 * value) after all ordinary arguments, in the order of the CHARACTER
 * arguments; a CHARACTER function receives its result's address and length
 * first.  An omitted OPTIONAL argument is a null pointer. */
#ifndef KAVMOR_H
#define KAVMOR_H

#include <stdint.h>
#include <stddef.h>

typedef int16_t fint2;
typedef int32_t fint4;
typedef int64_t fint8;
typedef float freal4;
typedef double freal8;
typedef int32_t flogical;
typedef int64_t fchar_len;

#ifdef __cplusplus
extern "C" {
#endif

/* ---- call frame: CHARACTER conversion, error state, diagnostics ---- */
char *allocCstr(const char *chars, fchar_len length);
void deallocCstr(char *string);
fchar_len CstrToFstr(char *dest, const char *src, fchar_len dest_length, fchar_len src_length);

extern int32_t portlib_local_errno;
fint4 ierrno_(void);
fint4 getlasterror_(void);
fint4 getlasterrorqq_(void);

extern const char *err_array[10];
void _zelqo_lib_err(int32_t code) __attribute__((noreturn));
int32_t _zelqo_lib_warn(int32_t code);

extern char for__portlib_version_string[];
fint4 for_kavmor_version_(char *text, fchar_len text_len);
fint4 for_tusnel_version_(char *text, fchar_len text_len);
int32_t for_getsystemerror_dummy(int32_t n);

#ifdef __cplusplus
}
#endif

#include "kavmor/files.h"
#include "kavmor/time.h"
#include "kavmor/process.h"
#include "kavmor/signals.h"
#include "kavmor/numeric.h"
#include "kavmor/posix_core.h"
#include "kavmor/posix_files.h"
#include "kavmor/posix_system.h"

#endif
