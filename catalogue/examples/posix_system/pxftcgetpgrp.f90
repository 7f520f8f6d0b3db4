! SPDX-License-Identifier: MIT
! Example of: pxftcgetpgrp, pxftcsetpgrp
! The foreground process group of a terminal, which job control changes.
! A descriptor that is no terminal gives group -1 and ENOTTY.
program pxftcgetpgrp_example
  use kavmor_posix
  implicit none
  integer(4) :: rfd, wfd, ierror, pgid, mine

  call pxfpipe(rfd, wfd, ierror)
  call pxftcgetpgrp(rfd, pgid, ierror)
  print '(a, i0, a, l1)', 'pxftcgetpgrp of a pipe: ', pgid, ', ENOTTY ', ierror == ENOTTY
  call pxfgetpgrp(mine, ierror)
  call pxftcsetpgrp(rfd, mine, ierror)
  print '(a, i0)', 'pxftcsetpgrp of a pipe: IERROR ', ierror
end program pxftcgetpgrp_example
! Output:
! pxftcgetpgrp of a pipe: -1, ENOTTY T
! pxftcsetpgrp of a pipe: IERROR 25
