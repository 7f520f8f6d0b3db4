! SPDX-License-Identifier: MIT
! Walks a directory tree: a recursive subroutine lists each directory with
! getfileinfoqq and descends into its subdirectories.
program walk_tree
  use kavmor_port
  implicit none
  integer(4) :: files
  integer(8) :: bytes

  call make_tree()
  files = 0
  bytes = 0
  call walk('top', files, bytes)
  print '(i0, a, i0, a)', files, ' files, ', bytes, ' bytes'
contains
  recursive subroutine walk(dir, files, bytes)
    character(len=*), intent(in) :: dir
    integer(4), intent(inout) :: files
    integer(8), intent(inout) :: bytes
    type(fileinfoqqi8) :: info
    integer(8) :: handle
    integer(4) :: n

    handle = FILE_FIRST
    do
      n = getfileinfoqqi8(dir // '/*', info, handle)
      if (n == 0) exit
      if (iand(info%attributes, FILE_DIR) /= 0) then
        if (info%name(1:n) /= '.' .and. info%name(1:n) /= '..') &
          call walk(dir // '/' // info%name(1:n), files, bytes)
      else
        files = files + 1
        bytes = bytes + transfer(info%length, 0_8)
      end if
    end do
    if (handle == FILE_ERROR) print '(a, a)', 'cannot list ', dir
  end subroutine walk

  subroutine make_tree()
    integer :: unit
    if (.not. (makedirqq('top') .and. makedirqq('top/a') .and. makedirqq('top/a/b'))) &
      error stop 'cannot make the tree'
    open (newunit=unit, file='top/one.txt', status='replace')
    write (unit, '(a)') '1234'
    close (unit)
    open (newunit=unit, file='top/a/b/two.txt', status='replace')
    write (unit, '(a)') '123456789'
    close (unit)
  end subroutine make_tree
end program walk_tree
! Output:
! 2 files, 15 bytes
