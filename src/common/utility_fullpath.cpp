// Path resolution: the system's realpath when the whole name exists,
// otherwise the longest prefix that resolves plus the rest as written,
// with "." and ".." components removed from the text.
#include "common/utility_fullpath.h"

#include <limits.h>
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

// realpath of the first n characters of path.
bool resolve_prefix(const char *path, size_t n, char *out) {
  if (n >= PATH_MAX) return false;  // no name that long resolves
  char prefix[PATH_MAX];
  memcpy(prefix, path, n);
  prefix[n] = '\0';
  return realpath(prefix, out) != nullptr;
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
  if (realpath(path, out) != nullptr) {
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

  // Resolve ever longer prefixes, ending at each "/", while they exist.
  char last_good[PATH_MAX + 1] = "";
  const char *prev = nullptr;
  const char *rest = nullptr;
  int count = 0;
  bool failed = !resolve_prefix(path, static_cast<size_t>(s - path), out);
  while (!failed) {
    strcpy(last_good, out);
    const bool at_root = strlen(last_good) < 2;
    if (s[1] == '\0') {
      rest = at_root ? s + 1 : s;
      ++count;
      break;
    }
    prev = s;
    s = strchr(s + 1, '/');
    if (s == nullptr) {
      rest = at_root ? prev + 1 : prev;
      ++count;
      break;
    }
    ++count;
    failed = !resolve_prefix(path, static_cast<size_t>(s - path), out);
  }

  size_t len = 0;
  if (count == 0) {
    if (absolute) {
      out[0] = '\0';
      append(out, len, path);
    } else if (!join_cwd(path, out)) {
      return false;
    }
  } else {
    if (failed && absolute) {
      // The written prefix, not the resolved one, leads an absolute name.
      out[0] = '\0';
      append(out, len, path, static_cast<size_t>(s - path));
      rest = s;
    } else if (failed) {
      strcpy(out, last_good);
      rest = strlen(last_good) < 2 ? prev + 1 : prev;
    }
    len = strlen(out);
    append(out, len, rest);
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
