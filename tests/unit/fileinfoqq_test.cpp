// SPDX-License-Identifier: MIT
// getfileinfoqq_, getfileinfoqqi8_, findfileqq_, delfilesqq_, search_path
// and the wildcard names they share.
#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "kavmor_test.h"

using kvtest::FChar;

namespace {

// Runs directory listings, path searches and deletions against real files in a temporary
// directory. A listing starts with handle -1, and the same handle is passed back until a call
// returns 0 and leaves -2 for a normal end or -3 for an error. One helper makes a single call and
// decodes the raw record into this struct, and another repeats it and keys the results by name,
// because directory order is not fixed. Tests that change the working directory or the environment
// do so in a child process.
struct Entry {
  int32_t ctime, mtime, atime;
  int64_t length;
  int32_t attributes;
  std::string name;
};

// Copies bytes instead of casting the pointer, because the record is packed: the 64-bit length
// sits at offset 12, which is not a multiple of 8.
template <class T>
T field(const unsigned char *record, size_t offset) {
  T v;
  memcpy(&v, record + offset, sizeof v);
  return v;
}

// One listing call; the record is read at the layout's offsets.
template <bool Wide>
fint4 next(const std::string &pattern, fint8 *handle, Entry *entry) {
  // The longer record takes 24 + 255 = 279 bytes and the shorter 20 + 255 = 275. The spare bytes
  // keep the 0xee fill, so the check after the call notices a write just past the end.
  unsigned char record[279 + 8];
  memset(record, 0xee, sizeof record);
  FChar p(pattern, pattern.size() + 5);
  const fint4 n = Wide ? getfileinfoqqi8_(p.data(), record, handle, p.len())
                       : getfileinfoqq_(p.data(), record, handle, p.len());
  const size_t size = Wide ? 279 : 275;
  EXPECT_EQ(record[size], 0xee) << "written past the record";
  // When the call returns 0 the entry keeps its old contents, so callers must test the result
  // before they use it.
  if (n > 0) {
    entry->ctime = field<int32_t>(record, 0);
    entry->mtime = field<int32_t>(record, 4);
    entry->atime = field<int32_t>(record, 8);
    // The wide length takes four bytes more, which moves the attributes from 16 to 20 and the name
    // from 20 to 24.
    entry->length = Wide ? field<int64_t>(record, 12) : field<int32_t>(record, 12);
    entry->attributes = field<int32_t>(record, Wide ? 20 : 16);
    entry->name.assign(reinterpret_cast<char *>(record) + (Wide ? 24 : 20), 255);
  }
  return n;
}

// Every match of a pattern, by name; the handle's final state in *end.
template <bool Wide = false>
std::map<std::string, Entry> list(const std::string &pattern, fint8 *end = nullptr) {
  std::map<std::string, Entry> found;
  fint8 handle = -1;
  Entry e;
  // The bound makes a listing that fails to reach its end stop after 1000 calls instead of hanging
  // the test.
  for (int guard = 0; guard < 1000; ++guard) {
    const fint4 n = next<Wide>(pattern, &handle, &e);
    if (n == 0) break;
    const std::string name = e.name.substr(0, static_cast<size_t>(n));
    // The result n is the length of the name; the rest of the 255 characters must be blanks.
    EXPECT_EQ(e.name, name + std::string(255 - name.size(), ' '));
    found[name] = e;
  }
  if (end) *end = handle;
  return found;
}

std::set<std::string> names(const std::map<std::string, Entry> &m) {
  std::set<std::string> s;
  for (const auto &kv : m) s.insert(kv.first);
  return s;
}

// The count includes ".", ".." and the descriptor of this scan itself. These are the same on each
// call, so compare two counts rather than reading one as a total.
int open_descriptors() {
  int n = 0;
  DIR *d = opendir("/proc/self/fd");
  while (readdir(d)) ++n;
  closedir(d);
  return n;
}

class FileSearch : public ::testing::Test {
 protected:
  void SetUp() override { kvtest::clear_error_state(); }
  // Writes five bytes, the length that the listing test expects. The chmod sets the exact mode,
  // since the mode of a newly created file is subject to the umask.
  void touch(const std::string &name, mode_t mode = 0644) {
    kvtest::write_file(dir.file(name), "12345");
    chmod(dir.file(name).c_str(), mode);
  }
  kvtest::TempDir dir;
};

}  // namespace

TEST_F(FileSearch, ListsEveryEntryThenEnds) {
  touch("writable");
  touch(".hidden", 0444);
  touch("readonly", 0444);
  ASSERT_EQ(mkdir(dir.file("sub").c_str(), 0755), 0);
  ASSERT_EQ(mkfifo(dir.file("pipe").c_str(), 0644), 0);
  fint8 end = 0;
  const auto all = list(dir.path() + "/*", &end);
  EXPECT_EQ(names(all), (std::set<std::string>{".", "..", ".hidden", "pipe", "readonly", "sub",
                                               "writable"}));
  EXPECT_EQ(end, -2);
  EXPECT_EQ(errno, ENOENT);
  EXPECT_EQ(kvtest::take_recorded(), ENOENT);
  // Attributes add up: 1 is read-only, 2 a leading dot, 4 the pipe and 16 a directory. So "."
  // gives 16 + 2 = 18 and the read-only .hidden gives 2 + 1 = 3.
  EXPECT_EQ(all.at(".").attributes, 18);
  EXPECT_EQ(all.at("..").attributes, 18);
  EXPECT_EQ(all.at(".hidden").attributes, 3);
  EXPECT_EQ(all.at("readonly").attributes, 1);
  EXPECT_EQ(all.at("writable").attributes, 0);
  EXPECT_EQ(all.at("sub").attributes, 16);
  EXPECT_EQ(all.at("pipe").attributes, 4);

  struct stat st;
  ASSERT_EQ(stat(dir.file("writable").c_str(), &st), 0);
  const Entry &w = all.at("writable");
  EXPECT_EQ(w.length, 5);
  EXPECT_EQ(w.ctime, static_cast<int32_t>(st.st_ctime));
  EXPECT_EQ(w.mtime, static_cast<int32_t>(st.st_mtime));
  EXPECT_EQ(w.atime, static_cast<int32_t>(st.st_atime));
  const auto wide = list<true>(dir.path() + "/writable");
  ASSERT_EQ(wide.size(), 1u);
  EXPECT_EQ(wide.at("writable").length, 5);
  EXPECT_EQ(wide.at("writable").mtime, static_cast<int32_t>(st.st_mtime));
  EXPECT_EQ(wide.at("writable").attributes, 0);
}

TEST_F(FileSearch, WildcardNames) {
  for (const char *n : {"a.f90", ".f90", "a.F90", "abc", "ac", "a", "ab", "axyb", "a?c"})
    touch(n);
  // A star also matches nothing and a leading dot is not special, so "*.f90" finds ".f90". In
  // "a*?*b" the question mark needs one character, which admits "axyb" but not "ab". "?" finds "."
  // but not "..", and letter case counts.
  struct Case {
    const char *pattern;
    std::set<std::string> matches;
  } cases[] = {
      {"*.f90", {"a.f90", ".f90"}},
      {"a?c", {"abc", "a?c"}},
      {"a**b", {"ab", "axyb"}},
      {"a*b", {"ab", "axyb"}},
      {"a*?*b", {"axyb"}},
      {"?", {"a", "."}},
      {"*.F90", {"a.F90"}},
      {"a", {"a"}},
      {"*c", {"abc", "ac", "a?c"}},
      {"nothing*", {}},
  };
  for (const Case &c : cases) EXPECT_EQ(names(list(dir.path() + "/" + c.pattern)), c.matches)
      << c.pattern;
}

TEST_F(FileSearch, DirectoriesThatCannotBeListed) {
  struct Case {
    // One pattern names a directory that does not exist; the other is 4351 characters without a
    // slash.
    std::string pattern;
  } cases[] = {{dir.file("missing") + "/*"}, {std::string(4351, 'x')}};
  for (const Case &c : cases) {
    kvtest::clear_error_state();
    fint8 handle = -1;
    Entry e;
    EXPECT_EQ(next<false>(c.pattern, &handle, &e), 0) << c.pattern.substr(0, 40);
    // A normal end sets errno to ENOENT too, so the handle alone tells this failure (-3) from a
    // finished listing (-2).
    EXPECT_EQ(handle, -3);
    EXPECT_EQ(errno, ENOENT);
    EXPECT_EQ(kvtest::take_recorded(), ENOENT);
  }
}

// A pattern whose only "/" is its first character names the root directory:
// it is listed, and a name found there is "/" and the name.
TEST_F(FileSearch, NamesInTheRootDirectory) {
  std::set<std::string> root;
  DIR *d = opendir("/");
  ASSERT_NE(d, nullptr);
  while (const struct dirent *e = readdir(d)) root.insert(e->d_name);
  closedir(d);
  fint8 end = 0;
  EXPECT_EQ(names(list("/*", &end)), root);
  EXPECT_EQ(end, -2);

  // The set is sorted by byte value and a dot sorts below digits and letters, so the last name is
  // an ordinary entry.
  const std::string entry = *root.rbegin();  // not "." or ".."
  char result[4353];
  // The directory already ends in a slash, and the result must not gain a second one.
  EXPECT_EQ(search_path(result, entry.c_str(), "/"), 1);
  EXPECT_EQ(std::string(result), "/" + entry);
  // The variable is unset, so the name can be found only through its own directory part.
  FChar name("/" + entry), var("KV_FIND_NEVER_SET"), out(300, '#');
  EXPECT_EQ(findfileqq_(name.data(), var.data(), out.data(), name.len(), var.len(), out.len()),
            static_cast<fint4>(entry.size() + 1));
  EXPECT_EQ(out.trimmed(), "/" + entry);
}

// The two end states stay as they are; any other value that is not a live
// listing (0 above all, a common slip) ends as an error, so a loop waiting
// for an end state stops.
TEST_F(FileSearch, HandlesThatAreNotLiveListingsAreRefused) {
  touch("one");
  Entry e;
  // The last row passes the address of a live object that is not a listing, so a plausible pointer
  // value is refused as well.
  struct Case {
    fint8 handle, after;
  } cases[] = {{-2, -2}, {-3, -3}, {0, -3}, {12345, -3},
               {static_cast<fint8>(reinterpret_cast<intptr_t>(&e)), -3}};
  for (const Case &c : cases) {
    kvtest::clear_error_state();
    fint8 handle = c.handle;
    EXPECT_EQ(next<false>(dir.path() + "/*", &handle, &e), 0);
    EXPECT_EQ(handle, c.after) << c.handle;
    EXPECT_EQ(errno, ENOENT);
    EXPECT_EQ(kvtest::take_recorded(), ENOENT);
  }
  // A listing's handle is dead once the listing has ended.
  fint8 handle = -1;
  ASSERT_GT(next<false>(dir.path() + "/one", &handle, &e), 0);
  // Kept before the next call, which overwrites handle with -2; the copy then shows what happens
  // to the old value.
  const fint8 stream = handle;
  EXPECT_EQ(next<false>(dir.path() + "/one", &handle, &e), 0);
  EXPECT_EQ(handle, -2);
  fint8 copy = stream;
  EXPECT_EQ(next<false>(dir.path() + "/one", &copy, &e), 0);
  EXPECT_EQ(copy, -3);

  // The loop of a program that forgot to start from -1 ends.
  fint8 forgotten = 0;
  int calls = 0;
  // The first call turns 0 into -3, so the loop ends after one pass; the limit of 10 applies only
  // if that fails.
  while (forgotten != -2 && forgotten != -3 && calls < 10) {
    next<false>(dir.path() + "/*", &forgotten, &e);
    ++calls;
  }
  EXPECT_EQ(calls, 1);
}

// A call that finds an entry leaves errno as it was, and whatever errno the
// caller left, the end of the stream is a normal end (-2).
TEST_F(FileSearch, ErrnoIsTheCallersUntilTheListingEnds) {
  touch("one");
  // readdir returns null both at the end and on an error, and errno alone tells them apart. A
  // leftover value such as EINVAL must therefore not turn a normal end into -3.
  struct Case {
    int before_end;
    fint8 end;
  } cases[] = {{0, -2}, {ENOENT, -2}, {EINVAL, -2}, {ENOTTY, -2}};
  FChar pattern(dir.path() + "/one", dir.path().size() + 10);
  unsigned char record[275];
  for (const Case &c : cases) {
    fint8 handle = -1;
    errno = ENOTTY;
    // The result 3 is the length of "one".
    EXPECT_EQ(getfileinfoqq_(pattern.data(), record, &handle, pattern.len()), 3);
    EXPECT_EQ(errno, ENOTTY);
    errno = c.before_end;
    EXPECT_EQ(getfileinfoqq_(pattern.data(), record, &handle, pattern.len()), 0);
    EXPECT_EQ(handle, c.end) << c.before_end;
    EXPECT_EQ(errno, ENOENT);
  }
}

TEST_F(FileSearch, InterleavedListingsAndNoLeakedStreams) {
  touch("a1");
  touch("a2");
  touch("b1");
  const int before = open_descriptors();
  fint8 ha = -1, hb = -1;
  Entry e;
  std::set<std::string> as, bs;
  // Ten rounds are more than needed: the "a" listing takes two calls for its entries and one for
  // the end. The test against -2 keeps a finished handle from being passed in again.
  for (int i = 0; i < 10; ++i) {
    if (ha != -2 && next<false>(dir.path() + "/a*", &ha, &e) > 0) as.insert(e.name.substr(0, 2));
    if (hb != -2 && next<true>(dir.path() + "/b*", &hb, &e) > 0) bs.insert(e.name.substr(0, 2));
  }
  EXPECT_EQ(as, (std::set<std::string>{"a1", "a2"}));
  EXPECT_EQ(bs, (std::set<std::string>{"b1"}));
  EXPECT_EQ(ha, -2);
  EXPECT_EQ(hb, -2);
  EXPECT_EQ(open_descriptors(), before);

  // A listing abandoned through an over-long pattern still closes its stream.
  fint8 h = -1;
  ASSERT_GT(next<false>(dir.path() + "/*", &h, &e), 0);
  // One live listing holds one descriptor, which the failing call below has to give back.
  EXPECT_EQ(open_descriptors(), before + 1);
  EXPECT_EQ(next<false>(std::string(5000, 'y'), &h, &e), 0);
  EXPECT_EQ(h, -3);
  EXPECT_EQ(open_descriptors(), before);
}

// Listings on several threads at once, each with its own handle, see their
// own entries only, and every stream is closed in the end.
TEST_F(FileSearch, ListingsOnSeveralThreads) {
  constexpr int kThreads = 8, kFiles = 20, kRounds = 30;
  for (int t = 0; t < kThreads; ++t) {
    ASSERT_EQ(mkdir(dir.file("d" + std::to_string(t)).c_str(), 0755), 0);
    for (int f = 0; f < kFiles; ++f) touch("d" + std::to_string(t) + "/f" + std::to_string(f));
  }
  const int before = open_descriptors();
  // Sized before the threads start and not resized later, so each thread writes its own element
  // without a lock.
  std::vector<std::set<std::string>> seen(kThreads);
  std::vector<int> wrong(kThreads, 0);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      // "f*" leaves out "." and "..", so a full listing counts exactly kFiles entries.
      const std::string pattern = dir.file("d" + std::to_string(t)) + "/f*";
      for (int r = 0; r < kRounds; ++r) {
        fint8 handle = -1;
        Entry e;
        int count = 0;
        fint4 n;
        // Both record layouts, in turn.
        while ((n = r % 2 ? next<true>(pattern, &handle, &e) : next<false>(pattern, &handle, &e)) >
               0) {
          seen[t].insert(e.name.substr(0, static_cast<size_t>(n)));
          ++count;
        }
        // The count catches duplicates that the set of names would hide.
        if (count != kFiles || handle != -2) ++wrong[t];
      }
    });
  }
  for (std::thread &th : threads) th.join();
  std::set<std::string> expected;
  for (int f = 0; f < kFiles; ++f) expected.insert("f" + std::to_string(f));
  for (int t = 0; t < kThreads; ++t) {
    EXPECT_EQ(wrong[t], 0) << t;
    EXPECT_EQ(seen[t], expected) << t;
  }
  EXPECT_EQ(open_descriptors(), before);
}

TEST_F(FileSearch, FiveGigabyteLengths) {
  const std::string path = dir.file("huge");
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT, 0644);
  ASSERT_GE(fd, 0);
  // Extends the file without writing data, so on file systems with sparse files the test needs
  // hardly any disk space.
  ASSERT_EQ(ftruncate(fd, int64_t{5} << 30), 0);
  close(fd);
  // 5 * 2^30 is 0x140000000; its low 32 bits are 0x40000000, or 2^30, which is what the narrow
  // record holds.
  EXPECT_EQ(list(path).at("huge").length, static_cast<int32_t>(uint32_t{1} << 30));
  EXPECT_EQ(list<true>(path).at("huge").length, int64_t{5} << 30);
}

TEST_F(FileSearch, FindfileInItsDirectoryThenAlongTheVariable) {
  ASSERT_EQ(mkdir(dir.file("p1").c_str(), 0755), 0);
  ASSERT_EQ(mkdir(dir.file("p2").c_str(), 0755), 0);
  kvtest::write_file(dir.file("p2/tool"), "");
  kvtest::write_file(dir.file("here"), "");
  kvtest::write_file(dir.file("p1/here"), "");  // the working directory comes first
  // The value begins with two empty elements and ends in blanks. The tool is in the last
  // directory, so it is found only if the empty elements are passed over and the blanks dropped.
  const std::string var_value = "::" + dir.file("p1") + ":" + dir.file("p2") + "  ";
  // The child's exit code names the check that failed; 90 means the setup did not work.
  const int code = kvtest::child_exit_code([&] {
    if (chdir(dir.path().c_str()) != 0) return 90;
    setenv("KV_FIND_PATH", var_value.c_str(), 1);
    unsetenv("KV_FIND_UNSET");
    FChar var("KV_FIND_PATH", 20), unset("KV_FIND_UNSET"), out(100, '#');
    auto find = [&](const std::string &name, FChar &v, FChar &o) {
      FChar n(name, name.size() + 3);
      return findfileqq_(n.data(), v.data(), o.data(), n.len(), v.len(), o.len());
    };
    if (find("here", unset, out) != 6 || out.trimmed() != "./here") return 1;
    if (find("here", var, out) != 6 || out.trimmed() != "./here") return 10;
    const std::string tool = dir.file("p2/tool");
    if (find("tool", var, out) != static_cast<fint4>(tool.size()) || out.trimmed() != tool) return 2;
    // A directory part is tried as given, then only the name along the variable.
    if (find("nosuch/tool", var, out) != static_cast<fint4>(tool.size())) return 3;
    if (find("p2/tool", unset, out) != 7 || out.trimmed() != "p2/tool") return 4;
    kvtest::clear_error_state();
    if (find("missing", unset, out) != 0 || errno != ENOENT) return 5;
    // A miss fills the whole result with blanks, so no "#" from the initial fill remains.
    if (kvtest::take_recorded() != ENOENT || out.str() != std::string(100, ' ')) return 6;
    if (find("missing", var, out) != 0 || errno != ENOENT) return 7;
    FChar tiny(3, '#');
    // "./here" does not fit in three characters: the result is cut to "./h", the return value is
    // the length placed, and EINVAL is recorded.
    if (find("here", unset, tiny) != 3 || tiny.str() != "./h") return 8;
    if (kvtest::take_recorded() != EINVAL) return 9;
    return 0;
  });
  EXPECT_EQ(code, 0);

  char result[4353];
  EXPECT_EQ(search_path(result, "tool", dir.file("p2").c_str()), 1);
  EXPECT_EQ(std::string(result), dir.file("p2/tool"));
  // The question mark is taken literally here, although as a wildcard it would match "tool".
  EXPECT_EQ(search_path(result, "too?", dir.file("p2").c_str()), 0);
  EXPECT_EQ(search_path(result, "tool", dir.file("missing").c_str()), 0);
}

TEST_F(FileSearch, DelfilesRemovesOnlyMatchingRegularFiles) {
  ASSERT_EQ(mkdir(dir.file("tmp").c_str(), 0755), 0);
  for (const char *n : {"tmp/a.o", "tmp/b.o", "tmp/keep.c", "tmp/.o"}) touch(n);
  ASSERT_EQ(mkdir(dir.file("tmp/sub.o").c_str(), 0755), 0);
  ASSERT_EQ(mkfifo(dir.file("tmp/pipe.o").c_str(), 0644), 0);
  // Links count by what they lead to: the link to a file goes (not the file),
  // a dangling link and a link to a directory stay.
  ASSERT_EQ(symlink("keep.c", dir.file("tmp/link.o").c_str()), 0);
  ASSERT_EQ(symlink("nowhere", dir.file("tmp/dangling.o").c_str()), 0);
  ASSERT_EQ(symlink("sub.o", dir.file("tmp/dirlink.o").c_str()), 0);
  const int code = kvtest::child_exit_code([&] {
    if (chdir(dir.path().c_str()) != 0) return 90;
    char before[4096], after[4096];
    if (!getcwd(before, sizeof before)) return 91;
    FChar pattern("tmp/*.o", 20);
    if (delfilesqq_(pattern.data(), pattern.len()) != 4) return 1;
    if (!getcwd(after, sizeof after) || strcmp(before, after) != 0) return 2;
    FChar none("*.nothing");
    if (delfilesqq_(none.data(), none.len()) != 0) return 3;
    return 0;
  });
  EXPECT_EQ(code, 0);
  std::set<std::string> left;
  DIR *d = opendir(dir.file("tmp").c_str());
  ASSERT_NE(d, nullptr);
  while (const struct dirent *e = readdir(d)) left.insert(e->d_name);
  closedir(d);
  EXPECT_EQ(left, (std::set<std::string>{".", "..", "keep.c", "sub.o", "pipe.o", "dangling.o",
                                         "dirlink.o"}));
  FChar missing(dir.file("missing") + "/*");
  EXPECT_EQ(delfilesqq_(missing.data(), missing.len()), 0);
}
