! SPDX-License-Identifier: MIT
! Example of: for_kavmor_version, for_tusnel_version
! The library's banner and the run-time layer's version text.
program for_kavmor_version_example
  use kavmor_port
  implicit none
  character(len=128) :: banner, layer
  integer :: n

  if (for_kavmor_version(banner) /= 4) error stop 'no banner'
  print '(a, a)', 'library: ', banner(1:index(banner, achar(9)) - 1)
  n = for_tusnel_version(layer)
  print '(a, l1)', 'run-time layer text: ', n > 0 .and. layer /= ' '
end program for_kavmor_version_example
! Output:
! library: Zelqo Fortran portability library
! run-time layer text: T
