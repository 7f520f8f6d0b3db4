// SPDX-License-Identifier: MIT
// Path resolution: the system's realpath when the whole name exists,
// otherwise the longest prefix that resolves plus the rest as written,
// with "." and ".." components removed from the text.
#include "common/utility_fullpath.h"

#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

namespace {

using kavmor::kResolvedMax;

// Appends up to n characters of text, keeping out within kResolvedMax characters.
void append(char *out, size_t &len, const char *text, size_t n) {
  const size_t room = kResolvedMax - len;
  if (n > room) n = room;
  memcpy(out + len, text, n);
  len += n;
  out[len] = '\0';
}

void append(char *out, size_t &len, const char *text) { append(out, len, text, strlen(text)); }

// out = working directory + "/" + path (one "/" only after the root).
// False when the working directory's name is longer than kResolvedMax
// characters (or gone): the name cannot be made absolute then.
bool join_cwd(const char *path, char *out) {
  char cwd[kResolvedMax];
  size_t len = 0;
  out[0] = '\0';
  if (getcwd(cwd, sizeof cwd) == nullptr) return false;
  append(out, len, cwd);
  if (len != 1) append(out, len, "/", 1);
  append(out, len, path);
  return true;
}

// realpath's answer through the kernel's own walk of the name: a descriptor
// that grants no access (O_PATH: a device or FIFO is not opened), the name
// the kernel keeps for it, close.  Three system calls, where realpath asks
// for every component in turn.  1: resolved into out (PATH_MAX bytes); 0:
// the name does not resolve (a component is missing or not a directory, as
// realpath finds too); -1: no sure answer here (no /proc, no descriptor
// left, a name the kernel marks as unreachable or deleted, one too long),
// so realpath decides.
int kernel_resolve(const char *path, char *out) {
  const int fd = open(path, O_PATH | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT || errno == ENOTDIR ? 0 : -1;
  char link[32] = "/proc/self/fd/";
  char digits[12];
  size_t nd = 0;
  for (unsigned v = static_cast<unsigned>(fd); nd == 0 || v != 0; v /= 10)
    digits[nd++] = static_cast<char>('0' + v % 10);
  size_t k = strlen(link);
  while (nd > 0) link[k++] = digits[--nd];
  link[k] = '\0';
  const ssize_t n = readlink(link, out, PATH_MAX);
  const int saved = errno;
  close(fd);
  errno = saved;
  if (n <= 0 || n >= PATH_MAX || out[0] != '/') return -1;
  out[n] = '\0';
  static const char kDeleted[] = " (deleted)";
  constexpr size_t kDeletedLen = sizeof kDeleted - 1;
  if (static_cast<size_t>(n) >= kDeletedLen && memcmp(out + n - kDeletedLen, kDeleted, kDeletedLen) == 0)
    return -1;
  return 1;
}

// realpath(path, out), mostly without its walk.
bool system_resolve(const char *path, char *out) {
  const int r = kernel_resolve(path, out);
  if (r >= 0) return r == 1;
  return realpath(path, out) != nullptr;
}

// realpath of the first n characters of path.
bool resolve_prefix(const char *path, size_t n, char *out) {
  if (n >= PATH_MAX) return false;  // no name that long resolves
  char prefix[PATH_MAX];
  memcpy(prefix, path, n);
  prefix[n] = '\0';
  return system_resolve(prefix, out);
}

// Index of the last "/" before position end, or -1.
long last_slash_before(const char *s, size_t end) {
  for (size_t i = end; i > 0; --i)
    if (s[i - 1] == '/') return static_cast<long>(i - 1);
  return -1;
}

// Index of the "/" that begins the component a ".." at position i takes
// away: repeated slashes before it are one separator ("/g//.." is "/"),
// and a run of slashes from the start is the root (0).
long component_before(const char *s, size_t i) {
  size_t k = i;
  while (k > 0 && s[k - 1] == '/') --k;
  return k == 0 ? 0 : last_slash_before(s, k);
}

// Removes "." and ".." components in place, scanning from the left.  ".."
// at the root stays at the root, as the system treats it.
void remove_dot_components(char *out) {
  size_t len = strlen(out);
  size_t from = 0;
  while (char *d = strstr(out + from, "/.")) {
    const size_t i = static_cast<size_t>(d - out);
    if (d[2] == '/') {  // "/./"
      memmove(d + 1, d + 3, len - (i + 3) + 1);
      len -= 2;
      from = i;
    } else if (d[2] == '\0') {  // "/." at the end
      out[i] = '\0';
      len = i;
      break;
    } else if (d[2] == '.' && d[3] == '/') {  // "/../"
      const long j = i > 0 ? component_before(out, i) : -1;
      if (j >= 0) {
        // "/component/../" becomes "/".
        memmove(out + j + 1, d + 4, len - (i + 4) + 1);
        len -= i + 3 - static_cast<size_t>(j);
        from = static_cast<size_t>(j);
      } else if (i == 0) {
        memmove(out, out + 3, len - 3 + 1);  // "/../x" is "/x"
        len -= 3;
      } else {
        memmove(out, d + 4, len - (i + 4) + 1);  // "a/../x" is "x"
        len -= i + 4;
        from = 0;
      }
    } else if (d[2] == '.' && d[3] == '\0') {  // "/.." at the end
      out[i] = '\0';
      const long j = i > 0 ? component_before(out, i) : -1;
      if (j > 0) {
        out[j] = '\0';
      } else if (j == 0) {
        out[1] = '\0';  // "/a/.." is "/"
      } else if (i > 0) {
        strcpy(out, ".");
      }
      len = strlen(out);
      break;
    } else {  // "/.x" or "/..x": an ordinary name
      from = i + 2;
    }
  }
  if (len == 0) strcpy(out, "/");
}

// The name the rules make; false when it cannot be made absolute.
bool resolve(const char *path, char *out) {
  if (system_resolve(path, out)) {
    const size_t len = strlen(out);
    const size_t plen = strlen(path);
    if (plen > 0 && path[plen - 1] == '/' && len >= 2 && len <= kResolvedMax - 1) {
      out[len] = '/';
      out[len + 1] = '\0';
    }
    return true;
  }

  if (strchr(path, '/') == nullptr) {  // a bare relative name
    if (!join_cwd(path, out)) return false;
    remove_dot_components(out);
    return true;
  }
  const bool absolute = path[0] == '/';
  // The first "/" that is not the leading one.
  const char *s = strchr(path + 1, '/');
  if (absolute && s == nullptr) {  // a single absolute component, as written
    size_t len = 0;
    out[0] = '\0';
    append(out, len, path);
    return true;
  }

  // The prefixes end at each "/" after the first character.  The rules take
  // the longest run of them that resolves from the shortest on; a prefix
  // resolves only if every shorter one does (the walk of the longer passes
  // through it as a directory), so the run is found from its long end: for
  // most missing names the first prefix tried, the whole directory part,
  // already resolves.
  // A prefix of PATH_MAX characters or more never resolves, so only the
  // slashes before that are kept; past them the run cannot be complete.
  uint16_t slashes[PATH_MAX];  // their positions
  size_t m = 0;
  const char *t = s;
  for (; t != nullptr && t - path < PATH_MAX; t = strchr(t + 1, '/'))
    slashes[m++] = static_cast<uint16_t>(t - path);
  const bool all_kept = t == nullptr;

  size_t good = 0;  // how many prefixes resolve; out holds the longest's name
  if (all_kept && resolve_prefix(path, slashes[m - 1], out)) {
    good = m;
  } else if (!absolute) {  // an absolute name is kept as written whatever the run
    for (size_t i = all_kept ? m - 1 : m; i > 0; --i)
      if (resolve_prefix(path, slashes[i - 1], out)) {
        good = i;
        break;
      }
  }
  const size_t total = all_kept ? m : m + 1;  // m + 1 stands for "more than kept"

  size_t len = 0;
  if (good == 0 || (good < total && absolute)) {
    if (absolute) {
      out[0] = '\0';
      append(out, len, path);
    } else if (!join_cwd(path, out)) {
      return false;
    }
  } else {
    // The resolved run and the rest as written from the "/" that ends it
    // (after it, when the run resolved to the root).
    len = strlen(out);
    const char *rest = path + slashes[good - 1];
    append(out, len, len < 2 ? rest + 1 : rest);
  }
  remove_dot_components(out);
  return true;
}

}  // namespace

namespace kavmor {

bool resolve_unix_path(const char *path, char *out) {
  if (out == nullptr) return false;
  if (path == nullptr) path = "";
  if (resolve(path, out) && out[0] == '/') return true;
  out[0] = '\0';
  return false;
}

}  // namespace kavmor

// A name that cannot be made absolute within the buffer leaves it empty.
KAVMOR_EXPORT void __kavmor_resolve_unix_path(const char *path, char *out) {
  kavmor::resolve_unix_path(path, out);
}
