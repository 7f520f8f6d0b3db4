! SPDX-License-Identifier: MIT
! A user's entry of the user database: a "passwd" record filled by
! pxfgetpwuid, its strings read with pxfstrget.
program user_entry
  use kavmor_posix
  implicit none
  integer(4) :: jpw, ierror, length, uid
  character(len=256) :: dir

  call pxfstructcreate('passwd', jpw, ierror)
  if (ierror /= 0) error stop 'pxfstructcreate failed'
  call pxfgetuid(uid, ierror)
  call pxfgetpwuid(uid, jpw, ierror)
  if (ierror /= 0) then
    print '(a, i0)', 'no entry for this user: ierror ', ierror
  else
    call pxfstrget(jpw, 'pw_dir', dir, length, ierror)
    print '(a, l1)', 'home directory known: ', length > 0
  end if
  call pxfstructfree(jpw, ierror)
end program user_entry
! Output:
! ...
