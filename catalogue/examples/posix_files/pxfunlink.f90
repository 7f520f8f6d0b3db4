! SPDX-License-Identifier: MIT
! Example of: pxfunlink, pxflink, pxfrename
! A hard link is a second name of one file; st_nlink counts the names.
program pxfunlink_example
  use kavmor_posix
  implicit none
  integer(4) :: ierror, fd, jstat
  integer(8) :: links

  call pxfcreat('a.txt', 0, int(o'644'), fd, ierror)
  call pxfclose(fd, ierror)
  call pxflink('a.txt', 0, 'b.txt', 0, ierror)
  if (ierror /= 0) error stop 'pxflink failed'
  call pxfstructcreate('stat', jstat, ierror)
  call pxfstat('a.txt', 0, jstat, ierror)
  call pxfint8get(jstat, 'st_nlink', links, ierror)
  print '(a, i0)', 'names of a.txt: ', links

  call pxfrename('b.txt', 0, 'c.txt', 0, ierror)
  if (ierror /= 0) error stop 'pxfrename failed'
  call pxfunlink('a.txt', 0, ierror)
  call pxfstat('c.txt', 0, jstat, ierror)
  call pxfint8get(jstat, 'st_nlink', links, ierror)
  print '(a, i0)', 'names of c.txt after unlinking a.txt: ', links
  call pxfunlink('a.txt', 0, ierror)
  print '(a, i0)', 'unlinking a.txt again: IERROR ', ierror
  call pxfunlink('c.txt', 0, ierror)
  call pxfstructfree(jstat, ierror)
end program pxfunlink_example
! Output:
! names of a.txt: 2
! names of c.txt after unlinking a.txt: 1
! unlinking a.txt again: IERROR 2
