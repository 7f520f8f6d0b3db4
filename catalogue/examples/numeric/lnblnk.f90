! SPDX-License-Identifier: MIT
! Example of: lnblnk, rindex
! Trailing blanks count in rindex's arguments; only blanks count as blank
! for lnblnk.
program lnblnk_example
  use kavmor_port
  implicit none
  character(len=20) :: path

  path = 'dir/sub/file.txt'
  print '(a, i0)', 'lnblnk: ', lnblnk(path)
  print '(a, i0)', 'last /: ', rindex(path, '/')
  print '(a, a)', 'name:   ', path(rindex(path, '/') + 1:lnblnk(path))
  print '(a, i0)', 'missing: ', rindex(path, 'xyz')
end program lnblnk_example
! Output:
! lnblnk: 16
! last /: 8
! name:   file.txt
! missing: 0
