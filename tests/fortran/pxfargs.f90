! SPDX-License-Identifier: MIT
! Reads its own command line through ipxfargc/pxfgetarg; CTest passes three words.
program pxfargs
  use kavmor_posix
  use kvtest_check
  implicit none
  character(len=40) :: word
  character(len=6) :: short
  character(len=4096) :: path
  integer(4) :: ilen, ierror

  call check(ipxfargc() == 3, 'argument count')
  call check(ipxfargc() == command_argument_count(), 'count agrees with the intrinsic')

  call pxfgetarg(1, word, ilen, ierror)
  call check(ierror == 0 .and. ilen == 5 .and. word == 'first', 'first word')
  call pxfgetarg(2, word, ilen, ierror)
  call check(ierror == 0 .and. ilen == 12 .and. word == '  padded arg', 'blanks kept')

  call pxfgetarg(3, short, ilen, ierror)
  call check(ierror == ETRUNC, 'cut word reports ETRUNC')
  call check(ilen == 22 .and. short == 'a-rath', 'cut word keeps its full length')

  call pxfgetarg(0, path, ilen, ierror)
  call check(ierror == 0 .and. ilen > 0 .and. index(path, 'pxfargs') > 0, 'program name')

  ilen = 99
  call pxfgetarg(4, word, ilen, ierror)
  call check(ierror == EINVAL .and. ilen == 0, 'no fourth word')
  print '(a)', 'pxfargs: ok'
end program pxfargs
