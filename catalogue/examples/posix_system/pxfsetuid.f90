! SPDX-License-Identifier: MIT
! Example of: pxfsetuid, pxfsetgid
! Setting one's own ids always works; changing to another user needs
! privilege, so a forked child tries it and an ordinary user gets EPERM.
program pxfsetuid_example
  use kavmor_posix
  implicit none
  integer(4), parameter :: NOBODY = 65534
  integer(4) :: uid, gid, pid, ierror, istat, done

  call pxfgetuid(uid, ierror)
  call pxfgetgid(gid, ierror)
  call pxfsetgid(gid, ierror)
  call pxfsetuid(uid, ierror)
  print '(a, i0)', 'my own ids: IERROR ', ierror
  flush (6)
  call pxffork(pid, ierror)
  if (ierror /= 0) error stop 'pxffork failed'
  if (pid == 0) then
    call pxfsetgid(NOBODY, ierror)               ! the group first, while still allowed
    if (ierror == 0) call pxfsetuid(NOBODY, ierror)
    call pxffastexit(ierror)
  end if
  call pxfwait(istat, done, ierror)
  select case (ipxfwexitstatus(istat))
  case (0)
    print '(a)', 'the child became user 65534 (a privileged caller)'
  case (EPERM)
    print '(a)', 'the child was refused: EPERM'
  case default
    print '(a, i0)', 'the child failed: IERROR ', ipxfwexitstatus(istat)
  end select
end program pxfsetuid_example
! Output:
! my own ids: IERROR 0
! the child ...
