! SPDX-License-Identifier: MIT
! Example of: pxfestrget
! The members of a "group" record, numbered 1 to gr_nmem; a number beyond
! the last member gives EARRAYLEN.
program pxfestrget_example
  use kavmor_posix
  implicit none
  integer(4) :: jgroup, ierror, nmem, i, ilen, gid
  character(len=64) :: member

  call pxfstructcreate('group', jgroup, ierror)
  if (ierror /= 0) error stop 'pxfstructcreate failed'
  call pxfgetgid(gid, ierror)
  call pxfgetgrgid(gid, jgroup, ierror)
  if (ierror /= 0) then
    print '(a, i0)', 'no group entry: IERROR ', ierror
    stop
  end if
  call pxfintget(jgroup, 'gr_nmem', nmem, ierror)
  do i = 1, nmem
    call pxfestrget(jgroup, 'gr_mem', i, member, ilen, ierror)
    if (ierror /= 0) error stop 'pxfestrget failed'
    write (*, '(a, 1x)', advance='no') member(1:ilen)
  end do
  print '(a, i0, a)', '(', nmem, ' members)'
  call pxfestrget(jgroup, 'gr_mem', nmem + 1, member, ilen, ierror)
  print '(a, i0)', 'one past the last member: IERROR ', ierror
  call pxfstructfree(jgroup, ierror)
end program pxfestrget_example
! Output:
! ...(... members)
! one past the last member: IERROR 125
