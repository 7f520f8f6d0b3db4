! SPDX-License-Identifier: MIT
! Example of: dtimer8, dclock, timef
! REAL(8) timers: dtimer8 the processor time since its previous call (it
! shares dtime's snapshot), dclock and timef the wall-clock time.
program dtimer8_example
  use kavmor_port
  implicit none
  real(8) :: parts(2), used, start, first

  first = timef()                        ! 0.0: starts timef's count
  start = dclock()
  used = dtimer8(parts)
  call sleepqq(200)
  print '(a, l1)', 'dclock advanced: ', dclock() - start >= 0.19d0
  used = dtimer8(parts)
  print '(a, l1)', 'little processor time while asleep: ', used < 0.15d0
  print '(a, f3.1, a, l1)', 'timef: first ', first, ', whole seconds since: ', aint(timef()) == timef()
end program dtimer8_example
! Output:
! dclock advanced: T
! little processor time while asleep: T
! timef: first 0.0, whole seconds since: T
