! SPDX-License-Identifier: MIT
! Path names: fullpathqq completes a relative name, splitpathqq splits one
! into directory, name and extension, findfileqq searches a path variable.
program paths
  use kavmor_port
  implicit none
  character(len=4096) :: full, dir
  character(len=256) :: drive, name, ext
  integer :: n

  n = fullpathqq('out/./result.dat', full)
  if (n == 0) error stop 'fullpathqq failed'
  print '(a, l1)', 'absolute: ', full(1:1) == '/'
  n = splitpathqq(full(1:n), drive, dir, name, ext)
  print '(a, a, a, a)', 'name ', trim(name), ', extension ', trim(ext)
  n = findfileqq('sh', 'PATH', full)
  print '(a, l1)', 'sh found on the PATH: ', n > 0
end program paths
! Output:
! absolute: T
! name result, extension .dat
! sh found on the PATH: T
