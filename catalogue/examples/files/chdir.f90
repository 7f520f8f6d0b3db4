! SPDX-License-Identifier: MIT
! Example of: chdir, getcwd
! Moves into a new directory and reads the working directory's name.
program chdir_example
  use kavmor_port
  implicit none
  character(len=4096) :: dir
  integer :: status
  character(len=4) :: tiny

  if (.not. makedirqq('work')) error stop 'cannot make work'
  status = chdir('work')
  if (status /= 0) error stop 'chdir failed'
  status = getcwd(dir)
  if (status /= 0) error stop 'getcwd failed'
  print '(a, a)', 'now in .../', dir(index(dir, '/', back=.true.) + 1:len_trim(dir))
  status = chdir('no-such-directory')
  print '(a, i0)', 'chdir to a missing directory: ', status
  status = getcwd(tiny)                 ! too tiny for the name
  print '(a, i0, a, a, a)', 'getcwd into 4 characters: ', status, ' [', tiny, ']'
end program chdir_example
! Output:
! now in .../work
! chdir to a missing directory: 2
! getcwd into 4 characters: 34 [    ]
