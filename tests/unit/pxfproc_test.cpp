// SPDX-License-Identifier: MIT
// PXF process routines: fork, wait, kill, alarm, pause, sleep, ids, program
// end, and the wait-status functions.  Whatever ends or signals a process
// runs in a child.
#include <errno.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdio.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "kavmor_test.h"

namespace {

// Reads everything from fd until end of file.
std::string drain(int fd) {
  // Reading ends when every copy of the write end is closed, so a caller holding one must close it
  // first. A read error ends the loop as well, and what came before it is returned.
  std::string out;
  char buf[256];
  ssize_t n;
  while ((n = read(fd, buf, sizeof buf)) > 0) out.append(buf, static_cast<size_t>(n));
  return out;
}

// Empty on purpose: with a handler in place SIGALRM interrupts a sleep or pause, where its default
// action would end the process.
void on_alarm(int) {}

// Arms SIGALRM with a handler that returns, after ms milliseconds.
void alarm_in_ms(long ms) {
  struct sigaction sa = {};
  sa.sa_handler = on_alarm;
  sigaction(SIGALRM, &sa, nullptr);
  struct itimerval it = {};
  // tv_usec must stay below 1000000, so ms must be under 1000; 50 becomes 50000. The interval
  // stays zero, so the timer fires once and has to be armed again for each wait.
  it.it_value.tv_usec = ms * 1000;
  setitimer(ITIMER_REAL, &it, nullptr);
}

}  // namespace

TEST(PxfProc, ForkWaitpidAndExitStatus) {
  // Each failed check returns a number of its own and 0 means all passed, so the value in a
  // failure message names the step.
  EXPECT_EQ(kvtest::child_exit_code([] {
              // Outputs start at -7, which no successful call here gives, so one left unwritten
              // shows up.
              fint4 pid = -7, ierror = -7;
              pxffork_(&pid, &ierror);
              if (ierror != 0) return 1;
              // Leaves at once, so that the forked process does not run on into its parent's
              // checks. The 7 is what the status must yield below.
              if (pid == 0) _exit(7);
              fint4 status = -7, got = -7;
              const fint4 options = 0;
              pxfwaitpid_(&pid, &status, &options, &got, &ierror);
              if (got != pid || ierror != 0) return 2;
              if (!pxfwifexited_(&status) || ipxfwexitstatus_(&status) != 7) return 3;
              // No child left: the system's ECHILD, pid -1.
              pxfwait_(&status, &got, &ierror);
              return got == -1 && ierror == ECHILD ? 0 : 4;
            }),
            0);
}

TEST(PxfProc, KillAndWnohang) {
  EXPECT_EQ(kvtest::child_exit_code([] {
              fint4 pid = -7, ierror = -7;
              pxffork_(&pid, &ierror);
              if (pid == 0) {
                // Keeps the process alive until it is killed, so the first wait finds it still
                // running.
                pause();
                _exit(0);
              }
              const fint4 wnohang = 1;
              fint4 status = 12345, got = -7;
              pxfwaitpid_(&pid, &status, &wnohang, &got, &ierror);
              // A process id of 0 means the child exists but has not changed state. Nothing was
              // collected, so the status must still hold 12345.
              if (got != 0 || ierror != 0 || status != 12345) return 1;
              const fint4 sigkill = SIGKILL, nosig = 999;
              // Tried while pid still names a process, so the error can only concern the signal
              // number.
              pxfkill_(&pid, &nosig, &ierror);
              if (ierror != EINVAL) return 2;
              pxfkill_(&pid, &sigkill, &ierror);
              if (ierror != 0) return 3;
              pxfwait_(&status, &got, &ierror);
              if (got != pid || !pxfwifsignaled_(&status) || ipxfwtermsig_(&status) != 9) return 4;
              return pxfwifexited_(&status) ? 5 : 0;
            }),
            0);
}

TEST(PxfProc, WaitStatusFunctions) {
  // Hand-made status words: the exit code or stop signal is in bits 8 to 15, the ending signal in
  // the low 7 bits, and 0x80 marks a core dump. 0x8B gives 0x0B, signal 11; 0x137F gives 0x13,
  // signal 19. The extracting functions do not ask which kind of status it is, so exit 1 also
  // reads as stop signal 1.
  struct Case {
    fint4 status;
    flogical exited, signaled, stopped;
    fint4 exitstatus, termsig, stopsig;
  } cases[] = {
      {0x0100, 1, 0, 0, 1, 0, 1},        // exit 1
      {0x0000, 1, 0, 0, 0, 0, 0},        // exit 0
      {0xFF00, 1, 0, 0, 255, 0, 255},    // exit 255
      {0x0009, 0, 1, 0, 0, 9, 0},        // SIGKILL
      {0x008B, 0, 1, 0, 0, 11, 0},       // SIGSEGV with core
      {0x137F, 0, 0, 1, 19, 127, 19},    // stopped by SIGSTOP
      {0xFFFF, 0, 0, 0, 255, 127, 255},  // continued
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.status);
    EXPECT_EQ(pxfwifexited_(&c.status), c.exited);
    EXPECT_EQ(pxfwifsignaled_(&c.status), c.signaled);
    EXPECT_EQ(pxfwifstopped_(&c.status), c.stopped);
    EXPECT_EQ(ipxfwexitstatus_(&c.status), c.exitstatus);
    EXPECT_EQ(ipxfwtermsig_(&c.status), c.termsig);
    EXPECT_EQ(ipxfwstopsig_(&c.status), c.stopsig);
  }
}

TEST(PxfProc, AlarmSleepAndPause) {
  EXPECT_EQ(kvtest::child_exit_code([] {
              const fint4 ten = 10, zero = 0, negative = -1;
              fint4 left = -7, ierror = -7;
              pxfalarm_(&ten, &left, &ierror);
              if (left != 0 || ierror != 0) return 1;
              pxfalarm_(&zero, &left, &ierror);  // cancels, reporting what was left
              // Whole seconds are reported, and a moment has already passed, so both 9 and 10 are
              // right.
              if (left < 9 || left > 10 || ierror != 0) return 2;
              // A refused call must leave this output alone; 55 would show a write.
              left = 55;
              pxfalarm_(&negative, &left, &ierror);
              if (ierror != EINVAL || left != 55) return 3;
              pxfsleep_(&negative, &left, &ierror);
              if (ierror != EINVAL || left != 55) return 4;
              pxfsleep_(&zero, &left, &ierror);
              if (left != 0 || ierror != 0) return 5;
              alarm_in_ms(50);
              pxfsleep_(&ten, &left, &ierror);  // cut short by the signal
              // About 10 seconds remain after 50 ms; the limit of 5 leaves room for a slow
              // machine.
              if (left < 5 || ierror != 0) return 6;
              alarm_in_ms(50);
              pxfpause_(&ierror);
              return ierror == EINTR ? 0 : 7;
            }),
            0);
}

TEST(PxfProc, ProcessIds) {
  fint4 pid = -7, ppid = -7, ierror = -7;
  pxfgetpid_(&pid, &ierror);
  EXPECT_EQ(pid, getpid());
  EXPECT_EQ(ierror, 0);
  ierror = -7;
  pxfgetppid_(&ppid, &ierror);
  EXPECT_EQ(ppid, getppid());
  EXPECT_EQ(ierror, 0);
}

// pxfexit_ closes down like the run-time library's own exit, so buffered
// output is written; pxffastexit_ drops it.  (Units: tests/fortran/pxf_units.)
TEST(PxfProc, ExitFlushesAndFastExitDoesNot) {
  for (const bool fast : {false, true}) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    // Output still buffered here would be copied by fork, and the child's exit could then write it
    // into the pipe.
    fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
      close(fds[0]);
      dup2(fds[1], 1);
      // Full buffering holds the 9 characters in memory, so only the way of ending decides whether
      // they reach the pipe.
      setvbuf(stdout, nullptr, _IOFBF, 4096);
      fputs("c-stream ", stdout);
      const fint4 status = fast ? 4 : 3;
      if (fast) pxffastexit_(&status);
      pxfexit_(&status);
    }
    // Without this the parent would keep a write end open and drain would never see end of file.
    close(fds[1]);
    const std::string out = drain(fds[0]);
    close(fds[0]);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    if (fast) {
      EXPECT_EQ(WEXITSTATUS(status), 4);
      EXPECT_EQ(out, "");
    } else {
      EXPECT_EQ(WEXITSTATUS(status), 3);
      EXPECT_EQ(out, "c-stream ");
    }
  }
}
