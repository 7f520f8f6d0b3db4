! SPDX-License-Identifier: MIT
! Lists the current directory: one getfileinfoqq call per entry, each filling
! a file information record (the module's type fileinfoqq), until the listing
! handle says there is no more.
program list_directory
  use kavmor_port
  implicit none
  type(fileinfoqq) :: info
  integer(8) :: handle
  integer(4) :: n, count

  count = 0
  handle = FILE_FIRST
  do
    n = getfileinfoqq('*', info, handle)
    if (n == 0) exit
    count = count + 1
    if (iand(info%attributes, FILE_DIR) /= 0) then
      print '(a12, 2x, a)', '<dir>', info%name(1:n)
    else
      print '(i12, 2x, a)', info%length, info%name(1:n)
    end if
  end do
  if (handle /= FILE_LAST .or. count < 2) error stop 'listing did not end normally'
  print '(i0, a)', count, ' entries'
end program list_directory
