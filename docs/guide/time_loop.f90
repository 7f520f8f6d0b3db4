! SPDX-License-Identifier: MIT
! Times a loop: processor time with dtime (or the standard cpu_time), wall
! time with dclock (or the standard system_clock).
program time_loop
  use kavmor_port
  implicit none
  real(4) :: parts(2), used
  real(8) :: start, wall, x
  real :: t0, t1
  integer :: i

  used = dtime(parts)                      ! starts the interval
  start = dclock()
  call cpu_time(t0)
  x = 0
  do i = 1, 5000000
    x = x + 1d0 / i
  end do
  used = dtime(parts)
  wall = dclock() - start
  call cpu_time(t1)
  print '(a, l1)', 'dtime measured the loop: ', used >= 0
  print '(a, l1)', 'wall time at least the processor time: ', wall + 0.05 >= used
  print '(a, l1)', 'cpu_time agrees: ', abs((t1 - t0) - used) < 0.1
  print '(a, f6.3)', 'sum: ', x
end program time_loop
! Output:
! dtime measured the loop: T
! wall time at least the processor time: T
! cpu_time agrees: T
! sum: 16.002
