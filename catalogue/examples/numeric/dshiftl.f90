! SPDX-License-Identifier: MIT
! Example of: dshiftl, dshiftr
! Shifts of the 128-bit value i:j: dshiftl keeps its upper 64 bits,
! dshiftr its lower 64 bits.
program dshiftl_example
  use kavmor_port
  implicit none
  integer(8) :: i, j

  i = 1
  j = -huge(j) - 1                      ! only the top bit set
  print '(a, i0)', 'dshiftl(1, 2**63, 1)  = ', dshiftl(i, j, 1_8)
  print '(a, i0)', 'dshiftr(1, 2**63, 1)  = ', dshiftr(i, j, 1_8)
  print '(a, i0)', 'dshiftr(1, 0, 4)      = ', dshiftr(i, 0_8, 4_8)
  print '(a, i0)', 'dshiftl(1, 2**63, 65) = ', dshiftl(i, j, 65_8)
end program dshiftl_example
! Output:
! dshiftl(1, 2**63, 1)  = 3
! dshiftr(1, 2**63, 1)  = -4611686018427387904
! dshiftr(1, 0, 4)      = 1152921504606846976
! dshiftl(1, 2**63, 65) = 0
