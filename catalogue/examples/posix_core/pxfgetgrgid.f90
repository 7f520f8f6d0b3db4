! SPDX-License-Identifier: MIT
! Example of: pxfgetgrgid, pxfgetgrnam
! Look a group up by number, then by the name found; an unknown group gives
! ENOENT and leaves the record unchanged.
program pxfgetgrgid_example
  use kavmor_posix
  implicit none
  integer(4) :: jgroup, ierror, gid, found, ilen
  character(len=64) :: name

  call pxfstructcreate('group', jgroup, ierror)
  if (ierror /= 0) error stop 'pxfstructcreate failed'
  call pxfgetgid(gid, ierror)
  call pxfgetgrgid(gid, jgroup, ierror)
  if (ierror /= 0) then
    print '(a, i0, a, i0)', 'group ', gid, ' has no entry: IERROR ', ierror
    stop
  end if
  call pxfstrget(jgroup, 'gr_name', name, ilen, ierror)
  print '(a, i0, 3a)', 'group ', gid, ' is "', name(1:ilen), '"'

  call pxfgetgrnam(name, ilen, jgroup, ierror)
  call pxfintget(jgroup, 'gr_gid', found, ierror)
  if (ierror /= 0 .or. found /= gid) error stop 'pxfgetgrnam should find the same group'
  call pxfgetgrnam('no-such-group', 0, jgroup, ierror)
  print '(a, i0, a, l1)', 'no-such-group: IERROR ', ierror, ', ENOENT ', ierror == ENOENT
  call pxfstructfree(jgroup, ierror)
end program pxfgetgrgid_example
! Output:
! group ... is "..."
! no-such-group: IERROR 2, ENOENT T
