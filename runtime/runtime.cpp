// SPDX-License-Identifier: MIT
// The run-time library interface: error status, program end, arguments,
// signal hand-over, process times and the start/end hooks.
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

#include "bridge.h"
#include "common/platform.h"

#define RT_EXPORT extern "C" __attribute__((visibility("default")))

extern "C" {
// The library's hooks, called at program start and end.
extern void (*__zelqo_posixlib_______do_init)(void) __attribute__((weak));
extern void (*__zelqo_posixlib_______do_term)(void) __attribute__((weak));
}

// ---- error status ----
// Process-wide, as the run-time keeps it; each value is loaded and taken
// atomically so that threads recording failures at once never tear one.
static int32_t g_status[5];

RT_EXPORT void for_errsns_load(int32_t io_err, int32_t sys_err, int32_t stat, int32_t unit,
                               int32_t cond) {
  const int32_t in[5] = {io_err, sys_err, stat, unit, cond};
  for (int i = 0; i < 5; ++i) __atomic_store_n(&g_status[i], in[i], __ATOMIC_RELAXED);
}

RT_EXPORT void errsns_(int32_t *io_err, int32_t *sys_err, int32_t *stat, int32_t *unit,
                       int32_t *cond) {
  int32_t *out[5] = {io_err, sys_err, stat, unit, cond};
  for (int i = 0; i < 5; ++i) {
    const int32_t value = __atomic_exchange_n(&g_status[i], 0, __ATOMIC_RELAXED);
    if (out[i] != nullptr) *out[i] = value;
  }
}

// ---- program end ----
RT_EXPORT void for_exit(const int32_t *status) { kv_exit(status != nullptr ? *status : 0); }

RT_EXPORT void for_abort(const char *message, int32_t length) {
  fflush(stdout);
  if (message != nullptr && length > 0) fwrite(message, 1, static_cast<size_t>(length), stderr);
  fputc('\n', stderr);
  fflush(stderr);
  abort();
}

// ---- command line ----
// The words do not change while the program runs, so the first call takes
// them all from the Fortran run-time once and later calls copy from that
// table.  Before the Fortran main program has handed its command line over
// (no words at all, not even the command), nothing is kept and each call asks
// the run-time again; so does a process that could not allocate the table.
namespace {

struct Word {
  const char *text;
  int64_t length;
};

// One block: this header, count words, then their texts.
struct CommandLine {
  int32_t count;
  Word *word;
};

CommandLine *g_command_line = nullptr;

const CommandLine *take_command_line() {
  const int32_t count = kv_nargs();
  if (count <= 0) return nullptr;
  // The lengths first, through a one-character destination (the run-time
  // refuses one of none), then one block for the table and every text.
  size_t bytes = sizeof(CommandLine) + sizeof(Word) * static_cast<size_t>(count);
  int64_t *lengths = static_cast<int64_t *>(malloc(sizeof(int64_t) * static_cast<size_t>(count)));
  if (lengths == nullptr) return nullptr;
  char first;
  for (int32_t i = 0; i < count; ++i) {
    int32_t len = -1;
    kv_getarg(i, &first, 1, &len);
    lengths[i] = len > 0 ? len : 0;
    bytes += static_cast<size_t>(lengths[i]);
  }
  CommandLine *cl = static_cast<CommandLine *>(malloc(bytes));
  if (cl == nullptr) {
    free(lengths);
    return nullptr;
  }
  cl->count = count;
  cl->word = reinterpret_cast<Word *>(cl + 1);
  char *text = reinterpret_cast<char *>(cl->word + count);
  for (int32_t i = 0; i < count; ++i) {
    int32_t len = -1;
    kv_getarg(i, text, lengths[i], &len);
    cl->word[i] = {text, lengths[i]};
    text += lengths[i];
  }
  free(lengths);
  // Of threads taking it at once, the first to publish wins.
  CommandLine *expected = nullptr;
  if (!__atomic_compare_exchange_n(&g_command_line, &expected, cl, false, __ATOMIC_ACQ_REL,
                                   __ATOMIC_ACQUIRE)) {
    free(cl);
    return expected;
  }
  return cl;
}

inline const CommandLine *command_line() {
  const CommandLine *cl = __atomic_load_n(&g_command_line, __ATOMIC_ACQUIRE);
  return cl != nullptr ? cl : take_command_line();
}

}  // namespace

RT_EXPORT void for_getarg(const int32_t *number, char *dest, int32_t *length, int64_t dest_length) {
  const int32_t n = number != nullptr ? *number : -1;
  const CommandLine *cl = command_line();
  int32_t len = -1;
  if (cl == nullptr) {
    kv_getarg(n, dest, dest_length, &len);
  } else {
    // As GET_COMMAND_ARGUMENT: the word blank-padded or cut to the
    // destination, which is all blanks when there is no such word.
    const size_t cap = dest_length > 0 ? static_cast<size_t>(dest_length) : 0;
    size_t copied = 0;
    if (n >= 0 && n < cl->count) {
      const Word &w = cl->word[n];
      copied = static_cast<size_t>(w.length) < cap ? static_cast<size_t>(w.length) : cap;
      memcpy(dest, w.text, copied);
      len = static_cast<int32_t>(w.length);
    }
    memset(dest + copied, ' ', cap - copied);
  }
  if (length != nullptr) *length = len;
}

RT_EXPORT int32_t for_nargs(void) {
  const CommandLine *cl = command_line();
  return cl != nullptr ? cl->count : kv_nargs();
}

// ---- signals ----
static void put_text(const char *s) {
  ssize_t r = write(STDERR_FILENO, s, strlen(s));
  (void)r;
}

// Reports the signal and ends the program with the signal's default action.
// Runs in signal context: only async-signal-safe calls.
RT_EXPORT void for__signal_handler(int sig, siginfo_t *info, void *context) {
  (void)info;
  (void)context;
  char num[16];
  int n = 0;
  char rev[16];
  unsigned v = sig < 0 ? 0u : static_cast<unsigned>(sig);
  do {
    rev[n++] = static_cast<char>('0' + v % 10);
    v /= 10;
  } while (v != 0 && n < 15);
  for (int i = 0; i < n; ++i) num[i] = rev[n - 1 - i];
  num[n] = '\0';
  put_text("kavmor run-time: program ended by signal ");
  put_text(num);
  put_text("\n");
  struct sigaction sa;
  memset(&sa, 0, sizeof sa);
  sa.sa_handler = SIG_DFL;
  sigemptyset(&sa.sa_mask);
  sigaction(sig, &sa, nullptr);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, sig);
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
  raise(sig);
}

static void *g_handler;
static void *g_context;

// Remembers a run-time error handler; success when one is given.
RT_EXPORT int32_t for__intermediate_establish(void *handler, void *context, void *prev_handler,
                                              void *prev_context) {
  (void)prev_handler;
  (void)prev_context;
  g_handler = handler;
  g_context = context;
  return handler != nullptr ? 1 : 0;
}

// ---- times ----
static double now_seconds() {
  struct timespec ts;
  clock_gettime(CLOCK_REALTIME, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

static double g_start_time;

RT_EXPORT double for__process_start_time(void) { return g_start_time; }

RT_EXPORT double for_since_epoch_t(const double *base) {
  return now_seconds() - (base != nullptr ? *base : 0.0);
}

// ---- version ----
RT_EXPORT int32_t for_tusnel_version(char *text, int64_t text_length) {
  static const char kText[] = "kavmor stand-in Fortran run-time 5.0.0";
  const int64_t n = sizeof kText - 1;
  if (text != nullptr && text_length > 0) {
    const int64_t m = n < text_length ? n : text_length;
    memcpy(text, kText, static_cast<size_t>(m));
    if (m < text_length) memset(text + m, ' ', static_cast<size_t>(text_length - m));
  }
  return static_cast<int32_t>(n);
}

// ---- POSIX I/O flag ----
static int32_t g_posix_io_flag;

RT_EXPORT int32_t __zeduraruz_set_posix_io_flag(int32_t *new_flag, int32_t *old_flag,
                                                int32_t *ierror) {
  (void)old_flag;
  (void)ierror;
  const int32_t previous = g_posix_io_flag;
  if (new_flag != nullptr) g_posix_io_flag = *new_flag;
  return previous;
}

// ---- start and end hooks ----
static void run_term_hook() {
  if (&__zelqo_posixlib_______do_term != nullptr && __zelqo_posixlib_______do_term != nullptr)
    __zelqo_posixlib_______do_term();
}

__attribute__((constructor)) static void runtime_start() {
  g_start_time = now_seconds();
  if (&__zelqo_posixlib_______do_init != nullptr && __zelqo_posixlib_______do_init != nullptr)
    __zelqo_posixlib_______do_init();
  atexit(run_term_hook);
}
