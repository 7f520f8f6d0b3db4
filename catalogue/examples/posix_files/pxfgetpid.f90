! SPDX-License-Identifier: MIT
! Example of: pxfgetpid, pxfgetppid
! A forked child's parent id is the parent's process id.
program pxfgetpid_example
  use kavmor_posix
  implicit none
  integer(4) :: me, parent, child, ierror, istat, done

  call pxfgetpid(me, ierror)
  call pxfgetppid(parent, ierror)
  print '(a, i0, a, i0)', 'process ', me, ', parent ', parent
  flush (6)
  call pxffork(child, ierror)
  if (ierror /= 0) error stop 'pxffork failed'
  if (child == 0) then
    call pxfgetppid(parent, ierror)
    call pxffastexit(merge(0, 1, parent == me))
  end if
  call pxfwait(istat, done, ierror)
  print '(a, l1)', 'the child saw me as its parent: ', ipxfwexitstatus(istat) == 0
end program pxfgetpid_example
! Output:
! process ..., parent ...
! the child saw me as its parent: T
