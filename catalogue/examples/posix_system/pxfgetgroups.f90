! SPDX-License-Identifier: MIT
! Example of: pxfgetgroups
! Ask for the number of supplementary groups first (list size 0), then for
! the list; a list too small for them gives EINVAL.
program pxfgetgroups_example
  use kavmor_posix
  implicit none
  integer(4) :: n, got, ierror, dummy(1)
  integer(4), allocatable :: groups(:)

  call pxfgetgroups(0, dummy, n, ierror)
  if (ierror /= 0) error stop 'pxfgetgroups failed'
  allocate (groups(max(n, 1)))
  call pxfgetgroups(size(groups), groups, got, ierror)
  if (ierror /= 0) error stop 'pxfgetgroups failed'
  print '(a, l1)', 'both calls agree on the number: ', got == n
  if (n > 1) then
    call pxfgetgroups(1, groups, got, ierror)
    if (ierror /= EINVAL) error stop 'a list of 1 should be too small'
  end if
  deallocate (groups)
end program pxfgetgroups_example
! Output:
! both calls agree on the number: T
