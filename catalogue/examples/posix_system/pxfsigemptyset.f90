! SPDX-License-Identifier: MIT
! Example of: pxfsigemptyset, pxfsigfillset, pxfsigaddset, pxfsigdelset, pxfsigismember
! Signal sets live in "sigset" records. pxfsigismember gives 1 or 0, and
! -1 with EINVAL for a number that is no signal.
program pxfsigemptyset_example
  use kavmor_posix
  implicit none
  integer(4) :: jset, ierror, member

  call pxfstructcreate('sigset', jset, ierror)
  if (ierror /= 0) error stop 'pxfstructcreate failed'
  call pxfsigemptyset(jset, ierror)
  call pxfsigaddset(jset, SIGINT, ierror)
  call pxfsigaddset(jset, SIGTERM, ierror)
  if (ierror /= 0) error stop 'pxfsigaddset failed'
  call pxfsigdelset(jset, SIGINT, ierror)
  call pxfsigismember(jset, SIGINT, member, ierror)
  print '(a, i0)', 'SIGINT in the set: ', member
  call pxfsigismember(jset, SIGTERM, member, ierror)
  print '(a, i0)', 'SIGTERM in the set: ', member

  call pxfsigfillset(jset, ierror)
  call pxfsigismember(jset, SIGUSR1, member, ierror)
  print '(a, i0)', 'after pxfsigfillset, SIGUSR1: ', member
  call pxfsigismember(jset, 0, member, ierror)
  print '(a, i0, a, i0)', 'signal 0: ', member, ', IERROR ', ierror
  call pxfstructfree(jset, ierror)
end program pxfsigemptyset_example
! Output:
! SIGINT in the set: 0
! SIGTERM in the set: 1
! after pxfsigfillset, SIGUSR1: 1
! signal 0: -1, IERROR 22
