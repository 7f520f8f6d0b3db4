! SPDX-License-Identifier: MIT
! Files and directories: make a private temporary directory, write a file in
! it, test, describe, rename and list it, then remove everything again.
program files_example
  use kavmor_port
  implicit none
  type :: file_info
    sequence
    integer(4) :: changed, modified, accessed, length, attributes
    character(len=255) :: name
  end type file_info
  type(file_info) :: info
  character(len=4096) :: tmp, top, full, dir, name, ext
  character(len=4) :: drive
  integer(4) :: status(12), n, count, i
  integer(8) :: handle, ticks
  integer :: u

  ! A directory of our own under $TMPDIR (or /tmp): makedirqq fails if
  ! the name exists, so the first name it accepts is ours alone.
  call get_environment_variable('TMPDIR', tmp)
  if (tmp == ' ') tmp = '/tmp'
  call system_clock(ticks)
  do i = 1, 100
    write (top, '(a, a, i0, a, i0)') trim(tmp), '/kavmor-files-', ticks, '-', i
    if (makedirqq(top)) exit
    if (i == 100) error stop 'no temporary directory'
  end do

  open (newunit=u, file=trim(top)//'/notes.txt', status='new', action='write')
  write (u, '(a)') 'twelve bytes'                ! 12 characters and a newline
  close (u)

  if (access(trim(top)//'/notes.txt', 'rw') /= 0) error stop 'access rw'
  if (access(trim(top)//'/missing.txt', ' ') /= 22) error stop 'missing file'
  if (ierrno() /= 22) error stop 'ierrno'

  if (chmod(trim(top)//'/notes.txt', 'u=r') /= 0) error stop 'chmod'
  if (stat(trim(top)//'/notes.txt', status) /= 0) error stop 'stat'
  if (status(8) /= 13) error stop 'size'
  if (iand(status(3), int(o'7777')) /= int(o'400')) error stop 'mode'
  if (chmod(trim(top)//'/notes.txt', '644') /= 0) error stop 'chmod octal'

  if (rename(trim(top)//'/notes.txt', trim(top)//'/notes.dat') /= 0) error stop 'rename'

  n = splitpathqq(trim(top)//'/notes.dat', drive, dir, name, ext)
  if (name /= 'notes' .or. ext /= '.dat' .or. drive /= ' ') error stop 'splitpathqq'
  ! sub does not exist: the name is completed as written, .. removed.
  n = fullpathqq(trim(top)//'/sub/../notes.dat', full)
  if (full(1:n) /= trim(top)//'/notes.dat') error stop 'fullpathqq'

  ! List the directory with a wildcard, one record per call.
  count = 0
  handle = FILE_FIRST
  do
    n = getfileinfoqq(trim(top)//'/*.dat', info, handle)
    if (n == 0) exit
    print '(a, i6, a, i0)', info%name(1:n), info%length, ' bytes, attributes ', info%attributes
    count = count + 1
  end do
  if (count /= 1 .or. handle /= FILE_LAST) error stop 'listing'

  if (delfilesqq(trim(top)//'/*') /= 1) error stop 'delfilesqq'
  if (.not. deldirqq(top)) error stop 'deldirqq'
  print '(a)', 'files: done'
end program files_example
