! SPDX-License-Identifier: MIT
! What a Flang program needs of its own flavour: the routines whose names
! Flang's run-time also defines reach the library through the modules even
! with Flang's copies linked in (GETARG, IARGC and SLEEP below pull them
! in), the command line is Flang's, and characters taken by fgetc leave
! the rest of standard input to Flang's READ.  A unit's descriptor is never
! taken for another one of the same file.  Run with standard input
! "xyz\nsecond line\n", LOGNAME set to a name that is not the user's, and
! the arguments "one" and "two words".
program flavour
  use kvtest_check
  use kavmor_port, only: access, fdate, flush, getlog, fgetc, fputc, fseek, ftell, stat
  use kavmor_posix, only: ipxfargc, pxfgetarg, pxffileno, pxfopen, pxfclose, O_RDWR, EBADF
  implicit none
  integer :: u, n, ierr, st(12), fd, other
  character(len=40) :: word, text
  character(len=64) :: login
  character :: c
  integer, external :: iargc

  ! Flang's own extensions, so that its copies are linked into the program.
  call getarg(1, word)
  call check(word == 'one' .and. iargc() == 2, 'Flang getarg')
  call sleep(0)

  open (newunit=u, file='flavour.txt', status='replace')
  write (u, '(a)') 'x'
  close (u)
  call check(access('flavour.txt', 'rw') == 0, 'access of a readable file')
  call check(access('flavour.missing', 'r') /= 0, 'access of a missing file')
  call check(access('flavour.txt ', ' ') == 0, 'access: trailing blanks, blank mode')

  call getlog(login)
  call check(login /= ' ' .and. login /= 'kavmor-not-the-login' .and. login == database_login(), &
             'getlog asks the system')
  call fdate(text)
  call check(len_trim(text) == 24 .and. text(4:4) == ' ' .and. text(20:20) == ' ', 'fdate')

  open (newunit=u, file='flavour.txt', status='replace')
  write (u, '(a)', advance='no') 'abc'
  call check(fputc(u, 'd') == 0 .and. ftell(u) == 4, 'fputc on a unit of ours')
  call flush(u)
  call check(stat('flavour.txt', st) == 0 .and. st(8) == 4, 'flush wrote the unit out')
  close (u, status='delete')

  ! The unit's descriptor: once found it is kept while a second descriptor
  ! of the same file in the same mode is open; a unit first asked about
  ! while two could be taken for it has none (unless Flang tells it).
  open (newunit=u, file='flavour.two', status='replace', action='readwrite')
  call pxffileno(u, fd, ierr)
  call check(ierr == 0 .and. fd > 2, 'descriptor of a unit')
  call pxfopen('flavour.two', 0, O_RDWR, 0, other, ierr)
  call check(ierr == 0, 'a second descriptor of the file')
  call pxffileno(u, n, ierr)
  call check(ierr == 0 .and. n == fd, 'the descriptor found is kept')
  close (u)
  open (newunit=u, file='flavour.two', status='old', action='readwrite')
  call pxffileno(u, n, ierr)
  call check((ierr == EBADF .and. n < 0) .or. (ierr == 0 .and. n /= other), &
             'two candidates: no guess')
  call pxfclose(other, ierr)
  close (u, status='delete')

  ! A scratch unit has no name to find its descriptor by; Flang 22 tells
  ! it (fnum_, linked here by GETARG), and then it is the unit's own file.
  open (newunit=u, status='scratch', access='stream', form='unformatted')
  write (u) 'abc'
  flush (u)
  call pxffileno(u, fd, ierr)
  if (ierr == 0) then
    call check(fd > 2 .and. fstat_size(fd) == 3, 'descriptor of a scratch unit')
  else
    call check(ierr == EBADF, 'no descriptor of a scratch unit')
  end if
  close (u)

  ! A formatted unit opened for reading moves to any byte of its file
  ! (Flang's own FSEEK where it has one, as here with Flang 22).
  open (newunit=u, file='flavour.txt', status='replace')
  write (u, '(a)') 'line1', 'line2'
  close (u)
  open (newunit=u, file='flavour.txt', status='old', action='read')
  call check(fseek(u, 8, 0) == 0 .and. ftell(u) == 8, 'seek of a formatted read-only unit')
  read (u, '(a)') text
  call check(text == 'ne2', 'READ after the seek')
  call check(fseek(u, 1, 0) == 0 .and. fgetc(u, c) == 0 .and. c == 'i', 'seek back')
  close (u, status='delete')

  ! The command line as the library sees it.
  call check(ipxfargc() == 2, 'ipxfargc')
  call pxfgetarg(2, word, n, ierr)
  call check(ierr == 0 .and. n == 9 .and. word == 'two words', 'pxfgetarg')
  call pxfgetarg(3, word, n, ierr)
  call check(ierr == 22 .and. n == 0, 'pxfgetarg past the last argument')

  ! Standard input: one character by fgetc, the rest of the line and the
  ! next by Flang's READ; nothing is lost to a second buffer.
  call check(fgetc(5, c) == 0 .and. c == 'x', 'fgetc of unit 5')
  read (5, '(a)') text
  call check(text == 'yz', 'READ goes on after fgetc')
  read (5, '(a)') text
  call check(text == 'second line', 'next line')
  call check(fgetc(5, c) == -1, 'end of standard input')
  print '(a)', 'Flang flavour ok'

contains

  integer function fstat_size(fd)
    use kavmor_posix, only: pxfstructcreate, pxfstructfree, pxffstat, pxfintget
    integer, intent(in) :: fd
    integer :: jstat, e, size
    call pxfstructcreate('stat', jstat, e)
    call pxffstat(fd, jstat, e)
    call pxfintget(jstat, 'st_size', size, e)
    call pxfstructfree(jstat, e)
    fstat_size = size
  end function fstat_size
end program flavour
