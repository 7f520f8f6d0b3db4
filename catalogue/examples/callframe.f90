! SPDX-License-Identifier: MIT
! The error state: where a failing routine leaves its number, and how a
! program reads it back; plus the library's version banner.
program callframe_example
  use kavmor_port
  implicit none
  interface
    ! From libkavmor_rt: the last recorded status, cleared once read.
    subroutine errsns(io_err, sys_err, stat, unit, cond)
      integer(4), intent(out), optional :: io_err, sys_err, stat, unit, cond
    end subroutine errsns
  end interface
  integer(4), parameter :: ENOENT = 2, EINVAL = 22
  integer(4) :: r, sys_err
  character(len=80) :: banner
  character(len=4) :: part

  call errsns()                            ! start from a clear status

  ! A UNIX-style routine: the number is the result, ierrno and the status.
  r = chdir('/nonexistent-kavmor-example/dir')
  call errsns(sys_err=sys_err)
  if (r /= ENOENT .or. ierrno() /= ENOENT .or. sys_err /= ENOENT) error stop 'chdir'
  call errsns(sys_err=sys_err)             ! reading cleared it
  if (sys_err /= 0) error stop 'errsns clears'

  ! A QQ routine: false, with the number in errno and the status only.
  if (changedirqq('/nonexistent-kavmor-example/dir')) error stop 'changedirqq'
  call errsns(sys_err=sys_err)
  if (getlasterrorqq() /= ENOENT .or. sys_err /= ENOENT) error stop 'getlasterrorqq'
  if (getlasterror() /= getlasterrorqq()) error stop 'the same errno'

  ! A text cut to fit its variable records EINVAL; the result is its length.
  r = fullpathqq('/usr/lib', part)
  call errsns(sys_err=sys_err)
  if (r /= 4 .or. part /= '/usr' .or. sys_err /= EINVAL) error stop 'cut text'

  if (for_kavmor_version(banner) /= 4) error stop 'version'
  print '(a)', trim(banner)
end program callframe_example
