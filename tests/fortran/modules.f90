! SPDX-License-Identifier: MIT
! One call of every shape of interface the modules declare, checked.
module modules_compare
  implicit none
contains
  integer(2) function by_value(a, b)
    integer(4), intent(in) :: a, b
    by_value = int(sign(1, a - b), 2)
    if (a == b) by_value = 0_2
  end function by_value
end module modules_compare

program modules
  use kvtest_check
  use kavmor_port
  use kavmor_posix
  use modules_compare
  implicit none
  character(len=25) :: text
  integer(4) :: info(12), r, values(5), i, jstat, ierror, mode
  integer(8) :: info8(12)
  integer(2) :: year, month, day

  text = ctime(86400)                         ! CHARACTER function
  call check(text == 'Fri Jan  2 00:00:00 1970' // achar(10), 'CHARACTER function')

  do i = 1, 100                               ! OPTIONAL argument left out
    call check(irand() < 32768, 'omitted optional argument')
  end do

  call check(iidim(7_2, 3_2) == 4_2 .and. iidim(3_2, 7_2) == 0_2, 'INTEGER(2) result')

  r = stat('/', info)                         ! array argument
  call check(r == 0 .and. iand(info(3), int(o'170000')) == int(o'040000'), 'status array')

  values = [5, 1, 4, 2, 3]                    ! procedure argument
  call qsort(values, 5_8, 4_8, by_value)
  call check(all(values == [1, 2, 3, 4, 5]), 'procedure argument')

  call getdati2(year, month, day)             ! INTEGER(2) variant
  call check(year >= 2024 .and. month >= 1 .and. month <= 12 .and. day >= 1, 'i2 variant')

  r = stati8('/', info8)                      ! INTEGER(8) variant
  call check(r == 0 .and. info8(8) == info(8), 'i8 variant')

  call pxfstructcreate('stat', jstat, ierror) ! the POSIX binding and its constants
  call pxfstat('/', 0, jstat, ierror)
  call pxfintget(jstat, 'st_mode', mode, ierror)
  call check(ierror == 0 .and. pxfisdir(mode) /= 0, 'PXF stat record')
  call pxfstructfree(jstat, ierror)
  call check(jstat == 0 .and. ipxfconst('EINVAL') == EINVAL .and. EINVAL == 22, 'constants')
  call check(ipxfconst('CRTSCTS') == CRTSCTS .and. CRTSCTS == -huge(0) - 1, 'the most negative constant')
  ! Open flags whose numbers differ by processor: the module is the target's.
  call check(ipxfconst('O_DIRECTORY') == O_DIRECTORY .and. ipxfconst('O_NOFOLLOW') == O_NOFOLLOW, &
             'open flags of this processor')
  print '(a)', 'every shape works'

end program modules
