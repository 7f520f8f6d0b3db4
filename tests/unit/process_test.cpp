// SPDX-License-Identifier: MIT
// Ending the program, running commands and programs, pausing.
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <time.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

#include "kavmor_test.h"

using kvtest::FChar;

// Every command the library hands to system() is kept here, then run by the
// C library's own system().
static std::string last_shell_text;

// Runs the process routines for real: abort_ and exit_ in death tests, system_ and runqq_ through
// a shell, and the pauses against a monotonic clock. The system() defined here comes before the C
// library's own, notes the command in last_shell_text and passes it on, so a test can read the
// exact text the library built while the command still runs. Each call overwrites that text. For
// runqq_, recorder writes a small script whose output file shows which arguments arrived.
extern "C" int system(const char *command) {
  using system_fn = int (*)(const char *);
  // RTLD_NEXT finds the definition after this one; calling system by name here would recurse
  // without end.
  static const system_fn real = reinterpret_cast<system_fn>(dlsym(RTLD_NEXT, "system"));
  // A null command is a valid question to system(), whether a shell exists, but a std::string
  // cannot be assigned from null.
  last_shell_text = command != nullptr ? command : "";
  return real(command);
}

namespace {

// The monotonic clock is not moved by changes to the system time, so differences between two calls
// are real durations.
double now() {
  struct timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// A file that cannot be opened reads as an empty string, which the comparisons then report as a
// mismatch.
std::string read_file(const std::string &path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A program that writes its argument count and arguments to the file out.
std::string recorder(const kvtest::TempDir &dir, const std::string &name) {
  const std::string path = dir.file(name);
  // With the arguments a and 'b c' the script writes "2:a b c". The count shows how the words were
  // grouped, which $* alone would hide. Each run replaces the previous record.
  kvtest::write_file(path, "#!/bin/sh\necho \"$#:$*\" > '" + dir.file("out") + "'\n");
  // The script is started by its own path, which needs the execute permission.
  chmod(path.c_str(), 0755);
  return path;
}

}  // namespace

// The patterns are anchored at both ends, so extra text before or after the message fails the
// test.
TEST(AbortDeathTest, MessageFollowsThePrefix) {
  EXPECT_EXIT(abort_(nullptr, 0), ::testing::KilledBySignal(SIGABRT),
              "^abort: Fortran Abort Called\n$");
  EXPECT_EXIT(abort_("bad input   ", 12), ::testing::KilledBySignal(SIGABRT),
              "^abort: bad input   \n$");  // not trimmed
  EXPECT_EXIT(abort_("ab\0cd", 5), ::testing::KilledBySignal(SIGABRT), "^abort: ab\n$");
  // Of 300 characters only the 240 x's may appear; a single y would show that the cut came too
  // late.
  const std::string long_text = std::string(240, 'x') + std::string(60, 'y');
  EXPECT_EXIT(abort_(long_text.data(), static_cast<fchar_len>(long_text.size())),
              ::testing::KilledBySignal(SIGABRT), "^abort: x{240}\n$");
}

TEST(ExitDeathTest, EndsWithTheGivenStatus) {
  const fint4 three = 3;
  EXPECT_EXIT(exit_(&three), ::testing::ExitedWithCode(3), "");
  const fint4 zero = 0;
  EXPECT_EXIT(exit_(&zero), ::testing::ExitedWithCode(0), "");
}

// The two routines answer different questions. system_ returns the command's status, with 128
// added to a signal number, so SIGKILL gives 137. systemqq_ tells whether the shell ran, so it
// returns 1 even for "exit 3" or an unknown command.
TEST(System, ReturnsTheCommandsExitStatus) {
  struct Case {
    std::string command;
    fint4 status;
    flogical shell_ran;
  } cases[] = {
      {"exit 3   ", 3, 1},
      {"true", 0, 1},
      {"exit 255", 255, 1},
      {"kill -9 $$", 128 + SIGKILL, 1},  // ended by a signal: never 0
      {"kill -TERM $$", 128 + SIGTERM, 1},
      {"/nonexistent/command 2>/dev/null", 127, 1},
  };
  for (const Case &c : cases) {
    FChar command(c.command);
    EXPECT_EQ(system_(command.data(), command.len()), c.status) << c.command;
    EXPECT_EQ(systemqq_(command.data(), command.len()), c.shell_ran) << c.command;
  }
  kvtest::clear_error_state();
  EXPECT_EQ(system_(nullptr, 4), -1);
  EXPECT_EQ(systemqq_(nullptr, 4), 0);
  EXPECT_EQ(portlib_local_errno, 0);
}

TEST(Runqq, QuotesTheProgramAndAlwaysAddsOneBlank) {
  kvtest::TempDir dir;
  struct Case {
    std::string program_name, arguments, recorded;
  } cases[] = {
      {"rec", "      ", "0:\n"},
      {"rec", "a  'b c'   ", "2:a b c\n"},
      {"with space", "x", "1:x\n"},  // the quotes keep the name whole
  };
  for (const Case &c : cases) {
    // The trailing blanks must be removed before the name is quoted, or they would become part of
    // the file name and the script would not be found.
    FChar program(recorder(dir, c.program_name) + "   ");
    FChar arguments(c.arguments);
    EXPECT_EQ(runqq_(program.data(), arguments.data(), program.len(), arguments.len()), 0);
    EXPECT_EQ(read_file(dir.file("out")), c.recorded) << c.arguments;
  }
  // The child has its own copy of last_shell_text, so the comparison has to be made inside it.
  kvtest::expect_in_child([] {
    // The listing itself goes nowhere.
    fflush(stdout);
    const int saved = dup(1), null = open("/dev/null", O_WRONLY);
    ASSERT_TRUE(saved >= 0 && null >= 0 && dup2(null, 1) == 1);
    FChar ls("ls"), blanks("    ");
    const fint2 result = runqq_(ls.data(), blanks.data(), ls.len(), blanks.len());
    // Standard output is restored before the checks, so that their failure messages are not lost
    // in /dev/null.
    dup2(saved, 1);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(last_shell_text, "\"ls\" ");
  });
}

// Unlike system_, runqq_ does not pass the status on: exit 3 and a signal both give -1.
TEST(Runqq, FailureSignalAndMemory) {
  struct Case {
    std::string arguments;
    fint2 result;
  } cases[] = {
      {"-c 'exit 0'", 0},
      {"-c 'exit 3'", -1},
      {"-c 'kill -9 $$'", -1},  // ended by a signal is not success
  };
  FChar sh("sh");
  for (const Case &c : cases) {
    FChar arguments(c.arguments);
    EXPECT_EQ(runqq_(sh.data(), arguments.data(), sh.len(), arguments.len()), c.result)
        << c.arguments;
  }
  kvtest::clear_error_state();
  FChar arguments("x");
  // A null program reports ENOMEM in errno and in the recorded error, while portlib_local_errno
  // stays 0.
  EXPECT_EQ(runqq_(nullptr, arguments.data(), 2, arguments.len()), -1);
  EXPECT_EQ(errno, ENOMEM);
  EXPECT_EQ(kvtest::take_recorded(), ENOMEM);
  EXPECT_EQ(portlib_local_errno, 0);
}

TEST(Sleep, WholeSecondsWithinBounds) {
  const fint4 minus = -1, one = 1;
  double t = now();
  sleep_(nullptr);
  sleep_(&minus);
  EXPECT_LT(now() - t, 0.5);
  t = now();
  sleep_(&one);
  const double slept = now() - t;
  // The lower bound leaves a little room for clock rounding, and the upper one is wide so that a
  // busy machine does not fail the test.
  EXPECT_GE(slept, 0.99);
  EXPECT_LT(slept, 5.0);
}

TEST(Sleepqq, MillisecondsWithinBounds) {
  // 1500 is not a whole number of seconds, so losing either the second or the 500 milliseconds
  // would show.
  const fint4 minus = -1, zero = 0, ms = 1500;
  double t = now();
  sleepqq_(&minus);
  sleepqq_(&zero);
  sleepqq_(nullptr);
  EXPECT_LT(now() - t, 0.5);
  t = now();
  sleepqq_(&ms);
  const double slept = now() - t;
  EXPECT_GE(slept, 1.49);
  EXPECT_LT(slept, 5.0);
}

TEST(Sleepqq, CaughtSignalEndsTheWait) {
  EXPECT_EQ(kvtest::child_exit_code([] {
              struct sigaction sa = {};
              // The handler may be empty but must exist: by default SIGALRM would end the process,
              // and an ignored signal would not interrupt the wait.
              sa.sa_handler = [](int) {};
              sigaction(SIGALRM, &sa, nullptr);  // no SA_RESTART
              struct itimerval it = {};
              it.it_value.tv_usec = 200000;
              setitimer(ITIMER_REAL, &it, nullptr);
              const fint4 ms = 10000;
              const double t = now();
              sleepqq_(&ms);
              // The alarm comes after 0.2 seconds of a 10-second wait. A wait that was resumed
              // after the signal would exceed the 5-second bound.
              const double slept = now() - t;
              return slept >= 0.15 && slept < 5.0 ? 0 : 1;
            }),
            0);
}

TEST(Beepqq, BellGoesToBufferedStandardOutput) {
  ::testing::internal::CaptureStdout();
  beepqq_();
  // The bell waits in the stdio buffer, so it must be flushed before the capture is read.
  fflush(stdout);
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "\a");
}

TEST(Seterrormodeqq, DoesNothingWhateverItsArguments) {
  kvtest::clear_error_state();
  errno = 5;
  portlib_local_errno = 6;
  seterrormodeqq_();
  const flogical prompt = 1;
  // The casts make calls with one and two arguments, as a Fortran caller may, although the plain
  // call above passes none.
  reinterpret_cast<void (*)(const flogical *)>(&seterrormodeqq_)(&prompt);
  reinterpret_cast<void (*)(const void *, const void *)>(&seterrormodeqq_)(nullptr, &prompt);
  EXPECT_EQ(errno, 5);
  EXPECT_EQ(portlib_local_errno, 6);
  EXPECT_EQ(kvtest::take_recorded(), 0);
  // This variable is shared by the whole test program, so the marker value must not stay behind.
  portlib_local_errno = 0;
}

TEST(Establishqq, ReportsTheRuntimeResult) {
  int handler = 0, context = 0;
  EXPECT_EQ(establishqq_(&handler, &context, nullptr, nullptr), 1);
  EXPECT_EQ(establishqq_(nullptr, nullptr, nullptr, nullptr), 0);
}
