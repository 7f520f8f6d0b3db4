! SPDX-License-Identifier: MIT
! Written the way real programs call the library through its modules: the
! file information records, masks of the QQ floating-point words, INTEGER(2)
! and INTEGER(8) variables given to the base names, and the routines whose
! names GNU Fortran also knows (time, itime, getpid ...).
program real_code
  use kvtest_check
  use kavmor_port
  use kavmor_posix, only: pxfgetpid, pxfgetuid, pxfgetgid, pxfstructcreate, pxfstructfree, &
      pxfstat, pxfintget, pxffork, pxfsetuid, pxfexit, pxfwait, ipxfwexitstatus
  implicit none
  character(len=4096) :: top
  integer(4) :: ierror

  top = scratch_directory()
  call listing_records()
  call fp_words()
  call kind_generics()
  call identity_and_time()
  call clock_setters_refused()
  call check(delfilesqq(trim(top) // '/*') == 2 .and. deldirqq(top), 'clean up')
  print '(a)', 'real code compiles and runs'

contains

  function scratch_directory() result(dir)
    character(len=4096) :: dir, tmp
    integer(8) :: ticks
    integer :: i, u
    call get_environment_variable('TMPDIR', tmp)
    if (tmp == ' ') tmp = '/tmp'
    call system_clock(ticks)
    do i = 1, 100
      write (dir, '(a, a, i0, a, i0)') trim(tmp), '/kavmor-real-', ticks, '-', i
      if (makedirqq(dir)) exit
      call check(i < 100, 'a scratch directory')
    end do
    open (newunit=u, file=trim(dir) // '/one.dat', status='new', action='write')
    write (u, '(a)') 'four'                  ! 5 bytes with the newline
    close (u)
    open (newunit=u, file=trim(dir) // '/.two.dat', status='new', action='write')
    write (u, '(a)') 'eleven byte'           ! 12 bytes
    close (u)
  end function scratch_directory

  ! Both layouts: a wrong offset would garble the name or the length.
  subroutine listing_records()
    type(fileinfoqq) :: info
    type(fileinfoqqi8) :: info8
    integer(8) :: handle
    integer(4) :: n, seen

    seen = 0
    handle = FILE_FIRST
    do
      n = getfileinfoqq(trim(top) // '/*.dat', info, handle)
      if (n == 0) exit
      seen = seen + 1
      select case (info%name(1:n))
      case ('one.dat')
        call check(info%length == 5 .and. info%attributes == FILE_NORMAL, 'one.dat in fileinfoqq')
      case ('.two.dat')
        call check(info%length == 12 .and. info%attributes == FILE_HIDDEN, '.two.dat in fileinfoqq')
      case default
        call check(.false., 'unexpected entry ' // info%name(1:n))
      end select
      call check(info%modified > 0 .and. info%name(n+1:) == ' ', 'times and a blank-padded name')
    end do
    call check(seen == 2 .and. handle == FILE_LAST, 'fileinfoqq listing ends normally')

    seen = 0
    handle = FILE_FIRST
    do
      n = getfileinfoqqi8(trim(top) // '/o*', info8, handle)
      if (n == 0) exit
      seen = seen + 1
      call check(info8%name(1:n) == 'one.dat' .and. transfer(info8%length, 0_8) == 5_8 &
                 .and. info8%attributes == FILE_NORMAL .and. info8%modified > 0, 'fileinfoqqi8 record')
    end do
    call check(seen == 1 .and. handle == FILE_LAST, 'fileinfoqqi8 listing ends normally')
  end subroutine listing_records

  ! INTEGER(2) named values combine with the INTEGER(2) words directly.
  subroutine fp_words()
    integer(2) :: saved, cw, sw
    real(8) :: zero
    real(8), volatile :: x                   ! the division stays before the status read

    call getcontrolfpqq(saved)
    cw = ior(saved, FPCW_MCW_EM)                               ! every exception masked
    cw = ior(iand(cw, not(FPCW_MCW_RC)), FPCW_CHOP)            ! round toward zero
    cw = ior(iand(cw, not(FPCW_MCW_PC)), FPCW_53)
    call setcontrolfpqq(cw)
    call getcontrolfpqq(cw)
    call check(iand(cw, FPCW_MCW_RC) == FPCW_CHOP .and. iand(cw, FPCW_MCW_PC) == FPCW_53 &
               .and. iand(cw, FPCW_ZERODIVIDE) /= 0 .and. iand(cw, FPCW_INVALID) /= 0, &
               'control word fields by name')

    call clearstatusfpqq()
    zero = real(getpid() * 0, 8)             ! not a constant the compiler can fold
    x = 1.0_8 / zero
    call getstatusfpqq(sw)
    call check(x > huge(x) .and. iand(sw, FPSW_ZERODIVIDE) /= 0 .and. iand(sw, FPSW_INVALID) == 0, &
               'status word bits by name')
    call clearstatusfpqq()
    call getstatusfpqq(sw)
    call check(iand(sw, FPSW_MSW_EM) == 0, 'status cleared')
    call setcontrolfpqq(saved)
  end subroutine fp_words

  subroutine kind_generics()
    integer(2) :: h2, m2, s2, c2, y2, mo2, d2
    integer(4) :: h4, m4, s4, c4, y4, mo4, d4, st4(12), v(3), mm, dd, yy, jstat
    integer(8) :: st8(12), word8, size8

    call gettim(h2, m2, s2, c2)
    call gettim(h4, m4, s4, c4)
    call check(h2 >= 0 .and. h2 < 24 .and. c2 >= 0 .and. c2 < 100 .and. h4 >= 0 .and. h4 < 24, &
               'gettim with INTEGER(2) and INTEGER(4)')
    call getdat(y2, mo2, d2)
    call getdat(y4, mo4, d4)
    call check(y2 == y4 .and. y4 >= 2024 .and. mo2 >= 1 .and. mo2 <= 12 .and. d2 >= 1, &
               'getdat with INTEGER(2) and INTEGER(4)')

    call check(stat(trim(top) // '/one.dat', st8) == 0 .and. st8(8) == 5_8, 'stat into INTEGER(8)')
    call check(stat(trim(top) // '/one.dat', st4) == 0 .and. st4(8) == 5, 'stat into INTEGER(4)')
    call check(lstat(trim(top) // '/one.dat', st8) == 0 .and. st8(8) == 5_8, 'lstat into INTEGER(8)')

    call idate(v)
    call idate(mm, dd, yy)
    call check(v(1) == dd .and. v(2) == mm .and. v(3) == yy .and. yy == mod(y4, 100), &
               'idate: array and three arguments')

    word8 = 0
    call bis(40, word8)
    call check(word8 == ishft(1_8, 40) .and. bit(40, word8) == 1 .and. bit(4, 16) == 1, 'bis and bit in 64 bits')
    call bic(40, word8)
    call check(word8 == 0, 'bic in 64 bits')

    call pxfstructcreate('stat', jstat, ierror)
    call pxfstat(trim(top) // '/.two.dat', 0, jstat, ierror)
    call pxfintget(jstat, 'st_size', size8, ierror)          ! the INTEGER(8) accessor
    call check(ierror == 0 .and. size8 == 12_8, 'pxfintget with an INTEGER(8) value')
    call pxfstructfree(jstat, ierror)
  end subroutine kind_generics

  subroutine identity_and_time()
    integer(4) :: id, hms(3), total4, avail4
    integer(8) :: before, now, total8, avail8
    integer(2) :: h, m, s, c

    call pxfgetpid(id, ierror)
    call check(getpid() == id, 'getpid')
    call pxfgetuid(id, ierror)
    call check(getuid() == id, 'getuid')
    call pxfgetgid(id, ierror)
    call check(getgid() == id, 'getgid')

    ! The C library's clock, read on both sides; time() reads it as of the
    ! last timer tick, so just after a second begins it may give the one before.
    before = epoch_seconds()
    now = time()
    call check(now >= before - 1 .and. now <= epoch_seconds() .and. now > 1700000000_8, &
               'time in 64 bits')
    call itime(hms)
    call gettim(h, m, s, c)
    call check(hms(1) == h .or. hms(1) == mod(h + 23, 24), 'itime hour')
    call check(all(hms >= 0) .and. hms(2) < 60 .and. hms(3) < 61, 'itime fields')

    total4 = -7
    avail4 = -7
    total8 = -7
    avail8 = -7
    call check(.not. getdrivesizeqq('C:', total4, avail4) .and. total4 == -7 .and. avail4 == -7, &
               'getdrivesizeqq writes nothing')
    call check(.not. getdrivesizeqq('C:', total8, avail8) .and. total8 == -7 .and. avail8 == -7, &
               'getdrivesizeqqi8 through the generic name')
  end subroutine identity_and_time

  ! settim and setdat with INTEGER(2) variables, in a child without the
  ! privilege to set the clock: both are refused and the clock stays.
  subroutine clock_setters_refused()
    integer(4) :: pid, status, ret
    integer(2) :: h, m, s, c, y, mo, d
    call pxffork(pid, ierror)
    call check(ierror == 0, 'fork')
    if (pid == 0) then
      if (getuid() == 0) call pxfsetuid(65534, ierror)
      if (getuid() == 0) call pxfexit(3)
      call gettim(h, m, s, c)
      call getdat(y, mo, d)
      if (settim(h, m, s)) call pxfexit(1)
      if (setdat(int(y - 1900, 2), int(mo - 1, 2), d)) call pxfexit(2)
      call pxfexit(0)
    end if
    call pxfwait(status, ret, ierror)
    call check(ierror == 0 .and. ret == pid .and. ipxfwexitstatus(status) == 0, &
               'settim and setdat with INTEGER(2) refused without the privilege')
  end subroutine clock_setters_refused

end program real_code
