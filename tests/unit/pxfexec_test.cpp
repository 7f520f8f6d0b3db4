// SPDX-License-Identifier: MIT
// PXF exec routines: CHARACTER arrays into argument and environment vectors.
#include <errno.h>
#include <gtest/gtest.h>
#include <stdio.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "kavmor_test.h"

using kvtest::FChar;

namespace {

// A Fortran CHARACTER(len) array: elements blank-padded and contiguous.
struct FArray {
  // Stores the items back to back with no separators, each exactly len characters: width 4 with
  // {"ab", "cd"} gives "ab  cd  ". Element i therefore starts at offset i * len, which is how a
  // routine given just data() and len has to find it.
  FArray(fchar_len len, std::vector<std::string> items) : len(len) {
    for (std::string s : items) {
      // Pads a short item with blanks but also cuts a long one without notice, so len must cover
      // the longest item of a test. The width 24 used below leaves room for the 18 characters of
      // kCmdline.
      s.resize(static_cast<size_t>(len), ' ');
      chars += s;
    }
    // With no items at all, one byte is still stored, so data() points at a real character.
    if (chars.empty()) chars.push_back('\0');
  }
  const char *data() const { return chars.data(); }
  fchar_len len;
  std::string chars;
};

// status is the raw value from waitpid and has to go through WIFEXITED and WEXITSTATUS; it is -1
// when no pipe could be made and no child ran.
struct ExecRun {
  int status;
  std::string out;
};

// Runs body in a child with standard output captured; if body returns (the
// exec failed) the child prints its IERROR and exits with 99.
ExecRun run_exec(const std::function<fint4()> &body) {
  int fds[2];
  if (pipe(fds) != 0) return {-1, ""};
  // Empties the stdio buffers before the fork. Text still pending here would be copied into the
  // child, whose own fflush would send it down the pipe and into out.
  fflush(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    // Descriptor 1 stays open across a successful exec, so the new program writes into the pipe
    // without knowing about it.
    dup2(fds[1], 1);
    close(fds[1]);
    const fint4 ierror = body();
    printf("IERROR=%d", ierror);
    fflush(stdout);
    // Leaves without running exit handlers or destructors, which belong to the test runner in the
    // parent.
    _exit(99);
  }
  // The parent's copy of the write end must go before the read loop; while it is open, read would
  // wait forever instead of reporting end of file.
  close(fds[1]);
  ExecRun r{0, ""};
  char buf[512];
  ssize_t n;
  while ((n = read(fds[0], buf, sizeof buf)) > 0) r.out.append(buf, static_cast<size_t>(n));
  close(fds[0]);
  // The child is reaped after its output has been drained. Waiting first could hang both sides
  // once the child fills the pipe.
  waitpid(pid, &r.status, 0);
  return r;
}

// Comes back only when the exec fails, so a call that may succeed belongs inside run_exec. The
// start value -7 shows up if IERROR was never written, and lens needs at least count entries
// unless the count itself is to be refused.
fint4 execv_call(const std::string &path, const FArray &args, std::vector<fint4> lens, fint4 count,
                 fint4 ilen = 0) {
  FChar p(path);
  fint4 ierror = -7;
  pxfexecv_(p.data(), &ilen, args.data(), lens.data(), &count, &ierror, p.len(), args.len);
  return ierror;
}

// Same contract as execv_call, with ILEN fixed at 0. The hidden lengths follow IERROR in the order
// of the CHARACTER arguments: path, arguments, environment.
fint4 execve_call(const std::string &path, const FArray &args, std::vector<fint4> alens, fint4 argc,
                  const FArray &env, std::vector<fint4> elens, fint4 envc) {
  FChar p(path);
  const fint4 ilen = 0;
  fint4 ierror = -7;
  pxfexecve_(p.data(), &ilen, args.data(), alens.data(), &argc, env.data(), elens.data(), &envc,
             &ierror, p.len(), args.len, env.len);
  return ierror;
}

const std::string kCmdline = "/proc/self/cmdline";

}  // namespace

// cat of /proc/self/cmdline shows the new program's exact argument vector.
TEST(PxfExec, ExecvPassesTheConvertedArguments) {
  const FArray args(24, {"echo", kCmdline});
  ExecRun r = run_exec([&] { return execv_call("/bin/cat", args, {0, 0}, 2); });
  // The NULs are added as separate strings because a literal would end at the first one. The first
  // entry is "echo" although cat is running: argument 0 comes from the array, not from the path.
  EXPECT_EQ(r.out, "echo" + std::string(1, '\0') + kCmdline + std::string(1, '\0'));
  EXPECT_TRUE(WIFEXITED(r.status) && WEXITSTATUS(r.status) == 0);
  // A length entry of 2 takes "ec" from the padded "echo", while 0 drops the trailing blanks.
  r = run_exec([&] { return execv_call("/bin/cat", args, {2, 0}, 2); });
  EXPECT_EQ(r.out, "ec" + std::string(1, '\0') + kCmdline + std::string(1, '\0'));
  // ILEN cuts the program name: '/bin/catalog' with ILEN 8 is '/bin/cat'.
  r = run_exec([&] { return execv_call("/bin/catalog", args, {0, 0}, 2, 8); });
  // Had ILEN been ignored, /bin/catalog would normally not be found and the output would start
  // with "IERROR=" instead.
  EXPECT_EQ(r.out.substr(0, 5), std::string("echo") + '\0');

  const FArray hi(8, {"echo", "hi"});
  r = run_exec([&] { return execv_call("/bin/echo", hi, {0, 0}, 2); });
  EXPECT_EQ(r.out, "hi\n");
}

TEST(PxfExec, BlankElementsAndEmptyArguments) {
  // Only blanks with length 0 is one blank; a leading NUL with a non-zero
  // length is the empty argument.
  const FArray args(24, {"sh", "-c", "printf '[%s]' \"$@\"", "zero", "   ", std::string(1, '\0')});
  // sh takes "zero" as $0, which leaves the last two elements for "$@". Each is printed in
  // brackets, so one blank and an empty argument can be told apart.
  const ExecRun r = run_exec([&] { return execv_call("/bin/sh", args, {0, 0, 0, 0, 0, 1}, 6); });
  EXPECT_EQ(r.out, "[ ][]");
}

TEST(PxfExec, ExecveGivesExactlyTheGivenEnvironment) {
  const FArray args(8, {"env"});
  const FArray env(16, {"A=1", "B=two words", "IGNORED=x"});
  ExecRun r = run_exec([&] {
    // The count of 2 keeps the third entry out: its length 99 exceeds the width 16 and would be
    // refused if it were examined.
    return execve_call("/usr/bin/env", args, {0}, 1, env, {0, 0, 99}, 2);
  });
  EXPECT_EQ(r.out, "A=1\nB=two words\n");
  r = run_exec([&] { return execve_call("/usr/bin/env", args, {0}, 1, env, {}, 0); });
  EXPECT_EQ(r.out, "");
  EXPECT_TRUE(WIFEXITED(r.status) && WEXITSTATUS(r.status) == 0);
  // An empty argument vector still runs the program.
  r = run_exec([&] { return execve_call("/usr/bin/env", args, {}, 0, env, {0}, 1); });
  EXPECT_EQ(r.out, "A=1\n");
}

// "sh" has no slash, so it is found through the PATH inherited from the test runner.
TEST(PxfExec, ExecvpSearchesPath) {
  const FArray args(24, {"sh", "-c", "echo found"});
  const ExecRun r = run_exec([&] {
    FChar file("sh");
    const fint4 ilen = 0, argc = 3;
    const fint4 lens[3] = {0, 0, 0};
    fint4 ierror = -7;
    pxfexecvp_(file.data(), &ilen, args.data(), lens, &argc, &ierror, file.len(), args.len);
    return ierror;
  });
  EXPECT_EQ(r.out, "found\n");
}

// Bad lengths and counts are refused before anything is converted; a
// missing program shows that validation passed (ENOENT, no child needed).
TEST(PxfExec, ValidationBeforeConversion) {
  const std::string missing = "/nonexistent/kavmor-program";
  // Width 4 makes 4 the largest length entry that is accepted and 5 the first that is too long.
  const FArray args(4, {"ab", "cd"});
  const FArray env(4, {"A=1"});
  struct Case {
    const char *what;
    std::function<fint4()> call;
    fint4 ierror;
    int errno_after;  // -1: untouched
  } cases[] = {
      {"execv ok",
       [&] {
         return execv_call(missing, args, {0, 4}, 2);
       },
       ENOENT, ENOENT},
      {"execv long entry",
       [&] {
         return execv_call(missing, args, {0, 5}, 2);
       },
       EINVAL, EINVAL},
      {"execv negative entry",
       [&] {
         return execv_call(missing, args, {-1, 0}, 2);
       },
       EINVAL, EINVAL},
      {"execv entries beyond count",
       [&] {
         return execv_call(missing, args, {0, 99}, 1);
       },
       ENOENT, ENOENT},
      {"execv negative count",
       [&] {
         return execv_call(missing, args, {0, 0}, -1);
       },
       EINVAL, EINVAL},
      {"execv long ilen",
       [&] {
         return execv_call(missing, args, {0, 0}, 2, 99);
       },
       EINVAL, EINVAL},
      {"execv negative ilen",
       [&] {
         return execv_call(missing, args, {0, 0}, 2, -3);
       },
       EINVAL, EINVAL},
      {"execve ok",
       [&] {
         return execve_call(missing, args, {0, 0}, 2, env, {0}, 1);
       },
       ENOENT, ENOENT},
      {"execve long argument entry",
       [&] {
         // An overlong argument entry answers -1 and leaves errno alone, unlike the same mistake
         // in the environment lengths below, which gives EINVAL in both places.
         return execve_call(missing, args, {5, 0}, 2, env, {0}, 1);
       },
       -1, -1},
      {"execve argument entries beyond count",
       [&] {
         return execve_call(missing, args, {0, 99}, 1, env, {0, 99}, 1);
       },
       ENOENT, ENOENT},
      {"execve long environment entry",
       [&] {
         return execve_call(missing, args, {0, 0}, 2, env, {5}, 1);
       },
       EINVAL, EINVAL},
      {"execve negative environment count",
       [&] {
         return execve_call(missing, args, {0, 0}, 2, env, {0}, -1);
       },
       EINVAL, EINVAL},
      {"execve negative argument count",
       [&] {
         return execve_call(missing, args, {0, 0}, -2, env, {0}, 1);
       },
       EINVAL, EINVAL},
  };
  for (const Case &c : cases) {
    // A value no call here produces, so an untouched errno can be told from one that was set.
    errno = 12345;
    EXPECT_EQ(c.call(), c.ierror) << c.what;
    EXPECT_EQ(errno, c.errno_after == -1 ? 12345 : c.errno_after) << c.what;
  }
  // execvp has the same checks.
  FChar file("kavmor-no-such-program");
  const fint4 ilen = 0, argc = 2, bad[2] = {0, 5};
  fint4 ierror = -7;
  // Runs in the test process itself: the refused lengths and then the missing program both make
  // the call return.
  pxfexecvp_(file.data(), &ilen, args.data(), bad, &argc, &ierror, file.len(), args.len);
  EXPECT_EQ(ierror, EINVAL);
  const fint4 good[2] = {0, 0};
  pxfexecvp_(file.data(), &ilen, args.data(), good, &argc, &ierror, file.len(), args.len);
  EXPECT_EQ(ierror, ENOENT);
}

// Failing execs free what they built; the sanitizer build's leak check
// would catch a loop that does not.
TEST(PxfExec, FailingExecInALoopReturns) {
  const FArray args(16, {"a", "bb", "ccc"});
  const FArray env(16, {"X=1", "Y=2"});
  for (int i = 0; i < 200; ++i) {
    ASSERT_EQ(execv_call("/nonexistent/x", args, {0, 0, 0}, 3), ENOENT);
    ASSERT_EQ(execve_call("/nonexistent/x", args, {0, 0, 0}, 3, env, {0, 0}, 2), ENOENT);
  }
}
