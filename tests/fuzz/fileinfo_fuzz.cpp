// SPDX-License-Identifier: MIT
// getfileinfoqq_ and getfileinfoqqi8_ listings of a fixed directory tree:
// every matching entry once, in the directory's own order, each record
// filled from the entry's status, and the handle's end state as the rules
// say (-2 normal, -3 error).
#include <dirent.h>
#include <sys/stat.h>

#include <vector>

#include "fuzz_support.h"
#include "wildcard_model.h"

namespace {

void make_file(const char *name, mode_t mode) {
  FILE *f = fopen(name, "w");
  if (f == nullptr || fputs(name, f) < 0 || fclose(f) != 0 || chmod(name, mode) != 0) abort();
}

// The tree: names that the classic patterns tell apart, a read-only and a
// hidden file, a directory, a FIFO, a link and a dangling link.
void make_tree() {
  for (const char *n : {"a.f90", ".f90", "a.F90", "abc", "ac", "a", "a*b", "q?"})
    make_file(n, 0644);
  make_file("ro", 0444);
  make_file(".hidden", 0400);
  if (mkdir("d.dir", 0755) != 0) abort();
  make_file("d.dir/x.f90", 0644);
  make_file("d.dir/y", 0600);
  if (mkfifo("fifo", 0600) != 0 || symlink("a.f90", "link") != 0 ||
      symlink("nosuch", "dangling") != 0)
    abort();
}

struct Entry {
  std::string name;
  bool stat_ok;
  struct stat st;
};

// The entries of dir in readdir order, with the status the listing must report.
std::vector<Entry> entries_of(const std::string &dir) {
  std::vector<Entry> out;
  DIR *d = opendir(dir.c_str());
  if (d == nullptr) return out;
  while (const struct dirent *e = readdir(d)) {
    Entry x;
    x.name = e->d_name;
    x.stat_ok = stat((dir + "/" + x.name).c_str(), &x.st) == 0;
    out.push_back(x);
  }
  closedir(d);
  return out;
}

int attributes_of(const Entry &e) {
  int a = S_ISDIR(e.st.st_mode)                                                        ? 16
          : (S_ISCHR(e.st.st_mode) || S_ISBLK(e.st.st_mode) || S_ISFIFO(e.st.st_mode)) ? 4
          : (e.st.st_mode & 0200)                                                      ? 0
                                                                                       : 1;
  return e.name[0] == '.' ? a + 2 : a;
}

template <class T>
T read_at(const unsigned char *record, size_t offset) {
  T v;
  memcpy(&v, record + offset, sizeof v);
  return v;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  kvfuzz::enter_sandbox();
  static const bool made = (make_tree(), true);
  (void)made;

  FuzzedDataProvider in(data, size);
  const bool wide = in.ConsumeBool();
  // Where to list: the tree, its subdirectory, the working directory (no
  // "/"), the root directory ("/" first) or a missing directory.
  const int where = in.ConsumeIntegralInRange<int>(0, 4);
  const bool overlong = in.ConsumeIntegralInRange<int>(0, 63) == 0;
  const size_t blanks = in.ConsumeIntegralInRange<size_t>(0, 3);
  std::string wildcard = in.ConsumeRandomLengthString(40);
  // "/" would move the directory part; a NUL has no place in a name.
  for (char &c : wildcard)
    if (c == '/' || c == '\0') c = '*';

  const std::string &root = kvfuzz::enter_sandbox();
  static const char *const kDirs[] = {nullptr, "d.dir", nullptr, "", "nosuch"};
  std::string dir = where == 0 ? root : where == 2 ? "." : kDirs[where];
  std::string pattern = (where == 2 ? "" : dir + "/") + wildcard;
  if (overlong) pattern = root + "/" + std::string(4351, '?');
  pattern += std::string(blanks, ' ');
  // The pattern less its trailing blanks is what is matched.
  while (!wildcard.empty() && wildcard.back() == ' ') wildcard.pop_back();

  // An empty directory part ("/" first) is the root directory.
  const std::vector<Entry> all = entries_of(dir.empty() ? "/" : dir);
  kvfuzz::Chars arg(pattern);
  unsigned char record[279];

  // A handle that names no listing of this library is never read as a
  // stream: the call finds nothing; the end states stay as they are and any
  // other value ends as an error, so a caller's loop stops.
  fint8 handle = in.ConsumeIntegral<fint8>();
  if (handle != -1) {
    const fint8 stale = handle;
    const fint8 after = stale == -2 || stale == -3 ? stale : -3;
    KV_RULE(getfileinfoqq_(arg.data(), record, &handle, arg.len()) == 0 && handle == after,
            "handle %lld read as a listing", static_cast<long long>(stale));
  }
  handle = -1;
  size_t next = 0;  // index into all of the next candidate
  for (int call = 0;; ++call) {
    KV_RULE(call <= 64, "listing does not end");
    memset(record, 0xA5, sizeof record);
    kvfuzz::clear_error_state();
    const fint4 n = wide ? getfileinfoqqi8_(arg.data(), record, &handle, arg.len())
                         : getfileinfoqq_(arg.data(), record, &handle, arg.len());
    const int err = errno, recorded = kvfuzz::take_recorded();
    // The entry the rules give next, if any.
    while (!overlong && next < all.size() && !kvfuzz::wildcard_model(wildcard, all[next].name))
      ++next;
    const bool no_dir = overlong || where == 4;
    if (no_dir || next == all.size() || !all[next].stat_ok) {
      const fint8 end = (no_dir || next < all.size()) ? -3 : -2;
      KV_RULE(n == 0 && handle == end, "%s: call %d gave %d, handle %lld, want the end %lld",
              kvfuzz::shown(pattern).c_str(), call, n, static_cast<long long>(handle),
              static_cast<long long>(end));
      KV_RULE(err == ENOENT && recorded == ENOENT, "end of listing: errno %d recorded %d", err,
              recorded);
      // An ended listing's handle is never read as a stream.
      KV_RULE(getfileinfoqq_(arg.data(), record, &handle, arg.len()) == 0, "call after the end");
      return 0;
    }
    const Entry &e = all[next++];
    KV_RULE(n == static_cast<fint4>(e.name.size()), "%s: call %d gave %d for %s",
            kvfuzz::shown(pattern).c_str(), call, n, e.name.c_str());
    KV_RULE(handle != -1 && handle != -2 && handle != -3, "handle %lld after a match",
            static_cast<long long>(handle));
    const size_t at_attr = wide ? 20 : 16, at_name = wide ? 24 : 20;
    std::string field(reinterpret_cast<char *>(record + at_name), 255);
    std::string want_field = e.name + std::string(255 - e.name.size(), ' ');
    KV_RULE(field == want_field, "name field %s for %s", kvfuzz::shown(field).c_str(),
            e.name.c_str());
    // The status is the entry's as it was just before the call or is now:
    // ".." of the tree is the shared temporary directory, which others change.
    struct stat now;
    if (stat((dir + "/" + e.name).c_str(), &now) != 0) now = e.st;
    auto same = [&](const struct stat &st) {
      const bool size_ok = wide
                               ? read_at<int64_t>(record, 12) == st.st_size
                               : read_at<uint32_t>(record, 12) == static_cast<uint32_t>(st.st_size);
      return size_ok && read_at<uint32_t>(record, 0) == static_cast<uint32_t>(st.st_ctime) &&
             read_at<uint32_t>(record, 4) == static_cast<uint32_t>(st.st_mtime) &&
             read_at<uint32_t>(record, 8) == static_cast<uint32_t>(st.st_atime);
    };
    KV_RULE(same(e.st) || same(now), "times or length of %s", e.name.c_str());
    KV_RULE(read_at<int32_t>(record, at_attr) == attributes_of(e), "attributes of %s: %d, want %d",
            e.name.c_str(), read_at<int32_t>(record, at_attr), attributes_of(e));
    KV_RULE(wide || record[275] == 0xA5, "the 32-bit record is 275 bytes");
    KV_RULE(recorded == 0, "a match recorded %d", recorded);
  }
}
