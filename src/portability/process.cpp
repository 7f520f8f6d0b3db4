// SPDX-License-Identifier: MIT
// abort_, exit_, system_, sleep_: ending the program, running commands, pausing.
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <unistd.h>

#include "common/cstr.h"
#include "common/platform.h"

// The message goes to the run-time library, which ends the program abnormally.
KAVMOR_EXPORT void abort_(const char *message, fchar_len message_len) {
  static const char kPrefix[] = "abort: ";
  static const char kDefault[] = "Fortran Abort Called";
  char buf[256];
  size_t n = sizeof kPrefix - 1;
  memcpy(buf, kPrefix, n);
  if (message == nullptr) {
    memcpy(buf + n, kDefault, sizeof kDefault - 1);
    n += sizeof kDefault - 1;
  } else {
    const fchar_len limit = message_len < 240 ? message_len : 240;
    for (fchar_len i = 0; i < limit && message[i] != '\0'; ++i) buf[n++] = message[i];
  }
  buf[n] = '\0';
  for_abort(buf, static_cast<int32_t>(n));
}

KAVMOR_EXPORT void exit_(const fint4 *status) { for_exit(status); }

// The command's exit status; a command ended by a signal gives 128 + the
// signal number, as the shell reports it, so it never passes for success.
KAVMOR_EXPORT fint4 system_(const char *command, fchar_len command_len) {
  int status;
  {
    kavmor::CStr text(command, command_len);
    if (!text) return -1;
    for_flush_all();
    status = system(text.get());
  }
  if (status != -1 && WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return (status >> 8) & 0xff;
}

// An omitted or negative count returns at once.
KAVMOR_EXPORT void sleep_(const fint4 *seconds) {
  if (seconds != nullptr && *seconds >= 0) sleep(static_cast<unsigned>(*seconds));
}
