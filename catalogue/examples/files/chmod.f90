! SPDX-License-Identifier: MIT
! Example of: chmod
! Sets permission bits with an octal mode and with a symbolic clause.
program chmod_example
  use kavmor_port
  implicit none
  integer :: unit, info(12)

  open (newunit=unit, file='script.sh', status='replace')
  close (unit)
  if (chmod('script.sh', '640') /= 0) error stop 'chmod 640 failed'
  if (stat('script.sh', info) /= 0) error stop 'stat failed'
  print '(a, o0)', 'mode after 640: ', iand(info(3), int(o'7777'))
  if (chmod('script.sh', 'u+x') /= 0) error stop 'chmod u+x failed'
  if (stat('script.sh', info) /= 0) error stop 'stat failed'
  print '(a, o0)', 'mode after u+x: ', iand(info(3), int(o'7777'))
  print '(a, i0)', 'malformed mode: ', chmod('script.sh', 'u+-x')
  print '(a, i0)', 'missing file: ', chmod('nothing.sh', '600')
end program chmod_example
! Output:
! mode after 640: 640
! mode after u+x: 740
! malformed mode: 22
! missing file: 2
