! SPDX-License-Identifier: MIT
! Example of: pxfwifexited, ipxfwexitstatus, pxfwifsignaled, ipxfwtermsig, pxfwifstopped, ipxfwstopsig
! Decode wait statuses. Test the kind first: the value functions do not.
program pxfwifexited_example
  use kavmor_posix
  implicit none
  integer(4) :: statuses(3), i, s

  statuses = [int(z'0100'), 9, int(z'137F')]     ! exit 1, SIGKILL, stopped by SIGSTOP
  do i = 1, size(statuses)
    s = statuses(i)
    if (pxfwifexited(s)) then
      print '(a, i0)', 'exited with status ', ipxfwexitstatus(s)
    else if (pxfwifsignaled(s)) then
      print '(a, i0)', 'killed by signal ', ipxfwtermsig(s)
    else if (pxfwifstopped(s)) then
      print '(a, i0)', 'stopped by signal ', ipxfwstopsig(s)
    end if
  end do
end program pxfwifexited_example
! Output:
! exited with status 1
! killed by signal 9
! stopped by signal 19
