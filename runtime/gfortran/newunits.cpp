// The descriptor side of flushing gfortran's NEWUNIT units: every open
// descriptor is handed to the bridge (units.f90), which asks gfortran for the
// unit connected to its file.  gfortran numbers NEWUNIT units downwards,
// reuses freed numbers and keeps internal units among them, so walking the
// numbers could neither tell where they end nor which of them are files.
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
}

namespace {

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
