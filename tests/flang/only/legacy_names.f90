! SPDX-License-Identifier: MIT
! Legacy code without the modules, calling by their plain names routines
! that Flang's own run-time defines as well.  GETARG and IARGC (Flang's,
! which the library does not define) link Flang's object, with its
! access_, getlog_, srand_, qsort_ ..., into the program; the calls below
! must still reach the library.  Each check rests on something only the
! library does.  Run with LOGNAME set to a name that is not the user's and
! the argument "one".
program legacy_names
  use kvtest_check
  implicit none
  integer(4), external :: access
  real(4), external :: rand
  external getlog, srand, qsort, getarg
  integer(4), external :: iargc, order
  character(len=64) :: login, word
  integer(4) :: values(5)
  real(4) :: first, again

  call getarg(1, word)
  call check(word == 'one' .and. iargc() == 1, 'Flang''s getarg and iargc')

  ! Flang's access_ takes its arguments in another order and mode letters
  ! of its own: a blank mode asks whether the file exists.
  call check(access('/', ' ') == 0, 'access: the root exists')
  call check(access('/nonexistent/kavmor', ' ') /= 0, 'access: a missing path')

  ! Flang's getlog_ reads LOGNAME; the library asks the system.
  call getlog(login)
  call check(login /= 'kavmor-not-the-login' .and. login == database_login(), 'getlog asks the system')

  ! The library's srand seeds the library's rand.
  call srand(7)
  first = rand(0)
  call srand(7)
  again = rand(0)
  call check(first == again, 'srand re-seeds the library''s rand')

  values = [4, 1, 5, 2, 3]
  call qsort(values, 5_8, 4_8, order)
  call check(all(values == [1, 2, 3, 4, 5]), 'qsort')
  print '(a)', 'legacy names reach the library'
end program legacy_names

integer(2) function order(a, b)
  implicit none
  integer(4), intent(in) :: a, b
  order = int(merge(-1, merge(1, 0, a > b), a < b), 2)
end function order
