! SPDX-License-Identifier: MIT
! The road of a PXF request from a real Fortran caller: a record made, its
! components written and read by name, constants looked up, a procedure named
! by a handle and called, the record released.
module pxf_core_readers
  use kavmor_posix
  implicit none
contains
  ! Handles the routines only read may come from an INTENT(IN) dummy.
  subroutine read_through(jstat, jpw, jsub, mode, uid, ival)
    integer(4), intent(in) :: jstat, jpw, jsub
    integer(4), intent(out) :: mode, uid, ival
    integer(4) :: ierr
    call pxfintget(jstat, 'st_mode', mode, ierr)
    if (ierr /= 0) mode = -1
    call pxfgetpwuid(0, jpw, ierr)
    call pxfintget(jpw, 'pw_uid', uid, ierr)
    if (ierr /= 0) uid = -1
    ival = 1
    call pxfcallsubhandle(jsub, ival, ierr)
    if (ierr /= 0) ival = -1
  end subroutine
end module pxf_core_readers

program pxf_core
  use kavmor_posix
  use kvtest_check
  use pxf_core_readers
  implicit none
  external :: add_ten
  integer(4) :: jstat, jpw, ierr, mode, ival, jsub, ilen, uid
  integer(8) :: size
  character(len=32) :: text

  ! The first record of a fresh program is handle 1.
  call pxfstructcreate('STAT', jstat, ierr)
  call check(ierr == 0 .and. jstat == 1, 'create stat')
  call pxfintset(jstat, 'st_mode', int(z'41ED', 4), ierr)
  call pxfintget(jstat, 'st_mode', mode, ierr)
  call check(ierr == 0 .and. mode == int(z'41ED', 4), 'st_mode round trip')
  call pxfint8set(jstat, 'st_size', 3000000000_8, ierr)
  call pxfintget(jstat, 'st_size', mode, ierr)
  call check(ierr == 34 .and. mode == 0, 'st_size too wide for INTEGER(4)')
  call pxfint8get(jstat, 'st_size', size, ierr)
  call check(ierr == 0 .and. size == 3000000000_8, 'st_size as INTEGER(8)')
  call pxfintget(jstat, 'sa_mask', mode, ierr)
  call check(ierr == 126, 'component of another type')

  call pxfstructcreate('passwd', jpw, ierr)
  call pxfstrset(jpw, 'pw_shell', '/bin/sh   ', 10, ierr)
  call pxfstrget(jpw, 'pw_shell', text, ilen, ierr)
  call check(ierr == 0 .and. ilen == 7 .and. text == '/bin/sh', 'pw_shell round trip')
  call pxfgetpwuid(0, jpw, ierr)
  call check(ierr == 0, 'root user')
  call pxfintget(jpw, 'pw_uid', mode, ierr)
  call check(ierr == 0 .and. mode == 0, 'root uid')

  call pxfconst('sigint', ival, ierr)
  call check(ierr == 0 .and. ival == 2, 'SIGINT')
  call check(ipxfconst('CRTSCTS') == -huge(ival) - 1, 'CRTSCTS bit pattern')
  call check(pxfisconst('EEND') .and. .not. pxfisconst('NO_SUCH'), 'pxfisconst')
  call check(ipxfconst('O_CREAT') == O_CREAT .and. ipxfconst('_PC_NAME_MAX') == PXF_PC_NAME_MAX, &
             'module constants')

  call pxfgetsubhandle(add_ten, jsub, ierr)
  call check(ierr == 0 .and. jsub == 16, 'first procedure handle is 16')
  ival = 5
  call pxfcallsubhandle(jsub, ival, ierr)
  call check(ierr == 0 .and. ival == 15, 'procedure called through its handle')

  call pxfintset(jstat, 'st_mode', int(z'81A4', 4), ierr)
  call read_through(jstat, jpw, jsub, mode, uid, ival)
  call check(mode == int(z'81A4', 4) .and. uid == 0 .and. ival == 11, 'handles as INTENT(IN)')

  call pxfstructfree(jstat, ierr)
  call check(ierr == 0 .and. jstat == 0, 'free clears the handle')
  ival = 1
  call pxfstructfree(ival, ierr)
  call check(ierr == 127, 'free of a freed handle')
  call pxfstructfree(jpw, ierr)
  print '(a)', 'pxf core ok'
end program pxf_core

subroutine add_ten(v)
  integer(4), intent(inout) :: v
  v = v + 10
end subroutine
