// SPDX-License-Identifier: MIT
// PXF process routines: fork, wait, signals to processes, alarm, pause,
// sleep, process ids, program end and the wait-status functions.
#include <errno.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "common/fortran.h"
#include "common/platform.h"
#include "posix/pxfpath.h"

KAVMOR_EXPORT void pxffork_(fint4 *ipid, fint4 *ierror) {
  for_flush_all();
  *ipid = fork();
  *ierror = kavmor::pxf_status(*ipid);
}

KAVMOR_EXPORT void pxfwait_(fint4 *istat, fint4 *iretpid, fint4 *ierror) {
  *iretpid = wait(istat);
  *ierror = kavmor::pxf_status(*iretpid);
}

KAVMOR_EXPORT void pxfwaitpid_(const fint4 *ipid, fint4 *istat, const fint4 *ioptions,
                               fint4 *iretpid, fint4 *ierror) {
  *iretpid = waitpid(*ipid, istat, *ioptions);
  *ierror = kavmor::pxf_status(*iretpid);
}

KAVMOR_EXPORT void pxfkill_(const fint4 *ipid, const fint4 *isig, fint4 *ierror) {
  *ierror = kavmor::pxf_status(kill(*ipid, *isig));
}

// Negative seconds would reach the system as some 136 years: refused.
KAVMOR_EXPORT void pxfalarm_(const fint4 *iseconds, fint4 *isecleft, fint4 *ierror) {
  if (*iseconds < 0) {
    *ierror = kavmor::pxf_einval();
    return;
  }
  *isecleft = static_cast<fint4>(alarm(static_cast<unsigned>(*iseconds)));
  *ierror = 0;
}

KAVMOR_EXPORT void pxfpause_(fint4 *ierror) { *ierror = kavmor::pxf_status(pause()); }

KAVMOR_EXPORT void pxfsleep_(const fint4 *iseconds, fint4 *isecleft, fint4 *ierror) {
  if (*iseconds < 0) {
    *ierror = kavmor::pxf_einval();
    return;
  }
  *isecleft = static_cast<fint4>(sleep(static_cast<unsigned>(*iseconds)));
  *ierror = 0;
}

KAVMOR_EXPORT void pxfgetpid_(fint4 *ipid, fint4 *ierror) {
  *ipid = getpid();
  *ierror = 0;
}

KAVMOR_EXPORT void pxfgetppid_(fint4 *ippid, fint4 *ierror) {
  *ippid = getppid();
  *ierror = 0;
}

// Ends the program through the run-time library, which closes its units.
KAVMOR_EXPORT void pxfexit_(const fint4 *istatus) { for_exit(istatus); }

// Ends the process at once: no unit close-down, no stream flush, no handlers.
KAVMOR_EXPORT void pxffastexit_(const fint4 *istatus) { _exit(*istatus); }

// ---- wait status ----

KAVMOR_EXPORT flogical pxfwifexited_(const fint4 *istat) { return (*istat & 0x7F) == 0; }

KAVMOR_EXPORT fint4 ipxfwexitstatus_(const fint4 *istat) { return (*istat >> 8) & 0xFF; }

KAVMOR_EXPORT flogical pxfwifsignaled_(const fint4 *istat) {
  const fint4 sig = *istat & 0x7F;
  return sig >= 1 && sig <= 126;
}

KAVMOR_EXPORT fint4 ipxfwtermsig_(const fint4 *istat) { return *istat & 0x7F; }

KAVMOR_EXPORT flogical pxfwifstopped_(const fint4 *istat) { return (*istat & 0xFF) == 0x7F; }

KAVMOR_EXPORT fint4 ipxfwstopsig_(const fint4 *istat) { return (*istat >> 8) & 0xFF; }
