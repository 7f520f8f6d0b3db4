! SPDX-License-Identifier: MIT
! Times a loop with dtime: each call returns the processor time used since
! the one before, split into user and system time.
program time_loop
  use kavmor_port
  implicit none
  real(4) :: parts(2), used
  real(8) :: x
  integer :: i

  used = dtime(parts)          ! starts the clock
  x = 0
  do i = 1, 20000000
    x = x + sqrt(real(i, 8))
  end do
  used = dtime(parts)
  if (used < 0 .or. abs(used - (parts(1) + parts(2))) > 1e-3) error stop 'odd timing'
  print '(a, es12.5)', 'sum ', x
  print '(a, f7.3, a, f7.3, a, f7.3, a)', 'loop took ', used, ' s (user ', parts(1), &
      ', system ', parts(2), ')'
end program time_loop
