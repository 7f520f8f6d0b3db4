! SPDX-License-Identifier: MIT
! Example of: setdat, setdati2, settim, settimi2
! Setting the clock needs privilege (CAP_SYS_TIME) and changes the whole
! machine. This example makes the calls in a child process that has given
! up any privilege (user 65534), asking for the date and time the clock
! already shows, and reports the refusal.
program setdat_example
  use kavmor_port
  use kavmor_posix, only: pxffork, pxfsetgid, pxfsetuid, pxfwait, pxfexit
  implicit none
  integer(4) :: pid, ierror, status, waited
  integer(4) :: year, month, day, hour, minute, second, hundredths
  logical(4) :: ok

  call pxffork(pid, ierror)
  if (ierror /= 0) error stop 'cannot fork'
  if (pid == 0) then
    call pxfsetgid(65534, ierror)
    call pxfsetuid(65534, ierror)
    if (getuid() == 0) call pxfexit(1)   ! still privileged: set nothing
    call getdat(year, month, day)
    call gettim(hour, minute, second, hundredths)
    ! setdat takes the C library's fields: years since 1900, month from 0.
    ok = setdat(year - 1900, month - 1, day)
    print '(a, l1, a, i0)', 'setdat: ', ok, ', errno ', getlasterror()
    ok = settim(hour, minute, second)
    print '(a, l1, a, i0)', 'settim: ', ok, ', errno ', getlasterror()
    ok = setdati2(int(year - 1900, 2), int(month - 1, 2), int(day, 2))
    print '(a, l1)', 'setdati2: ', ok
    ok = settimi2(int(hour, 2), int(minute, 2), int(second, 2))
    print '(a, l1)', 'settimi2: ', ok
    call pxfexit(0)
  end if
  call pxfwait(status, waited, ierror)
  if (ierror /= 0 .or. status /= 0) error stop 'the child failed'
end program setdat_example
! Output:
! setdat: F, errno 1
! settim: F, errno 1
! setdati2: F
! settimi2: F
