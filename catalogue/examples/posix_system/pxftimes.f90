! SPDX-License-Identifier: MIT
! Example of: pxftimes
! Processor times of the process and of its waited-for children, in clock
! ticks (PXF_SC_CLK_TCK per second), into a "tms" record.
program pxftimes_example
  use kavmor_posix
  implicit none
  integer(4) :: jtms, ierror, elapsed, ticks, i
  integer(8) :: user
  real(8) :: x

  x = 0
  do i = 1, 20000000
    x = x + sqrt(real(i, 8))
  end do
  call pxfstructcreate('tms', jtms, ierror)
  call pxftimes(jtms, elapsed, ierror)
  if (ierror /= 0) error stop 'pxftimes failed'
  call pxfint8get(jtms, 'tms_utime', user, ierror)
  call pxfsysconf(PXF_SC_CLK_TCK, ticks, ierror)
  print '(a, l1, a, l1)', 'user time counted: ', user >= 0, ', work done: ', x > 0
  print '(a, i0)', 'ticks per second: ', ticks
  call pxftimes(0, elapsed, ierror)
  print '(a, i0)', 'without a record: IERROR ', ierror
  call pxfstructfree(jtms, ierror)
end program pxftimes_example
! Output:
! user time counted: T, work done: T
! ticks per second: 100
! without a record: IERROR 127
