// SPDX-License-Identifier: MIT
// Sanitizer settings for every test program of the sanitizer build.  The
// library installs its own handlers for SIGFPE, SIGILL and SIGABRT and tests
// expect the system's ending for them, so the sanitizer leaves those alone.
extern "C" const char *__asan_default_options() {
  return "handle_sigfpe=0:handle_sigill=0:handle_abort=0:allow_user_segv_handler=1:"
         "detect_leaks=1";
}

extern "C" const char *__ubsan_default_options() { return "print_stacktrace=1"; }
