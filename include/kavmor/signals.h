/* kavmor: signals, alarm timer, IEEE exceptions, floating-point control */
#ifndef KAVMOR_SIGNALS_H
#define KAVMOR_SIGNALS_H

#ifdef __cplusplus
extern "C" {
#endif

/* Fortran procedures handed to these routines, by the way they are called. */
/* signal_: the system signal number, by reference. */
typedef void (*kavmor_signal_proc)(fint4 *signum);
/* signalqq_: by value; (8, subcode) for SIGFPE, otherwise the QQ number alone. */
typedef void (*kavmor_signalqq_proc)(fint4 signum, fint4 subcode);
/* ieee_handler_: the signal number and the exception code, by reference. */
typedef void (*kavmor_fpe_proc)(fint4 *signum, const fint4 *code);
/* alarm_: no arguments. */
typedef void (*kavmor_alarm_proc)(void);

/* ---- signals (system numbering) ---- */
extern kavmor_signal_proc sigForHandlers[66];
fint8 signal_(const fint4 *signum, kavmor_signal_proc handler, const fint4 *flag);
void portlib_handler(int signum);
fint4 kill_(const fint4 *pid, const fint4 *signum);

/* ---- signals (QQ numbering) ---- */
/* Pairs of QQ signal number and the system signal it stands for. */
extern const int32_t sigXlatTable[9][2];
extern kavmor_signalqq_proc sigQQForHandlers[16];
fint8 signalqq_(const fint4 *signum, kavmor_signalqq_proc handler);
fint4 raiseqq_(const fint4 *signum);

/* ---- alarm timer ---- */
fint4 alarm_(const fint4 *seconds, kavmor_alarm_proc procedure);
void *alarm_callback(void *unused);

/* ---- IEEE exception flags, modes and handlers ---- */
fint4 ieee_flags_(const char *action, const char *mode, const char *in, char *out,
                  fchar_len action_len, fchar_len mode_len, fchar_len in_len, fchar_len out_len);
fint8 ieee_handler_(const char *action, const char *exception, kavmor_fpe_proc handler,
                    fchar_len action_len, fchar_len exception_len);
extern const int32_t valFPE_INVALID;
extern const int32_t valFPE_ZERODIVIDE;
extern const int32_t valFPE_OVERFLOW;
extern const int32_t valFPE_UNDERFLOW;
extern const int32_t valFPE_INEXACT;

/* ---- floating-point control and status words, x87 layout ---- */
void getcontrolfpqq_(fint2 *control);
void scwrqq_(fint2 *control);
void setcontrolfpqq_(const fint2 *control);
void lcwrqq_(const fint2 *control);
void getstatusfpqq_(fint2 *status);
void sswrqq_(fint2 *status);
void clearstatusfpqq_(void);
void matherrqq_(const char *name, const fint2 *length, fint4 *record, fint2 *code,
                fchar_len name_len);

#ifdef __cplusplus
}
#endif

#endif
