// SPDX-License-Identifier: MIT
// The descriptors behind gfortran units, for two things the bridge
// (units.f90) cannot ask gfortran:
// - which NEWUNIT units are connected: every open descriptor is handed to the
//   bridge, which asks gfortran for the unit connected to its file.  gfortran
//   numbers NEWUNIT units downwards, reuses freed numbers and keeps internal
//   units among them, so walking the numbers could neither tell where they
//   end nor which of them are files;
// - whether a unit has a position: on a pipe or a terminal FTELL, FGETC and
//   FSEEK throw away what a formatted READ has read ahead, so they must not
//   be called there at all.  The answer for a unit with a position is kept,
//   so that the character and seek routines stay at their cost.
#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <unistd.h>

extern "C" {
__attribute__((visibility("hidden"))) void kv_gf_flush_descriptor(const char *path, int32_t pathlen);
__attribute__((visibility("hidden"))) int32_t kv_unit_fd(int32_t unit);
}

namespace {

// Units known to have a position, by number, direct-mapped: a slot holds
// the unit's number plus 2**32, so that 0, the empty slot, is no unit's.
// The bridge reads the slots itself on its fast path: units.f90 declares
// them as a common symbol, which takes this definition (aligned at least as
// gfortran aligns its commons).  An entry is dropped when FTELL fails on its
// unit (closed, or connected again to a file without a position).  Nothing
// tells a unit connected again apart on the fast path short of a system
// call, so a unit number that moves from a file to a pipe may lose, once,
// what its first READ there read ahead of the next character routine.  The
// compiler's atomic built-ins write the slots; they leave no inline
// function behind for the static archive's joined object.
constexpr unsigned kSlots = 256;
constexpr int64_t kKeyBias = int64_t{1} << 32;

int64_t key(int32_t unit) { return unit + kKeyBias; }

}  // namespace

extern "C" {
__attribute__((visibility("hidden"), aligned(64))) int64_t kv_gf_positioned_units[kSlots];
}

namespace {

int64_t *slot_of(int32_t unit) {
  return &kv_gf_positioned_units[static_cast<uint32_t>(unit) % kSlots];
}

void flush_descriptor(int fd) {
  char path[32];
  const int n = snprintf(path, sizeof path, "/proc/self/fd/%d", fd);
  if (n > 0 && n < static_cast<int>(sizeof path)) kv_gf_flush_descriptor(path, n);
}

// Without a descriptor to spare for the listing, every number up to the
// limit is tried instead (bounded, since the limit may be huge).
void each_descriptor_by_number() {
  struct rlimit rl;
  long top = 1024;
  if (getrlimit(RLIMIT_NOFILE, &rl) == 0 && rl.rlim_cur != RLIM_INFINITY)
    top = static_cast<long>(rl.rlim_cur);
  if (top > 65536) top = 65536;
  for (int fd = 0; fd < top; ++fd)
    if (fcntl(fd, F_GETFD) != -1) flush_descriptor(fd);
}

}  // namespace

extern "C" __attribute__((visibility("hidden"))) void kv_gf_flush_newunits(void) {
  const int saved = errno;
  DIR *dir = opendir("/proc/self/fd");
  if (dir == nullptr) {
    each_descriptor_by_number();
    errno = saved;
    return;
  }
  const int listing = dirfd(dir);
  while (const struct dirent *e = readdir(dir)) {
    char *end = nullptr;
    const long fd = strtol(e->d_name, &end, 10);
    if (end == e->d_name || *end != '\0' || fd == listing) continue;
    flush_descriptor(static_cast<int>(fd));
  }
  closedir(dir);
  errno = saved;
}

// The slow path of the bridge's test: asks the unit's descriptor.
extern "C" __attribute__((visibility("hidden"))) int32_t kv_gf_positioned(int32_t unit) {
  int64_t *slot = slot_of(unit);
  if (__atomic_load_n(slot, __ATOMIC_RELAXED) == key(unit)) return 1;
  const int saved = errno;
  const int32_t fd = kv_unit_fd(unit);
  const bool has = fd >= 0 && lseek(fd, 0, SEEK_CUR) >= 0;
  errno = saved;
  if (has) __atomic_store_n(slot, key(unit), __ATOMIC_RELAXED);
  return has ? 1 : 0;
}

extern "C" __attribute__((visibility("hidden"))) void kv_gf_forget(int32_t unit) {
  int64_t expect = key(unit);
  __atomic_compare_exchange_n(slot_of(unit), &expect, int64_t{0}, false, __ATOMIC_RELAXED,
                              __ATOMIC_RELAXED);
}
