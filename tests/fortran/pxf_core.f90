! The road of a PXF request from a real Fortran caller: a record made, its
! components written and read by name, constants looked up, a procedure named
! by a handle and called, the record released.
program pxf_core
  implicit none
  interface
    subroutine pxfstructcreate(structname, jhandle, ierror)
      character(len=*), intent(in) :: structname
      integer(4), intent(out) :: jhandle, ierror
    end subroutine
    subroutine pxfstructfree(jhandle, ierror)
      integer(4), intent(inout) :: jhandle
      integer(4), intent(out) :: ierror
    end subroutine
    subroutine pxfintset(jhandle, compnam, value, ierror)
      integer(4), intent(in) :: jhandle, value
      character(len=*), intent(in) :: compnam
      integer(4), intent(out) :: ierror
    end subroutine
    subroutine pxfintget(jhandle, compnam, value, ierror)
      integer(4), intent(in) :: jhandle
      character(len=*), intent(in) :: compnam
      integer(4), intent(out) :: value, ierror
    end subroutine
    subroutine pxfint8get(jhandle, compnam, value, ierror)
      integer(4), intent(in) :: jhandle
      character(len=*), intent(in) :: compnam
      integer(8), intent(out) :: value
      integer(4), intent(out) :: ierror
    end subroutine
    subroutine pxfint8set(jhandle, compnam, value, ierror)
      integer(4), intent(in) :: jhandle
      character(len=*), intent(in) :: compnam
      integer(8), intent(in) :: value
      integer(4), intent(out) :: ierror
    end subroutine
    subroutine pxfstrset(jhandle, compnam, value, ilen, ierror)
      integer(4), intent(in) :: jhandle, ilen
      character(len=*), intent(in) :: compnam, value
      integer(4), intent(out) :: ierror
    end subroutine
    subroutine pxfstrget(jhandle, compnam, value, ilen, ierror)
      integer(4), intent(in) :: jhandle
      character(len=*), intent(in) :: compnam
      character(len=*), intent(out) :: value
      integer(4), intent(out) :: ilen, ierror
    end subroutine
    subroutine pxfconst(constname, ival, ierror)
      character(len=*), intent(in) :: constname
      integer(4), intent(out) :: ival, ierror
    end subroutine
    integer(4) function ipxfconst(constname)
      character(len=*), intent(in) :: constname
    end function
    logical(4) function pxfisconst(constname)
      character(len=*), intent(in) :: constname
    end function
    subroutine pxfgetsubhandle(sub, jhandle, ierror)
      external :: sub
      integer(4), intent(out) :: jhandle, ierror
    end subroutine
    subroutine pxfcallsubhandle(jhandle, ival, ierror)
      integer(4), intent(in) :: jhandle
      integer(4), intent(inout) :: ival
      integer(4), intent(out) :: ierror
    end subroutine
    subroutine pxfgetpwuid(uid, jpasswd, ierror)
      integer(4), intent(in) :: uid, jpasswd
      integer(4), intent(out) :: ierror
    end subroutine
  end interface
  external :: add_ten
  integer(4) :: jstat, jpw, ierr, mode, ival, jsub, ilen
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

  call pxfgetsubhandle(add_ten, jsub, ierr)
  call check(ierr == 0 .and. jsub == 16, 'first procedure handle is 16')
  ival = 5
  call pxfcallsubhandle(jsub, ival, ierr)
  call check(ierr == 0 .and. ival == 15, 'procedure called through its handle')

  call pxfstructfree(jstat, ierr)
  call check(ierr == 0 .and. jstat == 0, 'free clears the handle')
  ival = 1
  call pxfstructfree(ival, ierr)
  call check(ierr == 127, 'free of a freed handle')
  call pxfstructfree(jpw, ierr)
  print '(a)', 'pxf core ok'

contains
  subroutine check(ok, what)
    logical, intent(in) :: ok
    character(len=*), intent(in) :: what
    if (.not. ok) then
      print '(2a)', 'FAILED: ', what
      error stop 1
    end if
  end subroutine
end program pxf_core

subroutine add_ten(v)
  integer(4), intent(inout) :: v
  v = v + 10
end subroutine
