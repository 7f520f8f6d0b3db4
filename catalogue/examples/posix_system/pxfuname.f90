! SPDX-License-Identifier: MIT
! Example of: pxfuname
! The system's names into a "utsname" record, read with pxfstrget.
program pxfuname_example
  use kavmor_posix
  implicit none
  integer(4) :: juts, jtms, ierror, ilen
  character(len=64) :: sysname, machine

  call pxfstructcreate('utsname', juts, ierror)
  call pxfuname(juts, ierror)
  if (ierror /= 0) error stop 'pxfuname failed'
  call pxfstrget(juts, 'sysname', sysname, ilen, ierror)
  call pxfstrget(juts, 'machine', machine, ilen, ierror)
  print '(4a)', 'system ', trim(sysname), ' on ', trim(machine)
  call pxfstructcreate('tms', jtms, ierror)
  call pxfuname(jtms, ierror)                    ! a record of another type
  print '(a, i0)', 'with a tms record: IERROR ', ierror
  call pxfstructfree(jtms, ierror)
  call pxfstructfree(juts, ierror)
end program pxfuname_example
! Output:
! system Linux on ...
! with a tms record: IERROR 22
