! SPDX-License-Identifier: MIT
! Legacy code without the modules, as it is found: the routines are declared
! by type only.  Names that GNU Fortran also has as intrinsics reach the
! library only when declared EXTERNAL; each check rests on something only the
! library does.
program legacy_external
  use kvtest_check
  implicit none
  integer(4), external :: stat, system, getpid, time, ierrno
  external itime, pxfgetpid
  integer(4) :: info(12), hms(3), r, id, ierror, now
  integer(8) :: before

  r = stat('/nonexistent/kavmor', info)
  call check(r == 2 .and. ierrno() == 2, 'stat and ierrno: portlib_local_errno is the library''s')

  r = system('kill -9 $$')
  call check(r == 128 + 9, 'system reports a killed command as 128 + the signal')

  call pxfgetpid(id, ierror)
  call check(getpid() == id .and. ierror == 0, 'getpid')

  ! The C library's clock, read on both sides.  time() reads the clock as of
  ! the last timer tick, so just after a second begins it may still give the
  ! one before.
  before = epoch_seconds()
  now = time()                            ! an INTEGER(4) caller takes the low 32 bits
  call check(int(now, 8) >= before - 1 .and. int(now, 8) <= epoch_seconds(), 'time')

  hms = -1
  call itime(hms)
  call check(all(hms >= 0) .and. hms(1) < 24 .and. hms(2) < 60, 'itime')
  print '(a)', 'EXTERNAL declarations reach the library'
end program legacy_external
