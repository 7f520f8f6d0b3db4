! SPDX-License-Identifier: MIT
! File routines as a Fortran user calls them: make a directory, list it with
! a wildcard, read a status array, complete and split path names, read the
! working directory, clean up.
program files
  use kavmor_port
  use kvtest_check
  implicit none
  type file_info
    sequence
    integer(4) :: creation, lastwrite, lastaccess, length, permit
    character(len=255) :: name
  end type

  character(len=*), parameter :: top = 'files_demo'
  type(file_info) :: info
  integer(8) :: handle
  integer(4) :: statb(12), n, found
  character(len=512) :: cwd, here, full, dir, name, ext, path
  character(len=4) :: drive
  integer :: u

  n = delfilesqq(top // '/*')          ! leftovers of an earlier run
  if (deldirqq(top)) continue
  call check(makedirqq(top), 'make the directory')
  call write_file(top // '/alpha.txt', 'hello')
  call write_file(top // '/beta.txt', 'hi')
  call write_file(top // '/gamma.dat', 'data')

  found = 0
  handle = FILE_FIRST
  do
    n = getfileinfoqq(top // '/*.txt', info, handle)
    if (n == 0) exit
    found = found + 1
    select case (info%name(1:n))
    case ('alpha.txt')
      call check(info%length == 6, 'length of alpha.txt')
    case ('beta.txt')
      call check(info%length == 3, 'length of beta.txt')
    case default
      call check(.false., 'unexpected entry ' // info%name(1:n))
    end select
    call check(info%permit == FILE_NORMAL, 'a writable regular file')
  end do
  call check(found == 2, 'two matches')
  call check(handle == FILE_LAST, 'listing ended normally')

  call check(stat(top // '/alpha.txt', statb) == 0, 'status of alpha.txt')
  call check(statb(8) == 6, 'size in the status array')
  call check(iand(statb(3), int(o'170000')) == int(o'100000'), 'a regular file')
  call check(access(top // '/alpha.txt', 'rw') == 0, 'readable and writable')
  call check(access(top // '/nosuch', ' ') == 22, 'missing file')

  call check(getcwd(cwd) == 0, 'working directory')
  here = ' '                           ! no drive named: the working directory
  n = getdrivedirqq(here)
  call check(here == cwd .and. n == len_trim(cwd), 'directory of the current drive')
  drive = 'C:'                         ! a drive named: left as it was
  call check(getdrivedirqq(drive) == 0 .and. drive == 'C:', 'no drive C')
  n = fullpathqq(top // '/alpha.txt', full)
  call check(full == trim(cwd) // '/' // top // '/alpha.txt', 'completed name')
  call check(n == len_trim(full), 'length of the completed name')
  n = splitpathqq(full, drive, dir, name, ext)
  call check(drive == ' ', 'no drive')
  call check(dir == trim(cwd) // '/' // top // '/', 'directory part')
  call check(name == 'alpha' .and. ext == '.txt', 'name and extension')
  call check(n == len_trim(dir), 'length of the directory part')

  n = findfileqq(top // '/beta.txt', 'KAVMOR_NO_SUCH_VARIABLE', path)
  call check(path == top // '/beta.txt' .and. n == len_trim(path), 'found beta.txt')

  call check(delfilesqq(top // '/*') == 3, 'three files deleted')
  call check(deldirqq(top), 'remove the directory')
  print '(a)', 'file routines ok'

contains
  subroutine write_file(file, text)
    character(len=*), intent(in) :: file, text
    open (newunit=u, file=file, status='replace', action='write')
    write (u, '(a)') text
    close (u)
  end subroutine
end program files
