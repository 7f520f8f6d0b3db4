! SPDX-License-Identifier: MIT
! Example of: pxfgetpwuid, pxfgetpwnam
! The user database entry of the calling user, then of a user by name.
program pxfgetpwuid_example
  use kavmor_posix
  implicit none
  integer(4) :: jpw, ierror, uid, ilen, found
  character(len=256) :: name, dir

  call pxfstructcreate('passwd', jpw, ierror)
  if (ierror /= 0) error stop 'pxfstructcreate failed'
  call pxfgetuid(uid, ierror)
  call pxfgetpwuid(uid, jpw, ierror)
  if (ierror /= 0) then
    print '(a, i0, a, i0)', 'user ', uid, ' has no entry: IERROR ', ierror
    stop
  end if
  call pxfstrget(jpw, 'pw_name', name, ilen, ierror)
  call pxfstrget(jpw, 'pw_dir', dir, ilen, ierror)
  print '(a, i0, 5a)', 'user ', uid, ' is ', trim(name), ', home ', trim(dir)

  call pxfgetpwnam(name, 0, jpw, ierror)          ! 0: the name less its trailing blanks
  call pxfintget(jpw, 'pw_uid', found, ierror)
  if (ierror /= 0 .or. found /= uid) error stop 'pxfgetpwnam should find the same user'
  call pxfgetpwnam('no-such-user', 0, jpw, ierror)
  print '(a, i0)', 'no-such-user: IERROR ', ierror
  call pxfstructfree(jpw, ierror)
end program pxfgetpwuid_example
! Output:
! user ... is ..., home ...
! no-such-user: IERROR 2
