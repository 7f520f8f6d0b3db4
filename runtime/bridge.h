// SPDX-License-Identifier: MIT
// The Fortran bridge: the few unit, argument and exit primitives that the
// run-time layer (units.cpp, runtime.cpp) needs from the Fortran run-time it
// serves.  Each flavour implements exactly these, in its own folder
// (gfortran/units.f90 ...), as bind(C) procedures compiled by its compiler.
//
// Conventions for every primitive:
// - unit is a unit number that fits a default INTEGER (the C side has
//   already refused larger ones); a unit that is not connected is a
//   failure, never an error stop;
// - failure is reported by value only (-1 unless stated); why it failed is
//   found out afterwards, by the C side, through kv_unit_access and the
//   system (errno of the failed call is left as the run-time set it);
// - nothing is printed.
// They are private to libkavmor_rt: declared hidden here, so the layer calls
// them directly and does not export them.
#pragma once

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif
#pragma GCC visibility push(hidden)

// Descriptor of the unit's file, or -1 when the unit is not connected.
int32_t kv_unit_fd(int32_t unit);
// The unit's file name, trimmed: its first cap characters go to name (a NUL
// follows when there is room).  Result: the name's full length, 0 if the
// run-time knows no name.
int64_t kv_unit_name(int32_t unit, char *name, int64_t cap);

// What the unit may do: kUnitConnected, plus kUnitRead / kUnitWrite by the
// ACTION it was connected with.  0 for a unit that is not connected.
enum { kUnitConnected = 1, kUnitRead = 2, kUnitWrite = 4 };
int32_t kv_unit_access(int32_t unit);

// Byte position of the unit (0 at the start of the file), -1 on failure.
// It also brings the unit's byte position in line with what formatted
// READ has consumed: a run-time that reads ahead for formatted input gives
// the unread bytes back here, so the character and seek primitives below
// start exactly where Fortran I/O left off.  The C side calls it before
// each of them; a run-time without read-ahead just reports the position.
int64_t kv_unit_tell(int32_t unit);
// Next byte 0..255; -1 at end of file or on failure (not told apart here).
int32_t kv_unit_getc(int32_t unit);
// As kv_unit_getc, for a unit whose kv_unit_tell just failed (a pipe, a
// terminal): kv_unit_tell could not bring the unit in line there, so this
// reads where Fortran I/O left off by other means.  Optional: a flavour
// without it gets kv_unit_getc (units.cpp).
int32_t kv_unit_getc_unpositioned(int32_t unit);
// Writes one byte; 0, or -1 on failure.  Callers have checked kUnitWrite
// (unless the bridge checks for itself, below).
int32_t kv_unit_putc(int32_t unit, int32_t byte);
// origin 0 start, 1 current position, 2 end; 0, or -1 on failure.
int32_t kv_unit_seek(int32_t unit, int64_t offset, int32_t origin);
// 1 when kv_unit_getc, kv_unit_putc and kv_unit_seek start where Fortran
// I/O left off and refuse a unit that cannot take them (errno EBADF) by
// themselves, so the C side asks neither kv_unit_tell nor kv_unit_access
// first.  A bridge that does not define it counts as 0.
extern const int32_t kv_bridge_self_checked;
// Hands the unit's buffered output to the system; failures are ignored.
void kv_unit_flush(int32_t unit);
// As kv_unit_flush, but 0 on success and -1 when the unit is not connected
// or its output could not be written.
int32_t kv_unit_commit(int32_t unit);
// Hands the buffered output of every connected unit to the system.
void kv_flush_all(void);
// Connects unit to the file at path (pathlen bytes, no NUL needed),
// formatted sequential; action 0 read, 1 write, 2 both; position 0 as is,
// 1 at the end.  Result: 0, or the run-time's non-zero status.
int32_t kv_unit_open(int32_t unit, const char *path, int32_t pathlen, int32_t action,
                     int32_t position);

// Command-line word n (0 the command) into dest, blank-padded to dest_length;
// *length is its full length, or -1 when there is no word n.  The layer asks
// for each word once and keeps them (runtime.cpp).
void kv_getarg(int32_t n, char *dest, int64_t dest_length, int32_t *length);
// Number of command-line words, the command included.
int32_t kv_nargs(void);
// Ends the program as the Fortran run-time does: units flushed and closed.
void kv_exit(int32_t status) __attribute__((noreturn));

#pragma GCC visibility pop
#ifdef __cplusplus
}
#endif
