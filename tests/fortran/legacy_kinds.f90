! SPDX-License-Identifier: MIT
! Older code as it was written, through the modules: the `$` spellings of
! the named values and of the file information record, the kinds such code
! declares (an INTEGER(4) listing handle and sort count, INTEGER(8) POSIX
! handles and time values) and an alarm procedure whose form the module
! checks.  GNU Fortran takes the `$` names with -fdollar-ok, which the build
! and the installed package files give.
program legacy_kinds
  use kavmor_port
  use kavmor_posix
  use kvtest_check
  implicit none
  type(FILE$INFO) :: info
  type(FILE$INFOI8) :: info8
  character(len=256) :: dir
  character(len=25) :: text
  integer(4) :: handle4, n, entries, count4, key, fields(9), fields8(9), times(9)
  ! sortqq sees the array by its address only: VOLATILE tells the compiler
  ! that the call changes it.
  integer(4), volatile :: values(5)
  integer(8) :: jstat, jnone, mode8, now, big
  integer(4) :: ierror, mode

  ! The `$` names are the same values as today's names.
  call check(FILE$FIRST == FILE_FIRST .and. FILE$LAST == FILE_LAST .and. FILE$ERROR == FILE_ERROR, &
             'FILE$ listing values')
  call check(FILE$DIR == FILE_DIR .and. FILE$READONLY == FILE_READONLY .and. &
             FILE$HIDDEN == FILE_HIDDEN .and. FILE$SYSTEM == FILE_SYSTEM .and. &
             FILE$NORMAL == FILE_NORMAL, 'FILE$ attribute bits')
  call check(SRT$INTEGER1 == SRT_INT1 .and. SRT$INTEGER2 == SRT_INT2 .and. &
             SRT$INTEGER4 == SRT_INT4 .and. SRT$INTEGER8 == SRT_INT8 .and. &
             SRT$REAL4 == SRT_REAL4 .and. SRT$REAL8 == SRT_REAL8 .and. SRT$REAL16 == SRT_REAL16, &
             'SRT$ element codes')
  call check(FPCW$MCW_RC == FPCW_MCW_RC .and. FPCW$CHOP == FPCW_CHOP .and. &
             FPCW$ZERODIVIDE == FPCW_ZERODIVIDE .and. FPCW$64 == FPCW_64, 'FPCW$ bits')
  call check(FPSW$INVALID == FPSW_INVALID .and. FPSW$MSW_EM == FPSW_MSW_EM, 'FPSW$ bits')
  call check(SIG$INT == SIG_INT .and. SIG$FPE == SIG_FPE .and. SIG$ABRT == SIG_ABRT, 'SIG$ numbers')

  ! FILE$CURDRIVE, assigned to the variable that is passed, asks for the
  ! current drive: the working directory.
  dir = FILE$CURDRIVE
  n = getdrivedirqq(dir)
  call check(n > 0 .and. dir(1:1) == '/', 'getdrivedirqq with FILE$CURDRIVE')

  ! A listing of "/" with its handle in an INTEGER(4), into FILE$INFO.
  handle4 = FILE$FIRST
  entries = 0
  do
    n = getfileinfoqq('/*', info, handle4)
    if (n == 0) exit
    entries = entries + 1
    if (info%name(1:n) == '.') call check(iand(info%permit, FILE$DIR) /= 0 .and. &
                                          info%lastwrite /= 0, 'FILE$INFO components of "."')
  end do
  call check(entries >= 3 .and. handle4 == FILE$LAST, 'INTEGER(4) listing handle to its end')
  handle4 = FILE$FIRST
  entries = 0
  do while (getfileinfoqqi8('/*', info8, handle4) > 0)
    entries = entries + 1
  end do
  call check(entries >= 3 .and. handle4 == FILE$LAST, 'getfileinfoqqi8 with an INTEGER(4) handle')
  handle4 = 999
  call check(getfileinfoqq('/*', info, handle4) == 0 .and. handle4 == FILE$ERROR, &
             'an INTEGER(4) handle that is no listing ends as FILE$ERROR')

  ! POSIX records named by INTEGER(8) handles.
  call pxfstructcreate('stat', jstat, ierror)
  call check(ierror == 0, 'pxfstructcreate into an INTEGER(8) handle')
  call pxfstat('/', 0, jstat, ierror)
  call check(ierror == 0, 'pxfstat with an INTEGER(8) handle')
  call pxfintget(jstat, 'st_mode', mode, ierror)
  call check(ierror == 0 .and. iand(mode, int(o'170000')) == int(o'040000'), 'st_mode of /')
  call pxfintget(jstat, 'st_mode', mode8, ierror)
  call check(ierror == 0 .and. mode8 == mode, 'INTEGER(8) value from an INTEGER(8) handle')
  call check(ipxfconst('ENOHANDLE') == 127, 'ENOHANDLE is 127')
  big = 2_8**40 + jstat
  call pxfintget(big, 'st_mode', mode, ierror)
  call check(ierror == 127, 'a handle beyond INTEGER(4) names no record')
  call pxfstructfree(jstat, ierror)
  call check(ierror == 0, 'pxfstructfree of an INTEGER(8) handle')
  jnone = 0
  call pxfstructfree(jnone, ierror)
  call check(ierror /= 0, 'pxfstructfree of handle 0 fails')

  ! sortqq and bsearchqq with the count in an INTEGER(4).
  values = [5, -1, 3, 9, 0]
  count4 = size(values)
  call sortqq(loc(values), count4, SRT$INTEGER4)
  call check(all(values == [-1, 0, 3, 5, 9]) .and. count4 == 5, 'sortqq with an INTEGER(4) count')
  key = 5
  call check(bsearchqq(loc(key), loc(values), count4, SRT$INTEGER4) == 4, 'bsearchqq, INTEGER(4) count')
  count4 = 0
  call sortqq(loc(values), count4, SRT$INTEGER4)
  call check(count4 == 0, 'sortqq refuses a count of 0')

  ! Time values in INTEGER(8), as time() returns them.
  now = time()
  text = ctime(time())
  dir = ctime(int(now, 4))
  call check(text(25:25) == achar(10) .and. text == dir(1:25) .or. time() /= now, 'ctime(time())')
  call gmtime(86400_8, fields8)
  call gmtime(86400, fields)
  call check(all(fields8 == fields) .and. fields(4) == 2, 'gmtime of an INTEGER(8) time')
  call ltime(0_8, fields8)
  call ltime(0, fields)
  call check(all(fields8 == fields), 'ltime of an INTEGER(8) time')
  call pxflocaltime(0_8, times, ierror)
  call check(ierror == 0, 'pxflocaltime of an INTEGER(8) time')
  call pxflocaltime(2_8**33, times, ierror)
  call check(ierror == 75, 'pxflocaltime refuses a time beyond INTEGER(4) with EOVERFLOW')

  ! The module states the alarm procedure's form: a subroutine or an
  ! INTEGER(4) function, without arguments.  (One with arguments does not
  ! compile: the test legacy_kinds.wrong_alarm_procedure.)
  n = alarm(0, ring)
  call check(n == 0, 'alarm with a subroutine')
  n = alarm(0, ring_function)
  call check(n == 0, 'alarm with a function')
  print '(a)', 'legacy kinds: ok'

contains
  subroutine ring()
  end subroutine ring

  integer(4) function ring_function()
    ring_function = 0
  end function ring_function
end program legacy_kinds
