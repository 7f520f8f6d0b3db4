! SPDX-License-Identifier: MIT
! Example of: pxfpipe
! The first descriptor is the read end, the second the write end; once the
! write end is closed, a read of the empty pipe gives 0 bytes.
program pxfpipe_example
  use kavmor_posix
  implicit none
  integer(4) :: rfd, wfd, ierror, n
  character(len=10) :: buf

  call pxfpipe(rfd, wfd, ierror)
  if (ierror /= 0) error stop 'pxfpipe failed'
  call pxfwrite(wfd, 'hello', 5, n, ierror)
  call pxfclose(wfd, ierror)
  call pxfread(rfd, buf, len(buf), n, ierror)
  if (ierror /= 0) error stop 'pxfread failed'
  print '(a, i0, 3a)', 'read ', n, ' bytes: "', buf(1:n), '"'
  call pxfread(rfd, buf, len(buf), n, ierror)
  print '(a, i0)', 'then: ', n
  call pxfclose(rfd, ierror)
end program pxfpipe_example
! Output:
! read 5 bytes: "hello"
! then: 0
