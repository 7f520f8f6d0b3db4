! SPDX-License-Identifier: MIT
! Example of: beepqq
! Writes the bell character to the C library's standard output; it sounds
! when that stream is flushed (here by systemqq, which flushes every unit
! and stream before it runs the shell).
program beepqq_example
  use kavmor_port
  implicit none

  print '(a)', 'ringing the bell'
  call beepqq(440, 200)                  ! frequency and duration are ignored
  if (.not. systemqq('true')) error stop 'no shell'
  print '(a)', ' and done'
end program beepqq_example
! Output:
! ...ringing the bell
! ... and done
