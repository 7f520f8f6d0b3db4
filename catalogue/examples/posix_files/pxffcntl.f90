! SPDX-License-Identifier: MIT
! Example of: pxffcntl
! Descriptor flags and record locks. F_GETLK, F_SETLK and F_SETLKW take the
! handle of a "flock" record; after F_GETLK, l_type F_UNLCK (2) says that
! no other process holds a conflicting lock.
program pxffcntl_example
  use kavmor_posix
  implicit none
  integer(4), parameter :: F_WRLCK = 1, F_UNLCK = 2     ! the system's lock types
  integer(4) :: fd, ierror, ival, jlock, ltype

  call pxfopen('shared.dat', 0, ior(O_CREAT, O_RDWR), int(o'644'), fd, ierror)
  if (ierror /= 0) error stop 'pxfopen failed'
  call pxffcntl(fd, F_SETFD, 1, ival, ierror)      ! close on exec
  call pxffcntl(fd, F_GETFD, 0, ival, ierror)
  print '(a, i0)', 'F_GETFD: ', ival

  call pxfstructcreate('flock', jlock, ierror)
  call pxfintset(jlock, 'l_type', F_WRLCK, ierror)
  call pxfintset(jlock, 'l_whence', SEEK_SET, ierror)   ! l_start 0, l_len 0: the whole file
  call pxffcntl(fd, F_SETLK, jlock, ival, ierror)
  if (ierror /= 0) error stop 'F_SETLK failed'
  call pxffcntl(fd, F_GETLK, jlock, ival, ierror)
  call pxfintget(jlock, 'l_type', ltype, ierror)
  print '(a, l1)', 'F_GETLK: no lock of another process: ', ltype == F_UNLCK

  call pxffcntl(fd, F_GETLK, 0, ival, ierror)       ! no record
  print '(a, i0)', 'F_GETLK without a record: IERROR ', ierror
  call pxfclose(fd, ierror)
  call pxfstructfree(jlock, ierror)
end program pxffcntl_example
! Output:
! F_GETFD: 1
! F_GETLK: no lock of another process: T
! F_GETLK without a record: IERROR 127
