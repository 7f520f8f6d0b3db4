! SPDX-License-Identifier: MIT
! Records, components, named constants, procedure handles and the user
! database of the POSIX binding.
module core_example_procs
  implicit none
contains
  subroutine twice(ival)
    integer(4) :: ival
    ival = 2 * ival
  end subroutine twice
end module core_example_procs

program posix_core
  use kavmor_posix
  use core_example_procs
  implicit none
  integer(4) :: jpw, jcopy, jtms, jsub, ierror, ival, ilen, uid
  integer(8) :: big
  character(len=64) :: text

  ! Named constants: the first word counts, letter case does not.
  call pxfconst('sigint and the rest is ignored', ival, ierror)
  if (ierror /= 0 .or. ival /= 2) error stop 'SIGINT should be 2'
  if (ipxfconst('O_CREAT') /= 64) error stop 'O_CREAT should be 64'
  call pxfconst('NO_SUCH_NAME', ival, ierror)
  if (ierror /= ENONAME .or. ival /= -1) error stop 'an unknown name gives ENONAME'

  ! The calling user's entry of the user database.
  call pxfstructcreate('passwd', jpw, ierror)
  if (ierror /= 0) error stop 'pxfstructcreate failed'
  call pxfgetuid(uid, ierror)
  call pxfgetpwuid(uid, jpw, ierror)
  if (ierror == 0) then
    call pxfstrget(jpw, 'pw_name', text, ilen, ierror)
    print '(a, i0, 3a)', 'user ', uid, ' is "', text(1:ilen), '"'
  else
    print '(a, i0, a, i0)', 'user ', uid, ' has no entry: IERROR ', ierror
  end if

  ! A deep copy keeps its own strings.
  call pxfstructcreate('passwd', jcopy, ierror)
  call pxfstrset(jpw, 'pw_shell', '/bin/sh   ', 10, ierror)
  call pxfstructcopy('passwd', jpw, jcopy, ierror)
  if (ierror /= 0) error stop 'pxfstructcopy failed'
  call pxfstrset(jpw, 'pw_shell', 'changed', 7, ierror)
  call pxfstrget(jcopy, 'pw_shell', text, ilen, ierror)
  if (ierror /= 0 .or. text(1:ilen) /= '/bin/sh') error stop 'the copy should keep /bin/sh'

  ! A string too long for its CHARACTER variable is cut and reported.
  call pxfstrget(jcopy, 'pw_shell', text(1:4), ilen, ierror)
  if (ierror /= ETRUNC .or. ilen /= 7) error stop 'expected ETRUNC and the full length'

  ! 64-bit components: INTEGER(8) always fits, INTEGER(4) only when the value does.
  call pxfstructcreate('TMS', jtms, ierror)
  call pxfint8set(jtms, 'tms_utime', 3000000000_8, ierror)
  call pxfint8get(jtms, 'tms_utime', big, ierror)
  if (ierror /= 0 .or. big /= 3000000000_8) error stop 'pxfint8get should give it all'
  call pxfintget(jtms, 'tms_utime', ival, ierror)
  if (ierror /= ERANGE .or. ival /= 0) error stop 'pxfintget should report ERANGE'
  call pxfintget(jtms, 'st_size', ival, ierror)
  if (ierror /= ENONAME) error stop 'st_size is not a tms component'

  ! A subroutine named by a static handle.
  call pxfgetsubhandle(twice, jsub, ierror)
  ival = 21
  call pxfcallsubhandle(jsub, ival, ierror)
  if (ierror /= 0 .or. ival /= 42) error stop 'the subroutine should have doubled 21'

  call pxfstructfree(jtms, ierror)
  call pxfstructfree(jcopy, ierror)
  call pxfstructfree(jpw, ierror)
  if (ierror /= 0 .or. jpw /= 0) error stop 'pxfstructfree should zero the handle'
  call pxfstructfree(jpw, ierror)
  if (ierror /= ENOHANDLE) error stop 'a freed handle names nothing'
  print '(a)', 'posix_core example done'
end program posix_core
