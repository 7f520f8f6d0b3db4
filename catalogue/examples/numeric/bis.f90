! SPDX-License-Identifier: MIT
! Example of: bis, bisi8, bic, bici8, bit, biti8
! Bits count from 0 at the least significant bit; a bit number outside the
! word leaves it unchanged (bis, bic) or tests as 0 (bit). The generic
! names take INTEGER(4) and INTEGER(8) words.
program bis_example
  use kavmor_port
  implicit none
  integer(4) :: w
  integer(8) :: w8

  w = 0
  call bis(0, w)
  call bis(3, w)
  call bis(32, w)                       ! outside 0 to 31: no change
  print '(a, i0)', 'bits 0 and 3 set: ', w
  call bic(0, w)
  print '(a, i0, a, i0)', 'bit 3 is ', bit(3, w), ', bit 40 is ', bit(40, w)

  w8 = 0
  call bisi8(40, w8)                    ! or bis(40, w8)
  print '(a, i0)', 'bit 40 of an INTEGER(8): ', w8
  call bici8(40, w8)
  if (biti8(40, w8) /= 0 .or. bit(40, w8) /= 0) error stop 'bit 40 should be clear'
end program bis_example
! Output:
! bits 0 and 3 set: 9
! bit 3 is 1, bit 40 is 0
! bit 40 of an INTEGER(8): 1099511627776
