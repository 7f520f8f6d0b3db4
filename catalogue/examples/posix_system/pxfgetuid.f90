! SPDX-License-Identifier: MIT
! Example of: pxfgetuid, pxfgeteuid, pxfgetgid, pxfgetegid
! The real and effective user and group ids; these calls cannot fail.
program pxfgetuid_example
  use kavmor_posix
  implicit none
  integer(4) :: uid, euid, gid, egid, ierror

  call pxfgetuid(uid, ierror)
  call pxfgeteuid(euid, ierror)
  call pxfgetgid(gid, ierror)
  call pxfgetegid(egid, ierror)
  print '(a, i0, a, i0)', 'uid ', uid, ', gid ', gid
  print '(a, l1)', 'running as root: ', euid == 0
  if (euid /= uid .or. egid /= gid) print '(a)', 'a set-id program'
end program pxfgetuid_example
! Output:
! uid ..., gid ...
! running as root: ...
