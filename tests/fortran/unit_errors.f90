! SPDX-License-Identifier: MIT
! Character I/O on units that cannot take it: a failure is reported as one,
! never as end of file or success, and leaves the unit as it was.  And the
! routines start exactly where formatted READ left off.  Where the
! compiler's run-time has no byte position to move a formatted sequential
! unit to and ends a formatted file after the last data written to it
! (Flang), fseek fails and fputc inside the file is refused, both leaving
! the unit and the file as they were.
program unit_errors
  use kvtest_check
  use kavmor_port
  use kavmor_posix
  implicit none
  integer, parameter :: wo = 20, ro = 21, closed = 22, dir = 23, prd = 24, pwr = 25
  integer :: units(4), i, ierr, rfd, wfd, n
  character(len=12), parameter :: no_read(4) = [character(len=12) :: 'write-only', 'closed', &
                                                 'directory', 'pipe writer']
  character(len=12), parameter :: no_write(4) = [character(len=12) :: 'read-only', 'closed', &
                                                  'directory', 'pipe reader']
  character(len=20) :: line
  character :: c

  open (10, file='unit_errors.txt', status='replace')
  write (10, '(a)') 'line1', 'line2', 'line3'
  close (10)

  ! Units that cannot be read: fgetc_ and pxffgetc_ report an error, not end of file.
  open (wo, file='unit_errors.out', status='replace', action='write')
  open (dir, file='.', status='old', action='read')
  call pxfpipe(rfd, wfd, ierr)
  call pxffdopen(wfd, pwr, 'w', ierr)
  call check(ierr == 0, 'pipe writer as a unit')
  call pxfclose(wfd, ierr)                ! the unit has its own descriptor
  units = [wo, closed, dir, pwr]
  do i = 1, size(units)
    c = '#'
    call expect_failure(fgetc(units(i), c), 'fgetc on '//no_read(i))
    call check(c == '#', 'fgetc stores nothing on '//no_read(i))
    call pxffgetc(units(i), c, ierr)
    call check(ierr < 0 .and. ierr /= EEND .and. c == '#', 'pxffgetc on '//no_read(i))
  end do
  call pxffgetc(dir, c, ierr)
  call check(ierr == -EISDIR, 'the system''s reason for a directory')
  ! The failed reads did not disturb the write-only unit.
  write (wo, '(a)') 'after'
  close (wo)
  open (wo, file='unit_errors.out', status='old')
  read (wo, '(a)') line
  call check(line == 'after', 'write-only unit intact after refused reads')
  close (wo, status='delete')

  ! Units that cannot be written: refused before the unit moves.
  open (ro, file='unit_errors.txt', status='old', action='read')
  call pxffdopen(rfd, prd, 'r', ierr)
  call pxfclose(rfd, ierr)
  units = [ro, closed, dir, prd]
  do i = 1, size(units)
    call expect_failure(fputc(units(i), 'Z'), 'fputc on unit '//trim(no_write(i)))
    call pxffputc(units(i), 'Z', ierr)
    call check(ierr < 0, 'pxffputc on '//no_write(i))
  end do
  read (ro, '(a)') line
  call check(line == 'line1', 'read-only unit has not moved')

  ! A pipe: end of file is end of file; it has no position.
  close (pwr)
  call check(fgetc(prd, c) == -1, 'end of a pipe')
  call check(ftell(prd) == -ESPIPE .and. ierrno() == ESPIPE, 'ftell of a pipe')
  call check(fseek(prd, 0, 0) < 0, 'fseek of a pipe')
  call pxfftell(prd, n, ierr)
  call check(ierr == EINVAL, 'pxfftell of a pipe')
  call pxffseek(prd, 0, SEEK_SET, ierr)
  call check(ierr == EINVAL, 'pxffseek of a pipe')
  close (prd)
  close (dir)
  close (ro)

  ! Formatted READ reads ahead; what follows it starts after the record.
  open (ro, file='unit_errors.txt', status='old')
  read (ro, '(a)') line
  call check(fgetc(ro, c) == 0 .and. c == 'l', 'fgetc after READ')
  call check(ftell(ro) == 7, 'position after READ and fgetc')
  read (ro, '(a)') line
  call check(line == 'ine2', 'READ after fgetc')
  if (formatted_byte_position) then
    call check(fseek(ro, 0, 0) == 0, 'rewind by fseek')
    read (ro, '(a)') line
    call check(line == 'line1', 'READ after fseek')
  else
    call check(fseek(ro, 0, 0) < 0, 'fseek of a formatted unit fails')
    read (ro, '(a)') line
    call check(line == 'line3', 'READ after the failed fseek goes on')
    rewind (ro)
    read (ro, '(a)') line
  end if
  call pxffgetc(ro, c, ierr)
  call check(ierr == 0 .and. c == 'l', 'pxffgetc after READ')
  close (ro)
  open (ro, file='unit_errors.txt', status='old')
  read (ro, '(a)') line
  if (formatted_byte_position) then
    call check(fputc(ro, 'L') == 0, 'fputc after READ')
  else
    call expect_failure(fputc(ro, 'L'), 'fputc inside a formatted file')
  end if
  close (ro)
  open (ro, file='unit_errors.txt', status='old')
  do n = 1, 3
    read (ro, '(a)') line
  end do
  call check(line == 'line3', 'file length kept')
  rewind (ro)
  read (ro, '(a)') line
  read (ro, '(a)') line
  if (formatted_byte_position) then
    call check(line == 'Line2', 'fputc after READ wrote the next byte')
  else
    call check(line == 'line2', 'the refused fputc wrote nothing')
  end if
  close (ro, status='delete')

contains

  ! result 22 with errno, portlib_local_errno and the recorded status 22
  subroutine expect_failure(r, what)
    integer(4), intent(in) :: r
    character(len=*), intent(in) :: what
    integer(4) :: recorded
    call errsns(sys_err=recorded)
    call check(r == 22 .and. getlasterror() == 22 .and. ierrno() == 22 .and. recorded == 22, what)
  end subroutine expect_failure
end program unit_errors
