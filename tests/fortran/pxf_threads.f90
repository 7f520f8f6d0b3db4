! SPDX-License-Identifier: MIT
! An OpenMP program whose threads each create, fill, read back and free their
! own "stat" records, read a directory through their own streams, look up a
! user and read the command line, all at once.  Every value read back must be
! the thread's own, and at the end every handle must be free again.  The
! number of threads is the first argument (8 if none); built without OpenMP
! it runs on one thread.
program pxf_threads
  use kavmor_posix
  use kvtest_check
  !$ use omp_lib
  implicit none
  integer, parameter :: nrec = 200, rounds = 20, nfiles = 5
  integer(4) :: nthreads, ierr, i, h, failures, jpw, rootlen, tid, nargs
  character(len=16) :: arg
  character(len=24) :: dirname
  character(len=64) :: rootname

  nthreads = 8
  arg = ' '
  nargs = command_argument_count()
  if (nargs >= 1) then
    call get_command_argument(1, arg)
    read (arg, *) nthreads
  end if
  !$ call omp_set_num_threads(nthreads)

  ! A directory of known content for the streams.
  write (dirname, '(a,i0,a)') 'pxf_threads_', nthreads, '.d'
  do i = 1, nfiles
    call pxfunlink(trim(dirname)//'/f'//achar(48 + i), 0, ierr)
  end do
  call pxfrmdir(dirname, 0, ierr)
  call pxfmkdir(dirname, 0, int(o'755'), ierr)
  call check(ierr == 0, 'mkdir')
  do i = 1, nfiles
    open (unit=10, file=trim(dirname)//'/f'//achar(48 + i), status='replace')
    close (10)
  end do

  call pxfstructcreate('passwd', jpw, ierr)
  call pxfgetpwuid(0, jpw, ierr)
  call check(ierr == 0, 'getpwuid 0')
  call pxfstrget(jpw, 'pw_name', rootname, rootlen, ierr)
  call pxfstructfree(jpw, ierr)

  failures = 0
  !$omp parallel private(tid) reduction(+:failures)
  tid = 0
  !$ tid = omp_get_thread_num()
  failures = failures + work(tid)
  !$omp end parallel
  call check(failures == 0, 'every thread read back only its own values')

  ! Nothing is left live: a fresh run of records is numbered from 1, densely.
  do i = 1, 2 * nrec * nthreads
    call pxfstructcreate('stat', h, ierr)
    call check(ierr == 0 .and. h == (i - 1) / 255 * 256 + mod(i - 1, 255) + 1, &
               'all handles were freed')
  end do
  do i = 1, 2 * nrec * nthreads
    h = (i - 1) / 255 * 256 + mod(i - 1, 255) + 1
    call pxfstructfree(h, ierr)
    call check(ierr == 0, 'free')
  end do

  do i = 1, nfiles
    call pxfunlink(trim(dirname)//'/f'//achar(48 + i), 0, ierr)
  end do
  call pxfrmdir(dirname, 0, ierr)
  print '(a,i0,a)', 'pxf_threads: ', nthreads, ' threads passed'

contains

  ! One thread's share; returns the number of wrong results it saw.
  integer function work(tid) result(bad)
    integer, intent(in) :: tid
    integer(4) :: hs(nrec), r, k, e, v, jdir, jent, entries, len
    integer(8) :: v8
    character(len=256) :: name
    integer(4) :: jp

    bad = 0
    do r = 1, rounds
      ! The library takes the command line from the run-time on its first call,
      ! which one of the threads makes while the others make theirs.
      if (ipxfargc() /= nargs) bad = bad + 1
      call pxfgetarg(1, name, len, e)
      if (nargs >= 1 .and. (e /= 0 .or. name(1:max(len, 0)) /= trim(arg))) bad = bad + 1
      do k = 1, nrec
        call pxfstructcreate('stat', hs(k), e)
        if (e /= 0 .or. hs(k) <= 0) bad = bad + 1
        call pxfintset(hs(k), 'st_mode', tid * 100000 + k, e)
        if (e /= 0) bad = bad + 1
        call pxfint8set(hs(k), 'st_size', int(tid, 8) * 10000000000_8 + r * 1000 + k, e)
        if (e /= 0) bad = bad + 1
      end do
      do k = 1, nrec
        call pxfintget(hs(k), 'st_mode', v, e)
        if (e /= 0 .or. v /= tid * 100000 + k) bad = bad + 1
        call pxfint8get(hs(k), 'st_size', v8, e)
        if (e /= 0 .or. v8 /= int(tid, 8) * 10000000000_8 + r * 1000 + k) bad = bad + 1
      end do

      ! A directory stream and a "dirent" record of the thread's own.
      call pxfstructcreate('dirent', jent, e)
      if (e /= 0) bad = bad + 1
      call pxfopendir(dirname, 0, jdir, e)
      if (e /= 0) bad = bad + 1
      entries = 0
      do
        call pxfreaddir(jdir, jent, e)
        if (e /= 0) exit
        call pxfstrget(jent, 'd_name', name, len, e)
        if (e /= 0) bad = bad + 1
        entries = entries + 1
      end do
      if (e /= 128 .or. entries /= nfiles + 2) bad = bad + 1
      call pxfclosedir(jdir, e)
      if (e /= 0 .or. jdir /= 0) bad = bad + 1
      call pxfstructfree(jent, e)
      if (e /= 0 .or. jent /= 0) bad = bad + 1

      ! The user database, from a "passwd" record of the thread's own.
      call pxfstructcreate('passwd', jp, e)
      call pxfgetpwuid(0, jp, e)
      if (e /= 0) bad = bad + 1
      call pxfstrget(jp, 'pw_name', name, len, e)
      if (e /= 0 .or. len /= rootlen .or. name(1:len) /= rootname(1:rootlen)) bad = bad + 1
      call pxfstructfree(jp, e)
      if (e /= 0) bad = bad + 1

      do k = 1, nrec
        call pxfstructfree(hs(k), e)
        if (e /= 0 .or. hs(k) /= 0) bad = bad + 1
      end do
    end do
  end function work

end program pxf_threads
