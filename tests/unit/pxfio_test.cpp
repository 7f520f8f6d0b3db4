// SPDX-License-Identifier: MIT
// PXF descriptor routines and the unit routines' answers on bad units.
#include <errno.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "kavmor_test.h"
#include "posix_files_test.h"

using kvtest::PxfRecord;

namespace {

class PxfIo : public ::testing::Test {
 protected:
  void SetUp() override { kvtest::clear_error_state(); }
  kvtest::TempDir dir;
};

}  // namespace

TEST_F(PxfIo, PipeCarriesBytesAndReadSeesEndOfFile) {
  fint4 rd = -7, wr = -7, ierror = -7;
  pxfpipe_(&rd, &wr, &ierror);
  ASSERT_EQ(ierror, 0);
  const fint4 five = 5, ten = 10;
  fint4 n = -7;
  pxfwrite_(&wr, "hello", &five, &n, &ierror);
  EXPECT_EQ(n, 5);
  EXPECT_EQ(ierror, 0);
  char buf[10] = {};
  pxfread_(&rd, buf, &ten, &n, &ierror);
  EXPECT_EQ(n, 5);
  EXPECT_EQ(ierror, 0);
  EXPECT_EQ(std::string(buf, 5), "hello");
  // The read end reports end of file once no write end is open; without this close, the next read
  // would wait for more data.
  pxfclose_(&wr, &ierror);
  EXPECT_EQ(ierror, 0);
  pxfread_(&rd, buf, &ten, &n, &ierror);
  EXPECT_EQ(n, 0);
  EXPECT_EQ(ierror, 0);

  // An omitted argument gives -1 and nothing else.
  errno = 0;
  // 99 is neither a count the read could return nor the -1 of a failure, so it shows that n was
  // left alone.
  n = 99;
  pxfread_(&rd, nullptr, &ten, &n, &ierror);
  EXPECT_EQ(ierror, -1);
  EXPECT_EQ(n, 99);
  EXPECT_EQ(errno, 0);
  pxfread_(&rd, buf, &ten, nullptr, &ierror);
  EXPECT_EQ(ierror, -1);

  // A negative count must never reach the system as a huge size.
  const fint4 negative = -1;
  pxfread_(&rd, buf, &negative, &n, &ierror);
  EXPECT_EQ(ierror, EINVAL);
  EXPECT_EQ(n, -1);
  // Writes to the read end on purpose: the system would answer EBADF for that, so EINVAL proves
  // that the count was refused first.
  pxfwrite_(&rd, buf, &negative, &n, &ierror);
  EXPECT_EQ(ierror, EINVAL);
  pxfclose_(&rd, &ierror);
  // The second close of the same descriptor, with nothing opened in between that could have taken
  // over its number.
  pxfclose_(&rd, &ierror);
  EXPECT_EQ(ierror, EBADF);
  pxfread_(&rd, buf, &ten, &n, &ierror);
  EXPECT_EQ(n, -1);
  EXPECT_EQ(ierror, EBADF);
  EXPECT_EQ(portlib_local_errno, 0);
  EXPECT_EQ(kvtest::take_recorded(), 0);
}

TEST_F(PxfIo, DupAndDup2) {
  const int fd = open("/dev/null", O_RDONLY);
  ASSERT_GE(fd, 0);
  const fint4 ifd = fd, bad = -1;
  fint4 copy = -7, ierror = -7;
  pxfdup_(&ifd, &copy, &ierror);
  EXPECT_EQ(ierror, 0);
  // open took the lowest free number, so all below it are in use and the copy has to be higher.
  EXPECT_GT(copy, fd);
  // dup2 onto an open descriptor closes it first.
  int pipefd[2];
  ASSERT_EQ(pipe(pipefd), 0);
  const fint4 target = pipefd[0];
  pxfdup2_(&ifd, &target, &ierror);
  EXPECT_EQ(ierror, 0);
  char c;
  // The write end of the pipe is still open, so a read from the pipe would block here. An
  // immediate 0 means that the descriptor now refers to /dev/null.
  EXPECT_EQ(read(pipefd[0], &c, 1), 0);  // now /dev/null
  pxfdup_(&bad, &copy, &ierror);
  EXPECT_EQ(copy, -1);
  EXPECT_EQ(ierror, EBADF);
  pxfdup2_(&bad, &target, &ierror);
  EXPECT_EQ(ierror, EBADF);
  close(pipefd[0]);
  close(pipefd[1]);
  close(fd);
}

TEST_F(PxfIo, LseekPositionsAndRefusesWhatDoesNotFit) {
  kvtest::write_file(dir.file("hundred"), std::string(100, 'x'));
  const int fd = open(dir.file("hundred").c_str(), O_RDWR);
  ASSERT_GE(fd, 0);
  const fint4 ifd = fd, zero = 0, ten = 10, minus = -1, end = SEEK_END, set = SEEK_SET,
              cur = SEEK_CUR;
  fint4 pos = -7, ierror = -7;
  pxflseek_(&ifd, &zero, &end, &pos, &ierror);
  EXPECT_EQ(pos, 100);
  EXPECT_EQ(ierror, 0);
  pxflseek_(&ifd, &ten, &set, &pos, &ierror);
  // From position 10, an offset of -1 gives 9. Widened without its sign it would be 4294967295 and
  // land far beyond the file.
  pxflseek_(&ifd, &minus, &cur, &pos, &ierror);  // offsets are sign-extended
  EXPECT_EQ(pos, 9);
  EXPECT_EQ(ierror, 0);
  pxflseek_(&ifd, &minus, &set, &pos, &ierror);
  EXPECT_EQ(pos, -1);
  EXPECT_EQ(ierror, EINVAL);
  // Past INTEGER(4): still cut, but not reported as a good position.
  ASSERT_EQ(ftruncate(fd, 3LL << 30), 0);
  errno = 0;
  pxflseek_(&ifd, &zero, &end, &pos, &ierror);
  EXPECT_EQ(ierror, EOVERFLOW);
  EXPECT_EQ(errno, EOVERFLOW);
  // 3221225472 cut to 32 bits is -1073741824. The value is still delivered, and EOVERFLOW tells
  // the caller not to use it.
  EXPECT_EQ(pos, static_cast<fint4>(3LL << 30));
  close(fd);
}

TEST_F(PxfIo, FcntlPassesPlainCommandsThrough) {
  const int fd = open(dir.file("log").c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
  ASSERT_GE(fd, 0);
  const fint4 ifd = fd, getfl = F_GETFL, setfd = F_SETFD, getfd = F_GETFD, one = 1, ign = 0;
  fint4 result = -7, ierror = -7;
  pxffcntl_(&ifd, &getfl, &ign, &result, &ierror);
  EXPECT_EQ(ierror, 0);
  // The access mode is a small number inside the flags, not a bit of its own, so it is masked out
  // before the comparison; O_APPEND can be tested as a bit.
  EXPECT_EQ(result & O_ACCMODE, O_WRONLY);
  EXPECT_NE(result & O_APPEND, 0);
  pxffcntl_(&ifd, &setfd, &one, &result, &ierror);
  EXPECT_EQ(ierror, 0);
  pxffcntl_(&ifd, &getfd, &ign, &result, &ierror);
  // The 1 stored by F_SETFD is the close-on-exec flag, read back here unchanged.
  EXPECT_EQ(result, 1);
  close(fd);
  pxffcntl_(&ifd, &getfd, &ign, &result, &ierror);
  EXPECT_EQ(result, -1);
  EXPECT_EQ(ierror, EBADF);
}

// A command that takes an address must never receive the INTEGER(4)
// argument as one: those, and commands the system does not know, are
// refused before the call, the result left as it was.
TEST_F(PxfIo, FcntlRefusesCommandsThatTakeAnAddress) {
  const int fd = open(dir.file("log").c_str(), O_RDWR | O_CREAT, 0600);
  ASSERT_GE(fd, 0);
  const fint4 ifd = fd;
  for (const fint4 cmd : {F_OFD_GETLK, F_OFD_SETLK, F_OFD_SETLKW, F_GETOWN_EX, F_SETOWN_EX,
                          F_GET_RW_HINT, F_SET_RW_HINT, F_GET_FILE_RW_HINT,
                          F_SET_FILE_RW_HINT, 12345, -1}) {
    SCOPED_TRACE(cmd);
    const fint4 arg = 4096;  // an address, were it passed on
    fint4 result = 55, ierror = -7;
    errno = 0;
    pxffcntl_(&ifd, &cmd, &arg, &result, &ierror);
    EXPECT_EQ(ierror, EINVAL);
    EXPECT_EQ(errno, EINVAL);
    EXPECT_EQ(result, 55);
  }
  // Integer commands beyond the classic ones still reach the system.
  const fint4 dupfd = F_DUPFD_CLOEXEC, getfd = F_GETFD, low = 100, ign = 0;
  fint4 copy = -7, ierror = -7, flags = -7;
  pxffcntl_(&ifd, &dupfd, &low, &copy, &ierror);
  ASSERT_EQ(ierror, 0);
  EXPECT_GE(copy, 100);
  pxffcntl_(&copy, &getfd, &ign, &flags, &ierror);
  EXPECT_EQ(flags, FD_CLOEXEC);
  close(copy);
  close(fd);
}

namespace {

// One fcntl lock call through a "flock" record; returns IERROR.
fint4 lock_call(int fd, fint4 cmd, PxfRecord &lock, fint4 type, fint8 start, fint8 len,
                fint4 *result = nullptr) {
  lock.set_i4("l_type", type);
  lock.set_i4("l_whence", SEEK_SET);
  lock.set_i8("l_start", start);
  lock.set_i8("l_len", len);
  const fint4 ifd = fd;
  fint4 out = -7, ierror = -7;
  // For lock commands the argument is the handle of the record, where plain commands take a
  // number.
  pxffcntl_(&ifd, &cmd, lock.handle(), &out, &ierror);
  if (result) *result = out;
  return ierror;
}

}  // namespace

TEST_F(PxfIo, RecordLocksBetweenTwoProcesses) {
  const std::string path = dir.file("locked");
  kvtest::write_file(path, std::string(100, 'x'));
  const int fd = open(path.c_str(), O_RDWR);
  ASSERT_GE(fd, 0);
  PxfRecord lock("flock");
  fint4 result = -7;
  ASSERT_EQ(lock_call(fd, F_SETLK, lock, F_WRLCK, 0, 10, &result), 0);
  EXPECT_EQ(result, 0);
  // Read before the fork, since getpid in the child would give the child's own id.
  const pid_t holder = getpid();
  // Record locks belong to a process and are not inherited by fork, so a second process is needed
  // to meet a conflict.
  EXPECT_EQ(kvtest::child_exit_code([&] {
              const int cfd = open(path.c_str(), O_RDWR);
              PxfRecord probe("flock");
              // The conflicting lock comes back in the record.
              if (lock_call(cfd, F_GETLK, probe, F_WRLCK, 5, 1) != 0) return 1;
              // The probe asked about byte 5 alone, but the answer describes the lock that stands
              // in its way: the parent's bytes 0 to 9.
              if (probe.i4("l_type") != F_WRLCK || probe.i4("l_pid") != holder) return 2;
              if (probe.i8("l_start") != 0 || probe.i8("l_len") != 10) return 3;
              const fint4 e = lock_call(cfd, F_SETLK, probe, F_WRLCK, 5, 1);
              // POSIX permits either code for a lock held by someone else.
              if (e != EAGAIN && e != EACCES) return 4;
              if (lock_call(cfd, F_GETLK, probe, F_WRLCK, 20, 10) != 0) return 5;
              // Bytes 20 to 29 are free, which F_GETLK reports by changing the type to F_UNLCK.
              if (probe.i4("l_type") != F_UNLCK) return 6;
              return lock_call(cfd, F_SETLK, probe, F_WRLCK, 20, 10) == 0 ? 0 : 7;
            }),
            0);
  ASSERT_EQ(lock_call(fd, F_SETLK, lock, F_UNLCK, 0, 10), 0);
  EXPECT_EQ(kvtest::child_exit_code([&] {
              const int cfd = open(path.c_str(), O_RDWR);
              PxfRecord probe("flock");
              // F_SETLKW waits for a lock that is held, so the child returns only if the parent's
              // unlock took effect.
              return lock_call(cfd, F_SETLKW, probe, F_WRLCK, 0, 10) == 0 ? 0 : 1;
            }),
            0);
  close(fd);
}

TEST_F(PxfIo, LockRecordIsCheckedAndCopiedBack) {
  kvtest::write_file(dir.file("ro"), "x");
  const int fd = open(dir.file("ro").c_str(), O_RDONLY);
  ASSERT_GE(fd, 0);
  PxfRecord lock("flock");
  // l_type reaches the system cut to 16 bits and comes back widened, also
  // when the call fails (a write lock on a read-only descriptor).
  fint4 result = 0;
  // 0x10000 lies above the 16 bits of the system's field, so what arrives is a plain F_WRLCK.
  // EBADF shows that it was taken as a write lock, which this read-only descriptor cannot have.
  EXPECT_EQ(lock_call(fd, F_SETLK, lock, 0x10000 | F_WRLCK, 0, 1, &result), EBADF);
  EXPECT_EQ(result, -1);
  EXPECT_EQ(lock.i4("l_type"), F_WRLCK);
  PxfRecord stat("stat");
  const fint4 ifd = fd, getlk = F_GETLK, none = 0;
  fint4 ierror = -7;
  result = 55;
  pxffcntl_(&ifd, &getlk, stat.handle(), &result, &ierror);
  EXPECT_EQ(ierror, EINVAL);
  // The 55 survives because a record of the wrong type is refused before the system is asked. In
  // the failed lock above the system was asked, and the result was -1.
  EXPECT_EQ(result, 55);
  pxffcntl_(&ifd, &getlk, &none, &result, &ierror);
  // Handle 0 names no record and gives 127, while the stat record gave EINVAL; errno is EINVAL in
  // this case as well.
  EXPECT_EQ(ierror, 127);
  EXPECT_EQ(errno, EINVAL);
  EXPECT_EQ(result, 55);
  close(fd);
}

TEST_F(PxfIo, UnitRoutinesOnUnitsThatAreNotConnected) {
  const fint4 unit = 4711, offset = 0, whence = 0;
  fint4 fd = 0, ierror = -7, pos = 55;
  pxffileno_(&unit, &fd, &ierror);
  EXPECT_LT(fd, 0);
  EXPECT_EQ(ierror, EBADF);
  pxffflush_(&unit, &ierror);
  EXPECT_EQ(ierror, EBADF);
  pxffseek_(&unit, &offset, &whence, &ierror);
  EXPECT_EQ(ierror, EINVAL);
  pxfftell_(&unit, &pos, &ierror);
  EXPECT_EQ(ierror, EINVAL);
  // Unlike the descriptor of pxffileno_, the position is not written on failure.
  EXPECT_EQ(pos, 55);
  char ch[2] = {'a', 'b'};
  pxffgetc_(&unit, ch, &ierror, 2);
  EXPECT_LT(ierror, 0);  // the run-time library's own code
  // The buffer must come back unchanged, since no character was read.
  EXPECT_EQ(ch[0], 'a');
  pxffputc_(&unit, ch, &ierror, 1);
  EXPECT_LT(ierror, 0);
  // A CHARACTER of length 0 has no character to give or take.
  const fint4 out = 6;
  // Unit 6 is connected to standard output, as the descriptor 1 below confirms, so EINVAL here
  // comes from the length and not from the unit.
  pxffputc_(&out, ch, &ierror, 0);
  EXPECT_EQ(ierror, EINVAL);
  pxffgetc_(&out, ch, &ierror, 0);
  EXPECT_EQ(ierror, EINVAL);
  pxffileno_(&out, &fd, &ierror);
  EXPECT_EQ(fd, 1);
  EXPECT_EQ(ierror, 0);
}

TEST_F(PxfIo, PosixioReportsTheOldFlag) {
  fint4 flag = 1, old = -7, ierror = -7;
  // The flag outlives the call, and its first old value depends on what ran before, so it is not
  // checked.
  pxfposixio_(&flag, &old, &ierror);
  EXPECT_EQ(ierror, 0);
  flag = 0;
  pxfposixio_(&flag, &old, &ierror);
  EXPECT_EQ(old, 1);
  EXPECT_EQ(ierror, EINVAL);  // the flag was still handed over
  // The old value 0 proves that the previous call stored its flag although it returned EINVAL. The
  // test also ends with the flag at 0.
  pxfposixio_(&flag, &old, &ierror);
  EXPECT_EQ(old, 0);
}
