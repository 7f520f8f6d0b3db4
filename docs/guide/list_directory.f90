! SPDX-License-Identifier: MIT
! Lists the working directory, one getfileinfoqq call per entry.
program list_directory
  use kavmor_port
  implicit none
  type(fileinfoqq) :: info
  integer(8) :: handle
  integer(4) :: n, dirs, files
  integer :: unit

  open (newunit=unit, file='notes.txt', status='replace')
  write (unit, '(a)') 'hello'
  close (unit)
  if (.not. makedirqq('data')) error stop 'cannot make the directory data'

  ! Every entry, "." and ".." included; the order is the file system's.
  dirs = 0
  files = 0
  handle = FILE_FIRST
  do
    n = getfileinfoqq('*', info, handle)
    if (handle == FILE_ERROR) error stop 'the listing failed'
    if (n == 0) exit
    if (info%name(1:n) /= '.' .and. info%name(1:n) /= '..') then
      if (iand(info%attributes, FILE_DIR) /= 0) then
        dirs = dirs + 1
      else
        files = files + 1
      end if
    end if
    if (handle == FILE_LAST) exit
  end do
  print '(i0, a, i0, a)', dirs, ' directory, ', files, ' file'

  ! A pattern picks the entries: their names and sizes.
  handle = FILE_FIRST
  do
    n = getfileinfoqq('*.txt', info, handle)
    if (n == 0) exit
    print '(a, 2x, i0, a)', info%name(1:n), info%length, ' bytes'
    if (handle == FILE_LAST) exit
  end do
end program list_directory
! Output:
! 1 directory, 1 file
! notes.txt  6 bytes
