! SPDX-License-Identifier: MIT
! The command line: the standard command_argument_count and
! get_command_argument, or ipxfargc and pxfgetarg of the POSIX binding.
program command_line
  use kavmor_posix
  implicit none
  character(len=256) :: word
  integer(4) :: n, length, ierror, i

  n = ipxfargc()
  print '(a, i0, a, i0)', 'arguments: ', n, ' = ', command_argument_count()
  call pxfgetarg(0, word, length, ierror)
  if (ierror /= 0) error stop 'pxfgetarg failed'
  print '(a, l1)', 'program name known: ', length > 0
  do i = 1, n
    call get_command_argument(i, word)
    print '(i0, a, a)', i, ': ', trim(word)
  end do
  call pxfgetarg(n + 1, word, length, ierror)
  print '(a, l1)', 'beyond the last: error ', ierror /= 0
end program command_line
! Output:
! arguments: 0 = 0
! program name known: T
! beyond the last: error T
