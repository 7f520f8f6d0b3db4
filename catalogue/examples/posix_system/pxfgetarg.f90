! SPDX-License-Identifier: MIT
! Example of: pxfgetarg, ipxfargc
! Argument 0 is the program's name, 1 to ipxfargc() the arguments after it.
program pxfgetarg_example
  use kavmor_posix
  implicit none
  integer(4) :: i, ierror, ilen
  character(len=256) :: arg

  call pxfgetarg(0, arg, ilen, ierror)
  if (ierror /= 0) error stop 'pxfgetarg failed'
  print '(2a)', 'program: ', arg(1:ilen)
  print '(a, i0)', 'arguments: ', ipxfargc()
  do i = 1, ipxfargc()
    call pxfgetarg(i, arg, ilen, ierror)
    if (ierror == ETRUNC) print '(a, i0, a)', 'argument ', i, ' is cut'
    print '(a, i0, 2a)', 'argument ', i, ': ', arg(1:min(ilen, len(arg)))
  end do
  call pxfgetarg(ipxfargc() + 1, arg, ilen, ierror)
  print '(a, i0, a, i0)', 'one past the last: IERROR ', ierror, ', length ', ilen
end program pxfgetarg_example
! Output:
! program: ...
! arguments: 0
! one past the last: IERROR 22, length 0
