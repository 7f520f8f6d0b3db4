// SPDX-License-Identifier: MIT
// The stand-in platform layer: recorded status, FPU words, the generator,
// units and the command line.
#include <gtest/gtest.h>
#include <dlfcn.h>
#include <signal.h>
#include <string.h>
#include <sys/wait.h>

#include <string>
#include <thread>
#include <vector>

#include "fp_exceptions.h"
#include "kavmor_test.h"

extern "C" {
unsigned int _control87(unsigned int, unsigned int);
unsigned int _controlfp(unsigned int, unsigned int);
unsigned int _status87(void);
unsigned int _statusfp(void);
unsigned int _clear87(void);
unsigned int _clearfp(void);
void for_errsns_load(int32_t, int32_t, int32_t, int32_t, int32_t);
void __FFsetseed(int32_t);
void __FFresetseed(void);
void __FFgetseed(int32_t *);
int32_t __FFirand(void);
float __FFfrand(void);
double __FFdrand(void);
int32_t __zeduraruz_d_gethandle(int64_t, char *, int64_t *);
int64_t __zeduraruz_d_readchar(int64_t);
void for_getarg(const int32_t *, char *, int32_t *, int64_t);
int32_t for_nargs(void);
}

TEST(Runtime, ErrsnsReturnsThenClears) {
  for_errsns_load(1, 2, 3, 4, 5);
  int32_t v[5] = {-1, -1, -1, -1, -1};
  errsns_(&v[0], &v[1], &v[2], &v[3], &v[4]);
  // The digits are weighted by position: 1 + 20 + 300 + 4000 + 50000 = 54321, so two values handed
  // back in each other's place change the sum.
  EXPECT_EQ(v[0] + v[1] * 10 + v[2] * 100 + v[3] * 1000 + v[4] * 10000, 54321);
  // The middle three arguments may be null. The first call has already cleared the record, so the
  // two values still asked for read zero.
  errsns_(&v[0], nullptr, nullptr, nullptr, &v[4]);
  EXPECT_EQ(v[0], 0);
  EXPECT_EQ(v[4], 0);
}

// The mask bits lie in two places, the low five and bit 19, so a comparison of masks has to cover
// both.
static const unsigned kMasks = 0x1f | 0x80000;

TEST(Runtime, ControlWordRoundTrips) {
  const unsigned saved = _control87(0, 0);
  for (unsigned round : {0x000u, 0x100u, 0x200u, 0x300u})
    for (unsigned prec : {0x00000u, 0x10000u, 0x20000u})
      for (unsigned masks : {kMasks, 0x0u, 0x10u | 0x1u, 0x8u | 0x4u | 0x2u}) {
        const unsigned word = round | prec | masks;
        const unsigned all = kMasks | 0x300 | 0x30000;
        EXPECT_EQ(_control87(word, all) & all, kvfp::kept_word(word) & all);
        EXPECT_EQ(_controlfp(0, 0) & all, kvfp::kept_word(word) & all);
        _control87(saved, 0xffffffffu);
      }
  EXPECT_EQ(_control87(0, 0), saved);
}

TEST(Runtime, StatusFlagsFromSseCode) {
  // Status flags are sticky, so whatever earlier code raised has to go first.
  _clearfp();
  EXPECT_EQ(_statusfp() & 0x1f, 0u);
  // Volatile forces the division to happen at run time; folded by the compiler, it would raise no
  // flag.
  volatile double zero = 0.0, one = 1.0;
  volatile double r = one / zero;
  (void)r;
  EXPECT_NE(_status87() & 0x8, 0u);
  _clear87();
  EXPECT_EQ(_statusfp() & 0x8, 0u);
}

TEST(Runtime, UnmaskedZeroDivideTrapsInSseCode) {
  if (!kvfp::traps_armable(0x8)) GTEST_SKIP() << "this processor keeps no trap enables";
  const int status = kvtest::run_in_child([] {
    _control87(0, 0x8);  // unmask zero divide only
    volatile double zero = 0.0, one = 1.0;
    volatile double r = one / zero;
    (void)r;
    return 0;
  });
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(WTERMSIG(status), SIGFPE);
}

TEST(Runtime, GeneratorRestartsFromSeeds) {
  __FFsetseed(42);
  const int32_t a = __FFirand();
  const double b = __FFdrand();
  int32_t seed = 0;
  // The seed is read in mid-sequence, after two draws. Setting it again later must give the same
  // next value, c, without replaying those draws.
  __FFgetseed(&seed);
  const float c = __FFfrand();
  __FFsetseed(42);
  EXPECT_EQ(__FFirand(), a);
  EXPECT_EQ(__FFdrand(), b);
  __FFsetseed(seed);
  EXPECT_EQ(__FFfrand(), c);
  __FFresetseed();
  const int32_t first = __FFirand();
  __FFresetseed();
  EXPECT_EQ(__FFirand(), first);
  for (int i = 0; i < 1000; ++i) {
    EXPECT_GE(__FFirand(), 0);
    const float f = __FFfrand();
    const double d = __FFdrand();
    // One is excluded in both widths; a double just below 1 can round up to 1.0f when narrowed.
    EXPECT_TRUE(f >= 0.0f && f < 1.0f);
    EXPECT_TRUE(d >= 0.0 && d < 1.0);
  }
}

TEST(Runtime, UnitsOfACProgram) {
  char name[256];
  int64_t len = 255;
  EXPECT_EQ(__zeduraruz_d_gethandle(6, name, &len), 1);
  // With no room offered the name may be null, and the handle is still returned.
  len = 0;
  EXPECT_EQ(__zeduraruz_d_gethandle(6, nullptr, &len), 1);
  EXPECT_EQ(__zeduraruz_d_gethandle(0, nullptr, &len), 2);
  len = 255;
  EXPECT_EQ(__zeduraruz_d_gethandle(77, name, &len), -1);
  EXPECT_EQ(len, 0);
  // Cut to 32 bits this number would be 0, a unit that exists and gave 2 above, so -1 shows the
  // whole value is looked at.
  EXPECT_EQ(__zeduraruz_d_gethandle(int64_t{1} << 40, nullptr, &len), -1);
  EXPECT_LT(__zeduraruz_d_readchar(77), 0);
}

// A C program has handed no command line to the Fortran run-time; once one
// is handed over (in a child), threads reading it at once all see it whole,
// cut or blank-padded to their destination.
TEST(Runtime, CommandLineFromManyThreads) {
  // What a gfortran main program calls first; the layer's run-time has it.
  using SetArgs = void (*)(int, char **);
  const auto set_args = reinterpret_cast<SetArgs>(dlsym(RTLD_DEFAULT, "_gfortran_set_args"));
  if (set_args == nullptr) GTEST_SKIP() << "not the gfortran layer";
  // Handing over a command line changes the whole process, so the parent must stay without one.
  kvtest::expect_in_child([set_args] {
    int32_t len = 7;
    const int32_t zero = 0;
    char none[4];
    for_getarg(&zero, none, &len, sizeof none);
    EXPECT_EQ(len, -1);
    EXPECT_EQ(std::string(none, 4), "    ");

    static char w0[] = "prog", w1[] = "", w2[] = "two words", w3[] = "x";
    static char *argv[] = {w0, w1, w2, w3, nullptr};
    set_args(4, argv);
    const std::vector<std::string> words = {"prog", "", "two words", "x"};
    std::vector<std::thread> threads;
    // One int per thread, written only by its owner and read after the join, so no lock is needed.
    std::vector<int> bad(8, 0);
    for (int t = 0; t < 8; ++t) {
      threads.emplace_back([&, t] {
        for (int round = 0; round < 200; ++round) {
          for (int32_t n = -1; n <= 4; ++n) {
            // Runs from 0 to 11, which leaves dest[cap] inside the 12 bytes as a guard. Adding t
            // gives the threads different lengths in the same round.
            const int64_t cap = (round + t) % 12;
            char dest[12];
            memset(dest, '#', sizeof dest);
            int32_t got = -7;
            for_getarg(&n, dest, &got, cap);
            const bool exists = n >= 0 && n < 4;
            std::string want = exists ? words[static_cast<size_t>(n)] : "";
            want.resize(static_cast<size_t>(cap), ' ');
            // The reported length is that of the whole argument, even when the text is cut: "two
            // words" with cap 5 gives "two w" and 9. A number outside 0 to 3 gives blanks and -1.
            if (got != (exists ? static_cast<int32_t>(words[static_cast<size_t>(n)].size()) : -1) ||
                std::string(dest, static_cast<size_t>(cap)) != want || dest[cap] != '#' ||
                for_nargs() != 4) {
              bad[static_cast<size_t>(t)] = 1;
            }
          }
        }
      });
    }
    for (auto &th : threads) th.join();
    for (int t = 0; t < 8; ++t) EXPECT_EQ(bad[static_cast<size_t>(t)], 0) << "thread " << t;
  });
}
