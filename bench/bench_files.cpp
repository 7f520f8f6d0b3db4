// File routines against the bare C library calls they wrap.
#include <benchmark/benchmark.h>
#include <dirent.h>
#include <fcntl.h>
#include <ftw.h>
#include <kavmor.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

namespace {

// A scratch directory, removed with its contents at exit.
struct Scratch {
  Scratch() {
    const char *base = getenv("TMPDIR");
    // An unset and an empty TMPDIR both fall back to /tmp. mkdtemp overwrites the six X's in
    // place, so it needs this writable copy.
    std::string templ = std::string(base && *base ? base : "/tmp") + "/kavmor-bench-XXXXXX";
    if (mkdtemp(&templ[0]) == nullptr) abort();
    path = templ;
  }
  ~Scratch() {
    // FTW_DEPTH visits a directory after its contents, so remove() finds it already empty.
    // FTW_PHYS keeps the walk from following symbolic links out of the scratch directory, and 16
    // limits the directories held open at once.
    nftw(path.c_str(), [](const char *p, const struct stat *, int, struct FTW *) { return remove(p); },
         16, FTW_DEPTH | FTW_PHYS);
  }
  std::string path;
};

// An existing file is cut to nothing first. A null text leaves the file empty, and a failed open
// or write stops the whole program, since timings on missing files would mean nothing.
void create(const std::string &path, const char *text) {
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) abort();
  if (text && write(fd, text, strlen(text)) < 0) abort();
  close(fd);
}

// A CHARACTER variable as a Fortran program passes it: blank-padded.
std::string padded(const std::string &text, size_t length) {
  std::string s = text;
  s.resize(length, ' ');
  return s;
}

// A cached file; the bare calls get its name as a C string, the library's
// routines as a CHARACTER(128) variable.
struct CachedFile {
  // Members are built in the order they are declared: dir, then path from dir.path, then name from
  // path. Moving a declaration would read a member that does not exist yet.
  CachedFile() : path(dir.path + "/data.txt"), name(padded(path, 128)) {
    create(path, "some text\n");
  }
  Scratch dir;
  std::string path;
  std::string name;
};

// Built on the first call and shared by the stat and access pairs, so setup happens before their
// timed loops. Its destructor runs at exit and removes the directory.
CachedFile &cached() {
  static CachedFile f;
  return f;
}

// A directory of 10,000 entries for the listing.
struct BigDirectory {
  BigDirectory() {
    for (int i = 0; i < 10000; ++i) {
      char name[32];
      snprintf(name, sizeof name, "/entry%05d.dat", i);
      create(dir.path + name, nullptr);
    }
    // The CHARACTER length covers the directory, the two characters of the wildcard and 38
    // trailing blanks.
    pattern = padded(dir.path + "/*", dir.path.size() + 40);
  }
  Scratch dir;
  std::string pattern;
};

BigDirectory &big() {
  static BigDirectory d;
  return d;
}

void BM_stat_base(benchmark::State &state) {
  CachedFile &f = cached();
  struct stat st;
  for (auto _ : state) benchmark::DoNotOptimize(stat(f.path.c_str(), &st));
}
BENCHMARK(BM_stat_base)->Name("stat/cached_file/base");

void BM_stat_kavmor(benchmark::State &state) {
  CachedFile &f = cached();
  fint4 info[12];
  for (auto _ : state)
    benchmark::DoNotOptimize(stat_(f.name.data(), info, static_cast<fchar_len>(f.name.size())));
}
BENCHMARK(BM_stat_kavmor)->Name("stat/cached_file/kavmor");

void BM_access_base(benchmark::State &state) {
  CachedFile &f = cached();
  for (auto _ : state) benchmark::DoNotOptimize(access(f.path.c_str(), R_OK | W_OK));
}
BENCHMARK(BM_access_base)->Name("access/cached_file/base");

void BM_access_kavmor(benchmark::State &state) {
  CachedFile &f = cached();
  // Asks for the same rights as R_OK | W_OK in the base; the closing 2 in the call is this
  // string's length without its NUL.
  const char mode[] = "rw";
  for (auto _ : state)
    benchmark::DoNotOptimize(
        access_(f.name.data(), mode, static_cast<fchar_len>(f.name.size()), 2));
}
BENCHMARK(BM_access_kavmor)->Name("access/cached_file/kavmor");

void BM_getcwd_base(benchmark::State &state) {
  char dir[256];
  for (auto _ : state) {
    benchmark::DoNotOptimize(getcwd(dir, sizeof dir));
    const size_t n = strlen(dir);
    // The blanks start on the terminating NUL, because a CHARACTER variable carries no terminator.
    memset(dir + n, ' ', sizeof dir - n);
    benchmark::DoNotOptimize(dir);
  }
}
BENCHMARK(BM_getcwd_base)->Name("getcwd/into_256/base");

void BM_getcwd_kavmor(benchmark::State &state) {
  char dir[256];
  for (auto _ : state) {
    benchmark::DoNotOptimize(getcwd_(dir, sizeof dir));
    benchmark::DoNotOptimize(dir);
  }
}
BENCHMARK(BM_getcwd_kavmor)->Name("getcwd/into_256/kavmor");

void BM_listing_base(benchmark::State &state) {
  BigDirectory &d = big();
  const std::string &path = d.dir.path;
  int64_t entries = 0;
  for (auto _ : state) {
    DIR *dir = opendir(path.c_str());
    char full[4608];
    struct stat st;
    // The directory and slash are written once per pass. Each entry then overwrites only the part
    // after them, and the extra byte copied with d_name is its NUL.
    memcpy(full, path.data(), path.size());
    full[path.size()] = '/';
    while (const struct dirent *e = readdir(dir)) {
      memcpy(full + path.size() + 1, e->d_name, strlen(e->d_name) + 1);
      benchmark::DoNotOptimize(stat(full, &st));
      ++entries;
    }
    closedir(dir);
  }
  // The total over all passes gives a rate per entry. Nothing is skipped, so "." and ".." count
  // too when readdir returns them.
  state.SetItemsProcessed(entries);
}
BENCHMARK(BM_listing_base)->Name("getfileinfoqq/dir_10000/base")->Unit(benchmark::kMillisecond);

void BM_listing_kavmor(benchmark::State &state) {
  BigDirectory &d = big();
  unsigned char record[275];
  int64_t entries = 0;
  for (auto _ : state) {
    // Each pass starts over from -1. The same variable goes by address into every call of the
    // pass, and the first result that is not positive ends it.
    fint8 handle = -1;
    while (getfileinfoqq_(d.pattern.data(), record, &handle,
                          static_cast<fchar_len>(d.pattern.size())) > 0)
      ++entries;
  }
  state.SetItemsProcessed(entries);
}
BENCHMARK(BM_listing_kavmor)->Name("getfileinfoqq/dir_10000/kavmor")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
