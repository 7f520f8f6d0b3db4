// SPDX-License-Identifier: MIT
// PXF terminal control on a pseudo-terminal the test opens, and on a pipe.
#include <errno.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <string.h>
#include <termios.h>
#include <unistd.h>

#include <string>

#include "kavmor_test.h"
#include "posix_system_test.h"

using kvtest::create;
using kvtest::int_field;
using kvtest::Pipe;
using kvtest::Pty;
using kvtest::set_int_field;

namespace {

// c_cc element in Fortran numbering (1 to 32).
fint4 cc(fint4 handle, fint4 index) {
  fint4 value = -99, ierror = -99;
  // The trailing 4 is the hidden length of "c_cc", passed by value after the visible arguments.
  pxfeintget_(&handle, "c_cc", &index, &value, &ierror, 4);
  EXPECT_EQ(ierror, 0);
  return value;
}

// Takes the same numbering from 1 as cc, so callers add 1 to a C index such as VINTR. The value
// goes in as a full INTEGER(4) and may exceed a byte.
void set_cc(fint4 handle, fint4 index, fint4 value) {
  fint4 ierror = -99;
  pxfeintset_(&handle, "c_cc", &index, &value, &ierror, 4);
  EXPECT_EQ(ierror, 0);
}

// Compares member by member, because memcmp over the whole struct would also read padding bytes,
// whose contents are not defined.
bool same_terminal(const struct termios &a, const struct termios &b) {
  return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
         a.c_lflag == b.c_lflag && memcmp(a.c_cc, b.c_cc, NCCS) == 0;
}

}  // namespace

TEST(PxfTermios, GetattrFillsTheRecordOrLeavesIt) {
  Pty pty;
  ASSERT_GE(pty.slave, 0);
  struct termios sys;
  ASSERT_EQ(tcgetattr(pty.slave, &sys), 0);
  const fint4 rec = create("termios");
  const fint4 fd = pty.slave;
  fint4 ierror = -99;
  pxftcgetattr_(&fd, &rec, &ierror);
  EXPECT_EQ(ierror, 0);
  EXPECT_EQ(static_cast<tcflag_t>(int_field(rec, "c_iflag")), sys.c_iflag);
  EXPECT_EQ(static_cast<tcflag_t>(int_field(rec, "c_oflag")), sys.c_oflag);
  EXPECT_EQ(static_cast<tcflag_t>(int_field(rec, "c_cflag")), sys.c_cflag);
  EXPECT_EQ(static_cast<tcflag_t>(int_field(rec, "c_lflag")), sys.c_lflag);
  for (int i = 0; i < NCCS; ++i) {
    EXPECT_EQ(cc(rec, i + 1), sys.c_cc[i]) << i;
    // Control characters are unsigned bytes: 255 must read back as 255, not as -1 through sign
    // extension.
    EXPECT_GE(cc(rec, i + 1), 0);
    EXPECT_LE(cc(rec, i + 1), 255);
  }

  Pipe p;
  const fint4 rd = p.fd[0];
  // Plants a recognisable value, so the failing call on the pipe can be shown to leave the record
  // as it was.
  set_int_field(rec, "c_lflag", 12345);
  pxftcgetattr_(&rd, &rec, &ierror);
  EXPECT_EQ(ierror, ENOTTY);
  EXPECT_EQ(int_field(rec, "c_lflag"), 12345);
}

TEST(PxfTermios, SetattrAppliesTheRecord) {
  Pty pty;
  ASSERT_GE(pty.slave, 0);
  struct termios before, after;
  ASSERT_EQ(tcgetattr(pty.slave, &before), 0);
  const fint4 rec = create("termios");
  const fint4 fd = pty.slave, now = TCSANOW;
  fint4 ierror = -99;
  pxftcgetattr_(&fd, &rec, &ierror);
  // Writes back exactly what was just read, so the conversion into the record and out again must
  // lose nothing.
  pxftcsetattr_(&fd, &now, &rec, &ierror);
  EXPECT_EQ(ierror, 0);
  ASSERT_EQ(tcgetattr(pty.slave, &after), 0);
  EXPECT_TRUE(same_terminal(before, after)) << "an unchanged record leaves the terminal alone";

  // Only the low byte of an element reaches the terminal.
  set_cc(rec, VINTR + 1, 256 + 4);
  // Clears ECHO alone in the value read back, so the terminal's other local flags go through
  // unchanged.
  set_int_field(rec, "c_lflag", int_field(rec, "c_lflag") & ~static_cast<fint4>(ECHO));
  pxftcsetattr_(&fd, &now, &rec, &ierror);
  EXPECT_EQ(ierror, 0);
  ASSERT_EQ(tcgetattr(pty.slave, &after), 0);
  EXPECT_EQ(after.c_cc[VINTR], 4);
  EXPECT_EQ(after.c_lflag & ECHO, 0u);
  EXPECT_EQ(cc(rec, VINTR + 1), 260) << "the record itself is not changed";

  Pipe p;
  const fint4 rd = p.fd[0];
  pxftcsetattr_(&rd, &now, &rec, &ierror);
  EXPECT_EQ(ierror, ENOTTY);
  // Terminal and record are the ones accepted above, so the EINVAL can come only from the action
  // code.
  const fint4 bad_when = 99;
  pxftcsetattr_(&fd, &bad_when, &rec, &ierror);
  EXPECT_EQ(ierror, EINVAL);
}

// No terminal is opened: the speed routines work on the record alone, and a later pxftcsetattr_
// would be needed to apply it.
TEST(PxfTermios, SpeedsLiveInTheRecord) {
  const fint4 rec = create("termios");
  fint4 ierror = -99, speed = -99;
  const char *const flag_words[] = {"c_iflag", "c_oflag", "c_cflag", "c_lflag"};
  // Gives all four words nonzero bits, so a setter that cleared or overwrote a neighbouring word
  // would not go unnoticed.
  for (const char *word : flag_words) set_int_field(rec, word, ICRNL | OPOST | CS8 | ECHO);
  // Pairs a setter with its getter, so output and input speed go through the same checks.
  struct Setter {
    void (*set)(const fint4 *, const fint4 *, fint4 *);
    void (*get)(const fint4 *, fint4 *, fint4 *);
  } setters[] = {{pxfcfsetospeed_, pxfcfgetospeed_}, {pxfcfsetispeed_, pxfcfgetispeed_}};
  for (const Setter &s : setters) {
    // 4098 is 4096 + 2, so a getter that kept just the low four bits would return 2. 12345 is no
    // speed code and must be refused.
    const fint4 b9600 = 13, b115200 = 4098, bogus = 12345;
    s.set(&rec, &b9600, &ierror);
    EXPECT_EQ(ierror, 0);
    s.get(&rec, &speed, &ierror);
    EXPECT_EQ(ierror, 0);
    EXPECT_EQ(speed, 13);
    s.set(&rec, &b115200, &ierror);
    s.get(&rec, &speed, &ierror);
    EXPECT_EQ(speed, 4098);

    // Snapshot taken after the valid speed is in place. The refused one must leave the four words,
    // and so the stored speed, as they are here.
    fint4 flags[4];
    for (int i = 0; i < 4; ++i) flags[i] = int_field(rec, flag_words[i]);
    s.set(&rec, &bogus, &ierror);
    EXPECT_EQ(ierror, EINVAL);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(int_field(rec, flag_words[i]), flags[i]) << flag_words[i];
    s.get(&rec, &speed, &ierror);
    EXPECT_EQ(speed, 4098);
  }
  // The output speed lives in c_cflag, where the C library encodes it.
  EXPECT_EQ(int_field(rec, "c_cflag") & (CBAUD | CBAUDEX), static_cast<fint4>(B115200));
}

TEST(PxfTermios, RecordHandlesAreCheckedFirst) {
  Pty pty;
  ASSERT_GE(pty.slave, 0);
  struct termios before, after;
  ASSERT_EQ(tcgetattr(pty.slave, &before), 0);
  // A live record of another type, to tell "wrong type" (EINVAL) from "no such handle" (127).
  const fint4 stat_rec = create("stat");
  const fint4 fd = pty.slave, now = TCSANOW, speed = 13;
  struct Case {
    fint4 handle;
    fint4 ierror;
  } cases[] = {{0, 127}, {3000, 127}, {stat_rec, EINVAL}};
  for (const Case &c : cases) {
    fint4 ierror = -99, out = -99;
    errno = 0;
    // The descriptor is a working terminal, so the error can come only from the record handle.
    pxftcgetattr_(&fd, &c.handle, &ierror);
    EXPECT_EQ(ierror, c.ierror);
    EXPECT_EQ(errno, EINVAL);
    pxftcsetattr_(&fd, &now, &c.handle, &ierror);
    EXPECT_EQ(ierror, c.ierror);
    pxfcfgetospeed_(&c.handle, &out, &ierror);
    EXPECT_EQ(ierror, c.ierror);
    pxfcfgetispeed_(&c.handle, &out, &ierror);
    EXPECT_EQ(ierror, c.ierror);
    // Neither getter may write its output when the handle is refused.
    EXPECT_EQ(out, -99);
    pxfcfsetospeed_(&c.handle, &speed, &ierror);
    EXPECT_EQ(ierror, c.ierror);
    pxfcfsetispeed_(&c.handle, &speed, &ierror);
    EXPECT_EQ(ierror, c.ierror);
  }
  ASSERT_EQ(tcgetattr(pty.slave, &after), 0);
  EXPECT_TRUE(same_terminal(before, after));
  // The stat record went through the setters as a wrong-type handle, and its mode must still be 0.
  EXPECT_EQ(int_field(stat_rec, "st_mode"), 0);
}

TEST(PxfTermios, LineControl) {
  Pty pty;
  ASSERT_GE(pty.slave, 0);
  Pipe p;
  const fint4 tty = pty.slave, rd = p.fd[0];
  const fint4 zero = 0, iflush = TCIFLUSH, ioflush = TCIOFLUSH, oon = TCOON, ion = TCION,
              bad = 99;
  struct Case {
    const char *what;
    fint4 fd;
    // Picks the routine in the switch below: 0 drain, 1 flush, 2 flow, and anything else send
    // break.
    int op;
    // Second argument of the chosen routine. Drain has none, so its rows hold a null pointer that
    // is not passed on.
    const fint4 *arg;
    fint4 ierror;
  } cases[] = {
      {"drain", tty, 0, nullptr, 0},         {"flush input", tty, 1, &iflush, 0},
      {"flush both", tty, 1, &ioflush, 0},   {"restart output", tty, 2, &oon, 0},
      {"restart input", tty, 2, &ion, 0},    {"break", tty, 3, &zero, 0},
      {"bad queue", tty, 1, &bad, EINVAL},   {"bad action", tty, 2, &bad, EINVAL},
      {"drain pipe", rd, 0, nullptr, ENOTTY}, {"flush pipe", rd, 1, &iflush, ENOTTY},
      {"flow pipe", rd, 2, &oon, ENOTTY},    {"break pipe", rd, 3, &zero, ENOTTY},
  };
  // The rows share one terminal and run in order, so a new row must not leave it in a state that
  // upsets those after it.
  for (const Case &c : cases) {
    fint4 ierror = -99;
    switch (c.op) {
      case 0: pxftcdrain_(&c.fd, &ierror); break;
      case 1: pxftcflush_(&c.fd, c.arg, &ierror); break;
      case 2: pxftcflow_(&c.fd, c.arg, &ierror); break;
      default: pxftcsendbreak_(&c.fd, c.arg, &ierror); break;
    }
    EXPECT_EQ(ierror, c.ierror) << c.what;
  }
}

TEST(PxfTermios, ForegroundProcessGroup) {
  Pipe p;
  const fint4 rd = p.fd[0];
  fint4 pgid = -99, ierror = -99;
  pxftcgetpgrp_(&rd, &pgid, &ierror);
  // On failure the group is written as -1, where pxftcgetattr_ leaves its record untouched.
  EXPECT_EQ(pgid, -1);
  EXPECT_EQ(ierror, ENOTTY);
  // The caller's own group is a valid one, so the ENOTTY below is due to the pipe.
  const fint4 self = static_cast<fint4>(getpgrp());
  pxftcsetpgrp_(&rd, &self, &ierror);
  EXPECT_EQ(ierror, ENOTTY);

  // A new session whose controlling terminal is the test's own pseudo-terminal.
  kvtest::expect_in_child([] {
    signal(SIGHUP, SIG_IGN);  // closing the pair hangs up this session
    // setsid fails in a process group leader, which is why this part runs in a child process.
    ASSERT_NE(setsid(), -1);
    // Must come after setsid: a session leader without a controlling terminal can gain one by
    // opening it.
    Pty pty(0);
    ASSERT_GE(pty.slave, 0);
    const fint4 fd = pty.slave;
    fint4 pgid = -99, ierror = -99;
    pxftcgetpgrp_(&fd, &pgid, &ierror);
    EXPECT_EQ(ierror, 0);
    // The child leads the new session, so its own group is the terminal's foreground group.
    EXPECT_EQ(pgid, static_cast<fint4>(getpgrp()));
    pxftcsetpgrp_(&fd, &pgid, &ierror);
    EXPECT_EQ(ierror, 0);
    // A group of another session cannot take the terminal.
    const fint4 foreign = static_cast<fint4>(getpgid(getppid()));
    pxftcsetpgrp_(&fd, &foreign, &ierror);
    // EPERM rather than ENOTTY: the descriptor is this session's controlling terminal, and the
    // group is what gets refused.
    EXPECT_EQ(ierror, EPERM);
  });
}
