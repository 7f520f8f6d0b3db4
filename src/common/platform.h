// SPDX-License-Identifier: MIT
// What the library calls but does not define: the Fortran run-time library
// interface and the floating-point and random-number primitives.  The
// stand-in platform layer (runtime/) implements exactly these.
#pragma once

#include <signal.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

// Error status: every recording call is (0, error number, 0, 0, 0).
void for_errsns_load(int32_t io_err, int32_t sys_err, int32_t stat, int32_t unit, int32_t cond);
// Fortran-callable query of the recorded status; each argument optional.  Clears it.
void errsns_(int32_t *io_err, int32_t *sys_err, int32_t *stat, int32_t *unit, int32_t *cond);

void for_exit(const int32_t *status) __attribute__((noreturn));
void for_abort(const char *message, int32_t length) __attribute__((noreturn));
void for_getarg(const int32_t *number, char *dest, int32_t *length, int64_t dest_length);
int32_t for_nargs(void);
int32_t for_fdopen(int32_t fd, int32_t unit, const char *access, int64_t access_length);
void for__signal_handler(int sig, siginfo_t *info, void *context);
int32_t for__intermediate_establish(void *handler, void *context, void *prev_handler,
                                    void *prev_context);
double for__process_start_time(void);
double for_since_epoch_t(const double *base);
int32_t for_tusnel_version(char *text, int64_t text_length);
int32_t commitqq_(const int32_t *unit);
void flushqq_(const int32_t *unit);
// Writes out what every Fortran unit and the C library's output streams hold,
// in that order.  Called before a command or another process image can
// write to the same files, so output keeps its order and is never lost with
// an exec nor doubled by a fork.
void for_flush_all(void);

// Units: unit numbers, offsets and origins are passed as 64-bit values.
// gethandle: *length is the capacity on entry (255 or 0) and the name's full
// length on return.  A null name asks for the descriptor only (*length 0
// then): no name is looked up.  Result: descriptor, or -1.
int32_t __zeduraruz_d_gethandle(int64_t unit, char *name, int64_t *length);
// Next byte 0..255, -2 at end of file, minus an error number on error (EBADF
// for a unit that is not connected or not open for reading).
int64_t __zeduraruz_d_readchar(int64_t unit);
// 0, or minus an error number (EBADF for a unit that is not connected or not
// open for writing, refused before the unit moves).
int64_t __zeduraruz_d_writechar(int64_t unit, int64_t ch);
int64_t __zeduraruz_d_fseek(int64_t unit, int64_t offset, int64_t origin);
int64_t __zeduraruz_d_fseek_i8(int64_t unit, int64_t offset, int64_t origin);
// Byte position, or the negated error number.
int64_t __zeduraruz_d_curpos(int64_t unit);
int64_t __zeduraruz_d_curpos_i8(int64_t unit);
int32_t __zeduraruz_set_posix_io_flag(int32_t *new_flag, int32_t *old_flag, int32_t *ierror);

// Floating-point control and status words of the calling thread, in the
// portable layout (runtime/arch/fpu_word.h).
unsigned int _control87(unsigned int new_word, unsigned int mask);
unsigned int _controlfp(unsigned int new_word, unsigned int mask);
unsigned int _status87(void);
unsigned int _statusfp(void);
unsigned int _clear87(void);
unsigned int _clearfp(void);

// The shared pseudo-random generator.
void __FFsetseed(int32_t seed);
void __FFresetseed(void);
void __FFgetseed(int32_t *seed);
int32_t __FFirand(void);
float __FFfrand(void);
double __FFdrand(void);

#ifdef __cplusplus
}
#endif
