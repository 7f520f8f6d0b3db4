! SPDX-License-Identifier: MIT
! Example of: ipxflentrim
! The length less trailing blanks; only blanks count, not tabs. The
! intrinsic LEN_TRIM does the same.
program ipxflentrim_example
  use kavmor_posix
  implicit none

  print '(a, i0)', 'abc and three blanks: ', ipxflentrim('abc   ')
  print '(a, i0)', 'blanks only:          ', ipxflentrim('      ')
  print '(a, i0)', 'abc and a tab:        ', ipxflentrim('abc' // achar(9))
end program ipxflentrim_example
! Output:
! abc and three blanks: 3
! blanks only:          0
! abc and a tab:        4
