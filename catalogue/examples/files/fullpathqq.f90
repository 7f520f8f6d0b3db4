! SPDX-License-Identifier: MIT
! Example of: fullpathqq, splitpathqq
! Completes a name from the working directory and splits it into parts.
program fullpathqq_example
  use kavmor_port
  implicit none
  character(len=4096) :: full, dir
  character(len=256) :: drive, name, ext
  character(len=8) :: tiny
  integer :: n

  n = fullpathqq('reports/../data/run.log', full)
  if (n == 0) error stop 'fullpathqq failed'
  print '(a, a)', 'full: .../', full(n - 11:n)
  n = splitpathqq('/home/user/run.log', drive, dir, name, ext)
  print '(a, i0, 5a)', 'directory part ', n, ': ', trim(dir), ' [', trim(name), ']'
  print '(a, a)', 'extension: ', trim(ext)
  n = fullpathqq('/tmp/a-rather-long-name', tiny)
  print '(a, i0, a, i0)', 'cut to ', n, ' characters, errno ', getlasterrorqq()
end program fullpathqq_example
! Output:
! full: .../data/run.log
! directory part 11: /home/user/ [run]
! extension: .log
! cut to 8 characters, errno 22
