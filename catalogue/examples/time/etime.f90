! SPDX-License-Identifier: MIT
! Example of: etime, dtime
! Times a loop twice: etime gives the processor time since the program
! started, dtime the time since its previous call.
program etime_example
  use kavmor_port
  implicit none
  real(4) :: parts(2), total, delta
  real(8) :: x
  integer :: i

  delta = dtime(parts)               ! starts the interval
  x = 0
  do i = 1, 2000000
    x = x + sqrt(real(i, 8))
  end do
  delta = dtime(parts)
  total = etime(parts)
  if (total < 0 .or. delta < 0) error stop 'no processor time'
  print '(a, l1)', 'loop took processor time: ', delta >= 0
  print '(a, l1)', 'user part within the total: ', parts(1) <= total
  print '(a, f0.1)', 'sum: ', x / 1e9
end program etime_example
! Output:
! loop took processor time: T
! user part within the total: T
! sum: 1.9
