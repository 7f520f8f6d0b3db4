/* kavmor: environment, identity, process control, unit character I/O */
#ifndef KAVMOR_PROCESS_H
#define KAVMOR_PROCESS_H

#ifdef __cplusplus
extern "C" {
#endif

/* ---- environment and identity ---- */
void getenv_(const char *name, char *value, fchar_len name_len, fchar_len value_len);
fint4 getenvqq_(const char *name, char *value, fchar_len name_len, fchar_len value_len);
flogical setenvqq_(const char *assignment, fchar_len assignment_len);
void scanenv_(const char *templ, char *name, char *value, fchar_len templ_len, fchar_len name_len,
              fchar_len value_len);
void getlog_(char *name, fchar_len name_len);
fint4 hostnam_(char *name, fchar_len name_len);
fint4 hostnm_(char *name, fchar_len name_len);

/* ---- process control ---- */
/* message may be null (argument omitted). */
void abort_(const char *message, fchar_len message_len) __attribute__((noreturn));
void exit_(const fint4 *status) __attribute__((noreturn));
fint4 system_(const char *command, fchar_len command_len);
flogical systemqq_(const char *command, fchar_len command_len);
fint2 runqq_(const char *program, const char *arguments, fchar_len program_len,
             fchar_len arguments_len);
/* seconds may be null (argument omitted). */
void sleep_(const fint4 *seconds);
void sleepqq_(const fint4 *milliseconds);
/* Arguments, if any, are ignored. */
void beepqq_(void);
flogical establishqq_(void *handler, void *context, void *prev_handler, void *prev_context);
/* Arguments, if any, are ignored. */
void seterrormodeqq_(void);

/* ---- unit character I/O and positioning ---- */
fint4 fgetc_(const fint4 *unit, char *character, fchar_len character_len);
fint4 getc_(char *character, fchar_len character_len);
fint4 fputc_(const fint4 *unit, const char *character, fchar_len character_len);
fint4 putc_(const char *character, fchar_len character_len);
void flush_(const fint4 *unit);
fint4 fseek_(const fint4 *unit, const fint4 *offset, const fint4 *origin);
fint4 fseeki8_(const fint4 *unit, const fint8 *offset, const fint4 *origin);
fint4 ftell_(const fint4 *unit);
fint8 ftelli8_(const fint4 *unit);
fint4 getpos_(const fint4 *unit);
fint8 getposi8_(const fint4 *unit);

#ifdef __cplusplus
}
#endif

#endif
