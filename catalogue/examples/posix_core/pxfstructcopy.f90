! SPDX-License-Identifier: MIT
! Example of: pxfstructcopy
! A copy of a "passwd" or "group" record is deep: it keeps its own strings.
! Both records must be of the type named.
program pxfstructcopy_example
  use kavmor_posix
  implicit none
  integer(4) :: jpw, jcopy, jtms, ierror, ilen
  character(len=32) :: shell

  call pxfstructcreate('passwd', jpw, ierror)
  call pxfstructcreate('passwd', jcopy, ierror)
  call pxfstructcreate('tms', jtms, ierror)
  if (ierror /= 0) error stop 'pxfstructcreate failed'

  call pxfstrset(jpw, 'pw_shell', '/bin/sh', 7, ierror)
  call pxfstructcopy('passwd', jpw, jcopy, ierror)
  if (ierror /= 0) error stop 'pxfstructcopy failed'
  call pxfstrset(jpw, 'pw_shell', '/bin/false', 10, ierror)   ! the copy keeps /bin/sh
  call pxfstrget(jcopy, 'pw_shell', shell, ilen, ierror)
  print '(3a)', 'the copy says "', shell(1:ilen), '"'

  call pxfstructcopy('passwd', jpw, jtms, ierror)
  print '(a, i0)', 'passwd into tms: IERROR ', ierror            ! EINVAL
  call pxfstructcopy('tms', jpw, jcopy, ierror)
  print '(a, i0)', 'two passwd records named tms: IERROR ', ierror   ! ENONAME

  call pxfstructfree(jtms, ierror)
  call pxfstructfree(jcopy, ierror)
  call pxfstructfree(jpw, ierror)
end program pxfstructcopy_example
! Output:
! the copy says "/bin/sh"
! passwd into tms: IERROR 22
! two passwd records named tms: IERROR 126
