! SPDX-License-Identifier: MIT
! Example of: pxfgetpgrp, pxfsetsid, pxfsetpgid
! A forked child starts a session of its own, and so leads a new process
! group; as a session leader it may not move to another group.
program pxfgetpgrp_example
  use kavmor_posix
  implicit none
  integer(4) :: pid, ierror, sid, pgrp, me, istat, done

  call pxfgetpgrp(pgrp, ierror)
  print '(a, i0)', 'my process group: ', pgrp
  flush (6)
  call pxffork(pid, ierror)
  if (ierror /= 0) error stop 'pxffork failed'
  if (pid == 0) then
    call pxfsetsid(sid, ierror)
    if (ierror /= 0) error stop 'pxfsetsid failed'
    call pxfgetpid(me, ierror)
    call pxfgetpgrp(pgrp, ierror)
    print '(a, l1, a, l1)', 'child: session id is my pid ', sid == me, &
        ', and so is my group ', pgrp == me
    call pxfsetpgid(0, pgrp + 1, ierror)
    print '(a, l1)', 'child: moving a session leader: EPERM ', ierror == EPERM
    call pxfexit(0)
  end if
  call pxfwait(istat, done, ierror)
  call pxfsetpgid(pid, 0, ierror)                ! the child is gone
  print '(a, i0)', 'parent: moving the ended child: IERROR ', ierror
end program pxfgetpgrp_example
! Output:
! my process group: ...
! child: session id is my pid T, and so is my group T
! child: moving a session leader: EPERM T
! parent: moving the ended child: IERROR 3
