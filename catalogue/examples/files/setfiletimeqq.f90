! SPDX-License-Identifier: MIT
! Example of: setfiletimeqq
! Sets a file's access and modification times to a packed time.
program setfiletimeqq_example
  use kavmor_port
  implicit none
  integer :: unit, info(12)
  integer(4) :: packed

  open (newunit=unit, file='data.txt', status='replace')
  close (unit)
  call packtimeqq(packed, 2020_2, 6_2, 15_2, 12_2, 0_2, 0_2)
  if (.not. setfiletimeqq('data.txt', packed)) error stop 'setfiletimeqq failed'
  if (stat('data.txt', info) /= 0) error stop 'stat failed'
  print '(a, l1)', 'modification time set: ', info(10) == packed
  if (.not. setfiletimeqq('data.txt', -1)) error stop 'setfiletimeqq failed'
  print '(a)', 'and back to now'
  if (.not. setfiletimeqq('missing.txt', packed)) then
    print '(a, i0)', 'missing file, errno ', getlasterrorqq()
  end if
end program setfiletimeqq_example
! Output:
! modification time set: T
! and back to now
! missing file, errno 2
