! Flang copy of tests/fortran/legacy_external.f90, with the C library's
! clock in place of GNU Fortran's TIME8.  Legacy code without the modules,
! as it is found: the routines are declared by type only.  Names that GNU Fortran also has as intrinsics reach the
! library only when declared EXTERNAL; each check rests on something only the
! library does.
program legacy_external
  use kvtest_check
  use, intrinsic :: iso_c_binding, only: c_int, c_long
  implicit none
  interface
    ! The C library's clock, the reference here (Flang has no TIME8).
    integer(c_int) function clock_gettime(clock, ts) bind(C, name='clock_gettime')
      import :: c_int, c_long
      integer(c_int), value :: clock
      integer(c_long), intent(out) :: ts(2)
    end function clock_gettime
  end interface
  integer(4), external :: stat, system, getpid, time, ierrno
  external itime, pxfgetpid
  integer(4) :: info(12), hms(3), r, id, ierror, now

  r = stat('/nonexistent/kavmor', info)
  call check(r == 2 .and. ierrno() == 2, 'stat and ierrno: portlib_local_errno is the library''s')

  r = system('kill -9 $$')
  call check(r == 128 + 9, 'system reports a killed command as 128 + the signal')

  call pxfgetpid(id, ierror)
  call check(getpid() == id .and. ierror == 0, 'getpid')

  now = time()                            ! an INTEGER(4) caller takes the low 32 bits
  call check(abs(int(now, 8) - epoch()) <= 1, 'time')

  hms = -1
  call itime(hms)
  call check(all(hms >= 0) .and. hms(1) < 24 .and. hms(2) < 60, 'itime')
  print '(a)', 'EXTERNAL declarations reach the library'

contains

  ! Seconds since 1970 by the C library's real-time clock.
  integer(8) function epoch()
    integer(c_long) :: ts(2)
    epoch = -1
    if (clock_gettime(0_c_int, ts) == 0) epoch = ts(1)
  end function epoch
end program legacy_external
