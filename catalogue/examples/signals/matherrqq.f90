! SPDX-License-Identifier: MIT
! Example of: matherrqq
! The default report of a math-library error, on standard output: the
! name, a colon and the error type held in the record's first INTEGER(4).
program matherrqq_example
  use kavmor_port
  implicit none
  type :: math_error                     ! the record: its type comes first
    sequence
    integer(4) :: errtype
    integer(4) :: unused
    real(8) :: arg1, arg2, retval
  end type math_error
  type(math_error) :: record
  integer(2) :: code

  record = math_error(3, 0, 710d0, 0d0, 0d0)   ! 3: overflow
  call matherrqq('exp', 3_2, record, code)
  if (.not. systemqq('true')) error stop 'no shell'   ! flushes both outputs in order
  print '(a, i0)', 'code: ', code
end program matherrqq_example
! Output:
! exp: Overflow error
! code: 0
