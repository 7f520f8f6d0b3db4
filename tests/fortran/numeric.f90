! SPDX-License-Identifier: MIT
! Random numbers, bit and numeric helpers from a real Fortran caller:
! omitted optional arguments, hidden lengths and the kinds of each routine.
program numeric
  use kvtest_check
  use kavmor_port
  implicit none
  integer(4) :: seed, i, v
  integer(8) :: w8
  real(4) :: r, inf
  real(8) :: d1, d2

  do i = 1, 1000
    v = irand()
    call check(v >= 0 .and. v < 32768, 'irand() without a flag stays below 32768')
    r = rand()
    call check(r >= 0.0 .and. r < 1.0, 'rand() without a flag')
  end do
  call srand(7)
  d1 = drand(0)
  call srand(7)
  d2 = drand(0)
  call check(d1 == d2, 'srand makes drand repeatable')
  call check(drand(5) == drand(5), 'a seed flag restarts the sequence')
  call check(msportlib_random_(5) == rand(5), '$$msportlib$random through its module name')

  seed = 12345
  r = ran(seed)
  call check(abs(r - 0.2774901) < 1.0e-7 .and. seed == 595905495, 'ran of 12345')
  seed = 0
  call check(ran(seed) == 1.0 .and. seed == 0, 'ran of 0')

  call check(lnblnk('abc  ') == 3, 'lnblnk')
  call check(lnblnk('') == 0, 'lnblnk of an empty string')
  call check(rindex('abcabc', 'bc') == 5_8, 'rindex')
  call check(rindex('abc', 'abcd') == 0_8, 'rindex of a longer substring')
  call check(bit(40, -1) == 0, 'bit out of range')
  w8 = 0
  call bisi8(63, w8)
  call check(w8 == -huge(w8) - 1, 'bisi8 of the sign bit')
  call check(lshift(1, 31) == -huge(1) - 1 .and. lshift(1, 32) == 0, 'lshift')
  call check(dshiftl(1_8, -huge(1_8) - 1_8, 1_8) == 3_8, 'dshiftl')
  call check(jmod(-7_2, 3_2) == -1 .and. jmod(5_2, 0_2) == 0, 'jmod')
  call check(iidim(32767_2, -1_2) == -32768_2, 'iidim wraps')
  inf = huge(inf)
  inf = inf * 2
  call check(besy0(inf) == 0.0 .and. besy0(-inf) == 0.0, 'besy0 of infinities')
  call check(short(65537) == 1_2, 'short keeps the low 16 bits')
end program numeric
