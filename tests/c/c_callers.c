// SPDX-License-Identifier: MIT
/* A C program, built with the C compiler (gcc here), that includes <kavmor.h>
 * and calls every routine of the C convention, and the random routine whose
 * symbol C can only reach through the header's assembler label. */
#define _POSIX_C_SOURCE 200809L
#include <kavmor.h>

#include <pthread.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <unistd.h>

static int failures;

static void check(int ok, const char *what) {
  if (!ok) {
    fprintf(stderr, "FAILED: %s\n", what);
    failures++;
  }
}

static fint4 handled;
static void on_signal(fint4 *signum) { handled = *signum; }

static fint2 by_value(const void *a, const void *b) {
  const fint4 x = *(const fint4 *)a, y = *(const fint4 *)b;
  return (fint2)((x > y) - (x < y));
}

static int exit_status_of_child_err(void) {
  const pid_t pid = fork();
  if (pid == 0) {
    /* The diagnostic is not this test's output; printing must still succeed,
     * or errno (the exit status) is the failure's. */
    if (freopen("/dev/null", "w", stderr) == NULL) _exit(2);
    _zelqo_lib_err(1008);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int main(void) {
  /* CHARACTER conversion in both directions. */
  char *s = allocCstr("abc   ", 6);
  check(s != NULL && strcmp(s, "abc") == 0, "allocCstr drops trailing blanks");
  deallocCstr(s);
  char dest[5];
  check(CstrToFstr(dest, "abc", 5, 3) == 3 && memcmp(dest, "abc  ", 5) == 0, "CstrToFstr pads");

  check(for_getsystemerror_dummy(5) == 6, "for_getsystemerror_dummy");
  check(_zelqo_lib_warn(1007) > 0, "_zelqo_lib_warn prints its line");
  check(exit_status_of_child_err() == 1008 % 256, "_zelqo_lib_err ends with the code");

  /* Path resolution and the search of one directory. */
  char out[4112];
  __kavmor_resolve_unix_path("/nonexistent-kavmor/a/./b/../c", out);
  check(strcmp(out, "/nonexistent-kavmor/a/c") == 0, "__kavmor_resolve_unix_path");
  char dir[] = "/tmp/kavmor-c-XXXXXX";
  check(mkdtemp(dir) != NULL, "temporary directory");
  char file[64];
  snprintf(file, sizeof file, "%s/found.txt", dir);
  FILE *f = fopen(file, "w");
  check(f != NULL, "file to find");
  if (f) fclose(f);
  char result[4353];
  check(search_path(result, "found.txt", dir) == 1 && strcmp(result, file) == 0, "search_path finds");
  check(search_path(result, "found", dir) == 0, "search_path matches whole names only");
  unlink(file);
  rmdir(dir);

  /* The signal dispatcher calls the procedure installed for the signal. */
  sigForHandlers[SIGUSR1] = on_signal;
  portlib_handler(SIGUSR1);
  check(handled == SIGUSR1, "portlib_handler passes the signal number by reference");
  sigForHandlers[SIGUSR1] = 0;

  /* The alarm thread's body waits for an alarm that is never armed. */
  pthread_t thread;
  check(pthread_create(&thread, NULL, alarm_callback, NULL) == 0, "alarm_callback runs as a thread");
  pthread_detach(thread);

  fint4 a = 7, b = 3;
  check(my_wrapper(&a, &b, (void *)by_value) == 1 && my_wrapper(&b, &a, (void *)by_value) == -1,
        "my_wrapper widens the comparison");

  check(_dshiftl(1, INT64_MIN, 1) == 3 && _dshiftr(1, 2, 1) == (INT64_MIN | 1), "_dshiftl, _dshiftr");

  /* Handles of foreign and static addresses. */
  static int cell;
  const fint4 h = get_handle_from_alloc_address(&cell);
  check(h > 0 && get_address_from_handle(h, AllocatableHandles) == &cell, "allocatable handle");
  check(free_alloc_handle(h) == 0 && get_address_from_handle(h, AllocatableHandles) == NULL,
        "free_alloc_handle");
  const fint4 sh = get_handle_from_static_address(&cell);
  check(sh > 0 && get_address_from_handle(sh, StaticHandles) == &cell, "static handle");

  /* $$msportlib$random_ draws from the generator rand_ uses. */
  const fint4 seed = 5;
  const freal4 r1 = msportlib_random_(&seed);
  const freal4 r2 = rand_(&seed);
  check(r1 == r2 && r1 > 0.0f && r1 < 1.0f, "msportlib_random_ through its asm label");

  if (failures == 0) puts("every C-convention routine called");
  return failures != 0;
}
