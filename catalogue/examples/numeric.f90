! SPDX-License-Identifier: MIT
! Random numbers, sorting and searching, and the bit and string helpers.
module compare_functions
  implicit none
contains
  ! qsort's comparison: negative, zero or positive, as an INTEGER(2).
  integer(2) function descending(a, b)
    integer(4), intent(in) :: a, b
    if (a > b) then
      descending = -1                   ! a sorts first
    else if (a < b) then
      descending = 1
    else
      descending = 0
    end if
  end function descending
end module compare_functions

program numeric_example
  use kavmor_port
  use compare_functions
  implicit none
  integer(4) :: seed, i, w
  integer(4), volatile :: values(6)    ! sortqq changes it through its address
  integer(8) :: n
  real(4) :: x
  real(8) :: first, again
  character(len=5), volatile :: names(4)

  ! ran's whole state is the seed variable: the same seed, the same sequence.
  seed = 12345
  x = ran(seed)
  if (seed /= 595905495 .or. abs(x - 0.2774901) > 1e-6) error stop 'ran'

  ! The shared generator: a flag other than 0 and 1 reseeds it.
  first = drand(77)
  again = drand(0)
  if (drand(77) /= first .or. again == first) error stop 'drand'

  ! Sort with a Fortran comparison function, then with a type code.
  values = [5, -2, 9, 0, 7, 3]
  call qsort(values, 6_8, 4_8, descending)
  if (any(values /= [9, 7, 5, 3, 0, -2])) error stop 'qsort'
  n = size(values)
  call sortqq(loc(values), n, SRT_INT4)
  if (any(values /= [-2, 0, 3, 5, 7, 9])) error stop 'sortqq'
  i = 7
  if (bsearchqq(loc(i), loc(values), n, SRT_INT4) /= 5) error stop 'bsearchqq'

  ! CHARACTER data: the type code is the element length, bytes compared.
  names = ['pear ', 'Apple', 'fig  ', 'apple']
  n = size(names)
  call sortqq(loc(names), n, len(names))
  if (names(1) /= 'Apple' .or. names(4) /= 'pear') error stop 'sortqq text'

  ! Bits count from 0; numbers and counts out of range give 0 or no change.
  w = 0
  call bis(3, w)
  call bis(40, w)                       ! outside 0 to 31: no change
  if (w /= 8 .or. bit(3, w) /= 1 .or. bit(40, w) /= 0) error stop 'bits'
  if (shiftl(1, 31) /= -huge(1) - 1 .or. shiftl(1, 32) /= 0) error stop 'shiftl'
  if (rshift(-8, 1) /= -4 .or. shiftr(-8, 1) /= 2147483644) error stop 'shifts'

  if (rindex('abcabc', 'bc') /= 5 .or. lnblnk('abc  ') /= 3) error stop 'strings'
  print '(a, f9.7, a, i0)', 'numeric: done, ran gave ', x, ', next seed ', seed
end program numeric_example
