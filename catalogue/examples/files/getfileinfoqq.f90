! SPDX-License-Identifier: MIT
! Example of: getfileinfoqq, getfileinfoqqi8
! Lists the entries that match a pattern, one call per entry; the handle
! tells the end of the listing (FILE_LAST) from a failure (FILE_ERROR).
program getfileinfoqq_example
  use kavmor_port
  implicit none
  type(fileinfoqq) :: info
  type(fileinfoqqi8) :: info8
  integer(8) :: handle
  integer(4) :: n
  integer :: unit

  open (newunit=unit, file='a.txt', status='replace')
  write (unit, '(a)') 'alpha'
  close (unit)
  handle = FILE_FIRST
  do
    n = getfileinfoqq('*.txt', info, handle)
    if (n == 0) exit
    print '(a, a, i0)', info%name(1:n), ' ', info%length
  end do
  print '(a, l1)', 'ended normally: ', handle == FILE_LAST

  handle = FILE_FIRST
  n = getfileinfoqqi8('a.txt', info8, handle)
  print '(a, a, i0)', info8%name(1:n), ' (i8) ', transfer(info8%length, 0_8)

  handle = FILE_FIRST
  n = getfileinfoqq('no-such-dir/*', info, handle)
  print '(a, i0, a, l1)', 'missing directory: ', n, ', error end: ', handle == FILE_ERROR
end program getfileinfoqq_example
! Output:
! a.txt 6
! ended normally: T
! a.txt (i8) 6
! missing directory: 0, error end: T
