! SPDX-License-Identifier: MIT
! Who and where: the login name, the user and process numbers and the host.
program identity
  use kavmor_port
  implicit none
  character(len=64) :: login
  character(len=256) :: host

  call getlog(login)
  if (hostnam(host) /= 0) error stop 'no host name'
  print '(a, a, a, a)', 'user ', trim(login), ' on ', trim(host)
  print '(a, i0, a, l1)', 'uid ', getuid(), ', pid positive: ', getpid() > 0
end program identity
! Output:
! user ... on ...
! uid ..., pid positive: T
