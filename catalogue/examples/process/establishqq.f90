! SPDX-License-Identifier: MIT
! Example of: establishqq, seterrormodeqq
! Registers an error handler with the Fortran run-time library; gfortran's
! and Flang's run-times keep it but never call it. seterrormodeqq is
! accepted and does nothing.
module error_handlers
  implicit none
contains
  integer(4) function on_error(code)
    integer(4) :: code
    on_error = code
  end function on_error
end module error_handlers

program establishqq_example
  use kavmor_port
  use error_handlers
  implicit none
  integer(8) :: context, previous, previous_context
  logical(4) :: ok

  context = 42
  ok = establishqq(on_error, context, previous, previous_context)
  print '(a, l1)', 'registered: ', ok
  call seterrormodeqq(.false.)
  print '(a)', 'error mode set (no effect here)'
end program establishqq_example
! Output:
! registered: T
! error mode set (no effect here)
