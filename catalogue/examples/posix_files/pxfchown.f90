! SPDX-License-Identifier: MIT
! Example of: pxfchown
! Giving a file to its own owner and group needs no privilege; giving it to
! another user does, and an ordinary user gets EPERM.
program pxfchown_example
  use kavmor_posix
  implicit none
  integer(4) :: ierror, fd, uid, gid

  call pxfcreat('mine.txt', 0, int(o'644'), fd, ierror)
  call pxfclose(fd, ierror)
  call pxfgetuid(uid, ierror)
  call pxfgetgid(gid, ierror)
  call pxfchown('mine.txt', 0, uid, gid, ierror)
  print '(a, i0)', 'to my own user and group: IERROR ', ierror
  call pxfchown('mine.txt', 0, 65534, 65534, ierror)
  if (ierror == 0) then
    print '(a)', 'to user 65534: done (a privileged caller)'
  else
    print '(a, l1)', 'to user 65534: refused, EPERM ', ierror == EPERM
  end if
  call pxfchown('missing', 0, uid, gid, ierror)
  print '(a, i0)', 'missing: IERROR ', ierror
end program pxfchown_example
! Output:
! to my own user and group: IERROR 0
! to user 65534: ...
! missing: IERROR 2
