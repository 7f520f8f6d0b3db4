! SPDX-License-Identifier: MIT
! Example of: ierrno, getlasterror, getlasterrorqq
! Where a failure's number goes: UNIX-style file routines store it for
! ierrno; QQ routines leave it in errno, read with getlasterrorqq.
program ierrno_example
  use kavmor_port
  implicit none
  integer :: status

  status = chdir('no-such-directory')
  print '(a, i0, a, i0)', 'chdir: ', status, ', ierrno ', ierrno()
  if (.not. deldirqq('no-such-directory')) then
    print '(a, i0, a, i0)', 'deldirqq: errno ', getlasterrorqq(), ' = ', getlasterror()
  end if
  print '(a, i0)', 'ierrno still: ', ierrno()
end program ierrno_example
! Output:
! chdir: 2, ierrno 2
! deldirqq: errno 2 = 2
! ierrno still: 2
