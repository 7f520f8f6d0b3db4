// SPDX-License-Identifier: MIT
// systemqq_, runqq_: running a shell command or a program.
#include <stdint.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>

#include "common/cstr.h"
#include "common/errors.h"
#include "common/platform.h"

// True when the shell could be run; the command's own status is not reported.
KAVMOR_EXPORT flogical systemqq_(const char *command, fchar_len command_len) {
  kavmor::CStr text(command, command_len);
  if (!text) return 0;
  for_flush_all();
  return system(text.get()) != -1 ? 1 : 0;
}

// Builds "program" arguments (the program quoted, one blank always after it).
static char *run_command(const char *program, const char *arguments, fchar_len program_len,
                         fchar_len arguments_len) {
  kavmor::CStr prog(program, program_len);
  if (!prog) return nullptr;
  const size_t p = strlen(prog.get());
  const size_t a = arguments != nullptr
                       ? static_cast<size_t>(kavmor::trimmed_length(arguments, arguments_len))
                       : 0;
  if (a > SIZE_MAX - p - 4) return nullptr;
  char *command = static_cast<char *>(malloc(p + a + 4));
  if (command == nullptr) return nullptr;
  char *w = command;
  *w++ = '"';
  memcpy(w, prog.get(), p);
  w += p;
  *w++ = '"';
  *w++ = ' ';
  if (a > 0) memcpy(w, arguments, a);
  w[a] = '\0';
  return command;
}

// 0 when the program exited with status 0; -1 when it failed, was ended by a
// signal, or the shell could not be run.
KAVMOR_EXPORT fint2 runqq_(const char *program, const char *arguments, fchar_len program_len,
                           fchar_len arguments_len) {
  char *command = run_command(program, arguments, program_len, arguments_len);
  if (command == nullptr) {
    kavmor::fail_errno(ENOMEM);
    return -1;
  }
  for_flush_all();
  const int status = system(command);
  free(command);
  if (status == -1 || WIFSIGNALED(status) || ((status >> 8) & 0xff) != 0) return -1;
  return 0;
}
