// SPDX-License-Identifier: MIT
/* kavmor: Fortran portability library, C view of every exported routine.
 * Generated from catalogue/kavmor.json by catalogue/generate.py.
 *
 * Fortran calling convention: every ordinary argument is passed by
 * reference; each CHARACTER argument adds a hidden length (fchar_len, by
 * value) after all ordinary arguments, in the order of the CHARACTER
 * arguments; a CHARACTER function receives its result's address and length
 * first.  An omitted OPTIONAL argument is a null pointer. */
#ifndef KAVMOR_H
#define KAVMOR_H

#include <stdint.h>
#include <stddef.h>

/* A symbol that C cannot spell is declared under another name with an
 * assembler label.  GNU as reads a bare leading $ as an immediate operand,
 * so for GCC the label is quoted; clang takes the label as the symbol's
 * name itself and must not see the quotes. */
#if defined(__clang__)
#define KAVMOR_ASM_NAME(sym) __asm__(sym)
#else
#define KAVMOR_ASM_NAME(sym) __asm__("\"" sym "\"")
#endif

typedef int16_t fint2;
typedef int32_t fint4;
typedef int64_t fint8;
typedef float freal4;
typedef double freal8;
typedef int32_t flogical;
typedef int64_t fchar_len;

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Call frame: CHARACTER conversion, error state, diagnostics, versions ---- */
extern int32_t portlib_local_errno;
extern const char *err_array[10];
extern char for__portlib_version_string[];
char *allocCstr(const char *chars, fchar_len length);
void deallocCstr(char *string);
fchar_len CstrToFstr(char *dest, const char *src, fchar_len dest_length, fchar_len src_length);
fint4 ierrno_(void);
fint4 getlasterror_(void);
fint4 getlasterrorqq_(void);
void _zelqo_lib_err(int32_t code) __attribute__((noreturn));
fint4 _zelqo_lib_warn(int32_t code);
fint4 for_kavmor_version_(char *text, fchar_len text_len);
fint4 for_tusnel_version_(char *text, fchar_len text_len);
fint4 for_getsystemerror_dummy(int32_t n);

/* ---- Files, file status, directories, path names and file search ---- */
fint4 access_(const char *name, const char *mode, fchar_len name_len, fchar_len mode_len);
fint4 chdir_(const char *dir, fchar_len dir_len);
fint4 chmod_(const char *name, const char *mode, fchar_len name_len, fchar_len mode_len);
fint4 getcwd_(char *dir, fchar_len dir_len);
fint4 rename_(const char *from, const char *to, fchar_len from_len, fchar_len to_len);
fint4 unlink_(const char *name, fchar_len name_len);
flogical isatty_(const fint4 *unit);
void ttynam_(char *name, const fint4 *unit, fchar_len name_len);
fint4 stat_(const char *name, fint4 *info, fchar_len name_len);
fint4 lstat_(const char *name, fint4 *info, fchar_len name_len);
fint4 fstat_(const fint4 *unit, fint4 *info);
fint4 stati8_(const char *name, fint8 *info, fchar_len name_len);
fint4 lstati8_(const char *name, fint8 *info, fchar_len name_len);
fint4 fstati8_(const fint4 *unit, fint8 *info);
flogical changedirqq_(const char *dir, fchar_len dir_len);
flogical makedirqq_(const char *dir, fchar_len dir_len);
flogical deldirqq_(const char *dir, fchar_len dir_len);
fint4 getdrivedirqq_(char *dir, fchar_len dir_len);
flogical changedriveqq_(const char *drive, fchar_len drive_len);
flogical getdrivesizeqq_(void);
flogical getdrivesizeqqi8_(void);
void getdrivesqq_(char *result, fchar_len result_len);
flogical renamefileqq_(const char *from, const char *to, fchar_len from_len, fchar_len to_len);
flogical setfileaccessqq_(const char *name, const fint4 *access, fchar_len name_len);
flogical setfiletimeqq_(const char *name, const fint4 *time, fchar_len name_len);
fint4 fullpathqq_(const char *name, char *fullname, fchar_len name_len, fchar_len fullname_len);
fint4 splitpathqq_(const char *path, char *drive, char *dir, char *name, char *ext, fchar_len path_len, fchar_len drive_len, fchar_len dir_len, fchar_len name_len, fchar_len ext_len);
void __kavmor_resolve_unix_path(const char *path, char *out);
fint4 findfileqq_(const char *filename, const char *varname, char *path, fchar_len filename_len, fchar_len varname_len, fchar_len path_len);
fint4 getfileinfoqq_(const char *pattern, void *info, fint8 *handle, fchar_len pattern_len);
fint4 getfileinfoqqi8_(const char *pattern, void *info, fint8 *handle, fchar_len pattern_len);
fint4 delfilesqq_(const char *pattern, fchar_len pattern_len);
int search_path(char *result, const char *name, const char *directory);

/* ---- Calendar dates, times of day, packed times and timers ---- */
void getdat_(fint4 *year, fint4 *month, fint4 *day);
void getdati2_(fint2 *year, fint2 *month, fint2 *day);
void gettim_(fint4 *hour, fint4 *minute, fint4 *second, fint4 *hundredths);
void gettimi2_(fint2 *hour, fint2 *minute, fint2 *second, fint2 *hundredths);
void idate4_(fint4 *month, fint4 *day, fint4 *year);
void f_idate4_(fint4 *values);
void idate1_(fint4 *month, fint4 *day, fint4 *year);
void idate_(fint4 *values);
void itime_(fint4 *values);
void date_(char *string, fchar_len string_len);
void date4_(char *string, fchar_len string_len);
void jdate_(char *string, fchar_len string_len);
void jdate4_(char *string, fchar_len string_len);
void fdate_(char *string, fchar_len string_len);
fint8 time_(void);
void clock_(char *string, fchar_len string_len);
void time2_(char *string, fchar_len string_len);
void ctime_(char *result, fchar_len result_len, const fint4 *time);
void gmtime_(const fint4 *time, fint4 *fields);
void ltime_(const fint4 *time, fint4 *fields);
void packtimeqq_(fint4 *packed, const fint2 *year, const fint2 *month, const fint2 *day, const fint2 *hour, const fint2 *minute, const fint2 *second);
void unpacktimeqq_(const fint4 *packed, fint2 *year, fint2 *month, fint2 *day, fint2 *hour, fint2 *minute, fint2 *second);
flogical setdat_(const fint4 *year, const fint4 *month, const fint4 *day);
flogical setdati2_(const fint2 *year, const fint2 *month, const fint2 *day);
flogical settim_(const fint4 *hour, const fint4 *minute, const fint4 *second);
flogical settimi2_(const fint2 *hour, const fint2 *minute, const fint2 *second);
freal4 etime_(freal4 *parts);
freal4 dtime_(freal4 *parts);
freal8 dtimer8_(freal8 *parts);
freal8 dclock_(void);
void clockx_(freal8 *microseconds);
fint4 gettimeofday_(fint4 *values, fint4 *status);
freal8 rtc_(void);
freal4 secnds_(const freal4 *base);
freal4 fortran_f_secnds(const freal4 *base);
freal8 timef_(void);

/* ---- Environment, identity, process control and unit character I/O ---- */
void getenv_(const char *name, char *value, fchar_len name_len, fchar_len value_len);
fint4 getenvqq_(const char *name, char *value, fchar_len name_len, fchar_len value_len);
flogical setenvqq_(const char *assignment, fchar_len assignment_len);
void scanenv_(const char *templ, char *name, char *value, fchar_len templ_len, fchar_len name_len, fchar_len value_len);
void getlog_(char *name, fchar_len name_len);
fint4 getpid_(void);
fint4 getuid_(void);
fint4 getgid_(void);
fint4 hostnam_(char *name, fchar_len name_len);
fint4 hostnm_(char *name, fchar_len name_len);
void abort_(const char *message, fchar_len message_len) __attribute__((noreturn));
void exit_(const fint4 *status) __attribute__((noreturn));
fint4 system_(const char *command, fchar_len command_len);
flogical systemqq_(const char *command, fchar_len command_len);
fint2 runqq_(const char *program, const char *arguments, fchar_len program_len, fchar_len arguments_len);
void sleep_(const fint4 *seconds);
void sleepqq_(const fint4 *milliseconds);
void beepqq_(void);
flogical establishqq_(void *handler, void *context, void *prev_handler, void *prev_context);
void seterrormodeqq_(void);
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

/* ---- Signals, alarm timer, IEEE exceptions and floating-point control ---- */
/* QQ floating-point control word of getcontrolfpqq and setcontrolfpqq: exception mask bits (set = masked), the precision, rounding and infinity-control fields (FPCW_MCW_*) and each of their values */
#define KAVMOR_FPCW_INVALID 1
#define KAVMOR_FPCW_DENORMAL 2
#define KAVMOR_FPCW_ZERODIVIDE 4
#define KAVMOR_FPCW_OVERFLOW 8
#define KAVMOR_FPCW_UNDERFLOW 16
#define KAVMOR_FPCW_INEXACT 32
#define KAVMOR_FPCW_MCW_EM 63
#define KAVMOR_FPCW_MCW_PC 768
#define KAVMOR_FPCW_24 0
#define KAVMOR_FPCW_53 512
#define KAVMOR_FPCW_64 768
#define KAVMOR_FPCW_MCW_RC 3072
#define KAVMOR_FPCW_NEAR 0
#define KAVMOR_FPCW_DOWN 1024
#define KAVMOR_FPCW_UP 2048
#define KAVMOR_FPCW_CHOP 3072
#define KAVMOR_FPCW_MCW_IC 4096
#define KAVMOR_FPCW_PROJECTIVE 0
#define KAVMOR_FPCW_AFFINE 4096
/* QQ floating-point status word of getstatusfpqq: exception bits (set = raised since the last clearstatusfpqq) */
#define KAVMOR_FPSW_INVALID 1
#define KAVMOR_FPSW_DENORMAL 2
#define KAVMOR_FPSW_ZERODIVIDE 4
#define KAVMOR_FPSW_OVERFLOW 8
#define KAVMOR_FPSW_UNDERFLOW 16
#define KAVMOR_FPSW_INEXACT 32
#define KAVMOR_FPSW_MSW_EM 63
/* Handler of signal: receives the system signal number by reference. */
typedef void (*kavmor_signal_proc)(fint4 *signum);
/* Handler of signalqq, called by value: (8, FPE_ code or -1) for SIGFPE, else the QQ number alone. */
typedef void (*kavmor_signalqq_proc)(fint4 signum, fint4 subcode);
/* Procedure of ieee_handler: receives the signal number (8) and an FPE_ exception code. */
typedef void (*kavmor_fpe_proc)(fint4 *signum, const fint4 *code);
/* Procedure of alarm: called without arguments when the alarm expires. */
typedef void (*kavmor_alarm_proc)(void);
extern kavmor_signal_proc sigForHandlers[66];
extern const int32_t sigXlatTable[9][2];
extern kavmor_signalqq_proc sigQQForHandlers[16];
extern const int32_t valFPE_INVALID;
extern const int32_t valFPE_ZERODIVIDE;
extern const int32_t valFPE_OVERFLOW;
extern const int32_t valFPE_UNDERFLOW;
extern const int32_t valFPE_INEXACT;
fint8 signal_(const fint4 *signum, kavmor_signal_proc handler, const fint4 *flag);
void portlib_handler(int signum);
fint4 kill_(const fint4 *pid, const fint4 *signum);
fint8 signalqq_(const fint4 *signum, kavmor_signalqq_proc handler);
fint4 raiseqq_(const fint4 *signum);
fint4 alarm_(const fint4 *seconds, kavmor_alarm_proc procedure);
void *alarm_callback(void *unused);
fint4 ieee_flags_(const char *action, const char *mode, const char *in, char *out, fchar_len action_len, fchar_len mode_len, fchar_len in_len, fchar_len out_len);
fint8 ieee_handler_(const char *action, const char *exception, kavmor_fpe_proc handler, fchar_len action_len, fchar_len exception_len);
void getcontrolfpqq_(fint2 *control);
void scwrqq_(fint2 *control);
void setcontrolfpqq_(const fint2 *control);
void lcwrqq_(const fint2 *control);
void getstatusfpqq_(fint2 *status);
void sswrqq_(fint2 *status);
void clearstatusfpqq_(void);
void matherrqq_(const char *name, const fint2 *length, fint4 *record, fint2 *code, fchar_len name_len);

/* ---- Random numbers, sorting and searching, bit and numeric helpers ---- */
/* element type codes of sortqq and bsearchqq */
#define KAVMOR_SRT_REAL4 65536
#define KAVMOR_SRT_REAL8 131072
#define KAVMOR_SRT_INT1 196608
#define KAVMOR_SRT_INT2 262144
#define KAVMOR_SRT_INT4 327680
#define KAVMOR_SRT_INT8 393216
#define KAVMOR_SRT_REAL16 524288
/* Comparison function of qsort: two element addresses; negative, zero or positive result. */
typedef fint2 (*kavmor_compare_fn)(const void *a, const void *b);
freal8 drand_(const fint4 *flag);
freal8 drandm_(const fint4 *flag);
fint4 irand_(const fint4 *flag);
fint4 irandm_(const fint4 *flag);
freal4 rand_(const fint4 *flag);
freal4 msportlib_random_(const fint4 *flag) KAVMOR_ASM_NAME("$$msportlib$random_");
freal4 ran_(fint4 *seed);
freal4 ranf_(void);
void srand_(const fint4 *seed);
void iranset_(const fint4 *seed);
void ranset_(const freal4 *seed);
void dranset_(const freal8 *seed);
void ranget_(fint4 *seed);
void iranget_(fint4 *seed);
void qsort_(void *array, const fint8 *count, const fint8 *size, kavmor_compare_fn compare);
void qsort_ii_(void *array, const fint4 *count, const fint4 *size, kavmor_compare_fn compare);
void qsort_il_(void *array, const fint4 *count, const fint8 *size, kavmor_compare_fn compare);
fint4 my_wrapper(const void *a, const void *b, void *compare);
void sortqq_(const fint8 *array_address, fint8 *count, const fint4 *type_code);
fint4 bsearchqq_(const fint8 *key_address, const fint8 *array_address, const fint8 *count, const fint4 *type_code);
freal4 besj0_(const freal4 *x);
freal4 besj1_(const freal4 *x);
freal4 besjn_(const fint4 *n, const freal4 *x);
freal4 besy0_(const freal4 *x);
freal4 besy1_(const freal4 *x);
freal4 besyn_(const fint4 *n, const freal4 *x);
freal8 dbesj0_(const freal8 *x);
freal8 dbesj1_(const freal8 *x);
freal8 dbesjn_(const fint4 *n, const freal8 *x);
freal8 dbesy0_(const freal8 *x);
freal8 dbesy1_(const freal8 *x);
freal8 dbesyn_(const fint4 *n, const freal8 *x);
void bis_(const fint4 *bit, fint4 *word);
void bisi8_(const fint4 *bit, fint8 *word);
void bic_(const fint4 *bit, fint4 *word);
void bici8_(const fint4 *bit, fint8 *word);
fint4 bit_(const fint4 *bit, const fint4 *word);
fint4 biti8_(const fint4 *bit, const fint8 *word);
fint4 shiftl_(const fint4 *i, const fint4 *count);
fint4 lshift_(const fint4 *i, const fint4 *count);
fint4 shiftr_(const fint4 *i, const fint4 *count);
fint4 rshift_(const fint4 *i, const fint4 *count);
fint8 dshiftl_(const fint8 *i, const fint8 *j, const fint8 *count);
fint8 dshiftr_(const fint8 *i, const fint8 *j, const fint8 *count);
fint8 _dshiftl(int64_t i, int64_t j, int64_t count);
fint8 _dshiftr(int64_t i, int64_t j, int64_t count);
fint4 complint_(const fint4 *i);
freal4 complreal_(const void *x);
fint4 compllog_(const flogical *l);
fint4 csmg_(const fint4 *i, const fint4 *j, const fint4 *mask);
freal4 dim_(const freal4 *x, const freal4 *y);
freal8 ddim_(const freal8 *x, const freal8 *y);
fint2 iidim_(const fint2 *a, const fint2 *b);
fint4 jdim_(const fint4 *a, const fint4 *b);
fint4 jabs_(const fint4 *i);
fint4 jmod_(const fint2 *a, const fint2 *b);
fint4 inmax_(void);
freal4 ifloati_(const fint2 *i);
freal4 ifloatj_(const fint4 *i);
freal8 dfloati_(const fint2 *i);
freal8 dfloatj_(const fint4 *i);
freal8 idfloat_(const fint4 *i);
freal8 dfloatk_(const fint8 *i);
freal8 cdfloat_(const freal4 *x);
fint4 long_(const fint2 *i);
fint2 short_(const void *i);
fint2 intc_(const void *i);
fint4 lnblnk_(const char *string, fchar_len string_len);
fint8 rindex_(const char *string, const char *substring, fchar_len string_len, fchar_len substring_len);

/* ---- POSIX binding: handles, records, component accessors, constants, users and groups ---- */
extern void *AllocatableHandles[256];
extern void *StaticHandles[256];
extern void (*__zelqo_posixlib_______do_init)(void);
extern void (*__zelqo_posixlib_______do_term)(void);
fint4 get_handle_from_alloc_address(void *address);
fint4 get_handle_from_static_address(void *address);
void *get_address_from_handle(fint4 handle, void * *first_block);
fint4 free_alloc_handle(fint4 handle);
void pxfstructcreate_(const char *structname, fint4 *jhandle, fint4 *ierror, fchar_len structname_len);
void pxfstructcopy_(const char *structname, const fint4 *jhandle1, const fint4 *jhandle2, fint4 *ierror, fchar_len structname_len);
void pxfstructfree_(fint4 *jhandle, fint4 *ierror);
void pxfgetsubhandle_(void (*sub)(fint4 *), fint4 *jhandle, fint4 *ierror);
void pxfcallsubhandle_(const fint4 *jhandle, fint4 *ival, fint4 *ierror);
void pxfintget_(const fint4 *jhandle, const char *compnam, fint4 *value, fint4 *ierror, fchar_len compnam_len);
void pxfintset_(const fint4 *jhandle, const char *compnam, const fint4 *value, fint4 *ierror, fchar_len compnam_len);
void pxfint8get_(const fint4 *jhandle, const char *compnam, fint8 *value, fint4 *ierror, fchar_len compnam_len);
void pxfint8set_(const fint4 *jhandle, const char *compnam, const fint8 *value, fint4 *ierror, fchar_len compnam_len);
void pxfstrget_(const fint4 *jhandle, const char *compnam, char *value, fint4 *ilen, fint4 *ierror, fchar_len compnam_len, fchar_len value_len);
void pxfstrset_(const fint4 *jhandle, const char *compnam, const char *value, const fint4 *ilen, fint4 *ierror, fchar_len compnam_len, fchar_len value_len);
void pxfaintget_(const fint4 *jhandle, const char *compnam, fint4 *value, fint4 *ialen, fint4 *ierror, fchar_len compnam_len);
void pxfaintset_(const fint4 *jhandle, const char *compnam, const fint4 *value, const fint4 *ialen, fint4 *ierror, fchar_len compnam_len);
void pxfaint8get_(const fint4 *jhandle, const char *compnam, fint8 *value, fint4 *ialen, fint4 *ierror, fchar_len compnam_len);
void pxfaint8set_(const fint4 *jhandle, const char *compnam, const fint8 *value, const fint4 *ialen, fint4 *ierror, fchar_len compnam_len);
void pxfeintget_(const fint4 *jhandle, const char *compnam, const fint4 *index, fint4 *value, fint4 *ierror, fchar_len compnam_len);
void pxfeintset_(const fint4 *jhandle, const char *compnam, const fint4 *index, const fint4 *value, fint4 *ierror, fchar_len compnam_len);
void pxfestrget_(const fint4 *jhandle, const char *compnam, const fint4 *index, char *value, fint4 *ilen, fint4 *ierror, fchar_len compnam_len, fchar_len value_len);
void pxfrealget_(const fint4 *jhandle, const char *compnam, freal4 *value, fint4 *ierror, fchar_len compnam_len);
void pxfrealset_(const fint4 *jhandle, const char *compnam, const freal4 *value, fint4 *ierror, fchar_len compnam_len);
void pxfdblget_(const fint4 *jhandle, const char *compnam, freal8 *value, fint4 *ierror, fchar_len compnam_len);
void pxfdblset_(const fint4 *jhandle, const char *compnam, const freal8 *value, fint4 *ierror, fchar_len compnam_len);
void pxflgclget_(const fint4 *jhandle, const char *compnam, flogical *value, fint4 *ierror, fchar_len compnam_len);
void pxflgclset_(const fint4 *jhandle, const char *compnam, const flogical *value, fint4 *ierror, fchar_len compnam_len);
void pxfcharget_(const fint4 *jhandle, const char *compnam, char *value, fint4 *ierror, fchar_len compnam_len, fchar_len value_len);
void pxfcharset_(const fint4 *jhandle, const char *compnam, const char *value, fint4 *ierror, fchar_len compnam_len, fchar_len value_len);
void pxfarealget_(const fint4 *jhandle, const char *compnam, freal4 *value, fint4 *ialen, fint4 *ierror, fchar_len compnam_len);
void pxfarealset_(const fint4 *jhandle, const char *compnam, const freal4 *value, const fint4 *ialen, fint4 *ierror, fchar_len compnam_len);
void pxferealget_(const fint4 *jhandle, const char *compnam, const fint4 *index, freal4 *value, fint4 *ierror, fchar_len compnam_len);
void pxferealset_(const fint4 *jhandle, const char *compnam, const fint4 *index, const freal4 *value, fint4 *ierror, fchar_len compnam_len);
void pxfadblget_(const fint4 *jhandle, const char *compnam, freal8 *value, fint4 *ialen, fint4 *ierror, fchar_len compnam_len);
void pxfadblset_(const fint4 *jhandle, const char *compnam, const freal8 *value, const fint4 *ialen, fint4 *ierror, fchar_len compnam_len);
void pxfedblget_(const fint4 *jhandle, const char *compnam, const fint4 *index, freal8 *value, fint4 *ierror, fchar_len compnam_len);
void pxfedblset_(const fint4 *jhandle, const char *compnam, const fint4 *index, const freal8 *value, fint4 *ierror, fchar_len compnam_len);
void pxfalgclget_(const fint4 *jhandle, const char *compnam, flogical *value, fint4 *ialen, fint4 *ierror, fchar_len compnam_len);
void pxfalgclset_(const fint4 *jhandle, const char *compnam, const flogical *value, const fint4 *ialen, fint4 *ierror, fchar_len compnam_len);
void pxfelgclget_(const fint4 *jhandle, const char *compnam, const fint4 *index, flogical *value, fint4 *ierror, fchar_len compnam_len);
void pxfelgclset_(const fint4 *jhandle, const char *compnam, const fint4 *index, const flogical *value, fint4 *ierror, fchar_len compnam_len);
void pxfacharget_(const fint4 *jhandle, const char *compnam, char *value, fint4 *ialen, fint4 *ierror, fchar_len compnam_len, fchar_len value_len);
void pxfacharset_(const fint4 *jhandle, const char *compnam, const char *value, const fint4 *ialen, fint4 *ierror, fchar_len compnam_len, fchar_len value_len);
void pxfecharget_(const fint4 *jhandle, const char *compnam, const fint4 *index, char *value, fint4 *ierror, fchar_len compnam_len, fchar_len value_len);
void pxfecharset_(const fint4 *jhandle, const char *compnam, const fint4 *index, const char *value, fint4 *ierror, fchar_len compnam_len, fchar_len value_len);
void pxfeint8get_(const fint4 *jhandle, const char *compnam, const fint4 *index, fint8 *value, fint4 *ierror, fchar_len compnam_len);
void pxfeint8set_(const fint4 *jhandle, const char *compnam, const fint4 *index, const fint8 *value, fint4 *ierror, fchar_len compnam_len);
void pxfastrget_(const fint4 *jhandle, const char *compnam, char *value, fint4 *ilen, fint4 *ialen, fint4 *ierror, fchar_len compnam_len, fchar_len value_len);
void pxfastrset_(const fint4 *jhandle, const char *compnam, const char *value, const fint4 *ilen, const fint4 *ialen, fint4 *ierror, fchar_len compnam_len, fchar_len value_len);
void pxfestrset_(const fint4 *jhandle, const char *compnam, const fint4 *index, const char *value, const fint4 *ilen, fint4 *ierror, fchar_len compnam_len, fchar_len value_len);
void pxfconst_(const char *constname, fint4 *ival, fint4 *ierror, fchar_len constname_len);
fint4 ipxfconst_(const char *constname, fchar_len constname_len);
flogical pxfisconst_(const char *constname, fchar_len constname_len);
void pxfgetgrgid_(const fint4 *gid, const fint4 *jgroup, fint4 *ierror);
void pxfgetgrnam_(const char *name, const fint4 *ilen, const fint4 *jgroup, fint4 *ierror, fchar_len name_len);
void pxfgetpwuid_(const fint4 *uid, const fint4 *jpasswd, fint4 *ierror);
void pxfgetpwnam_(const char *name, const fint4 *ilen, const fint4 *jpasswd, fint4 *ierror, fchar_len name_len);

/* ---- POSIX binding: files, directories, descriptors, units and processes ---- */
void pxfopen_(const char *path, const fint4 *ilen, const fint4 *oflag, const fint4 *mode, fint4 *ifildes, fint4 *ierror, fchar_len path_len);
void pxfcreat_(const char *path, const fint4 *ilen, const fint4 *mode, fint4 *ifildes, fint4 *ierror, fchar_len path_len);
void pxfumask_(const fint4 *cmask, fint4 *prevcmask, fint4 *ierror);
void pxfchdir_(const char *path, const fint4 *ilen, fint4 *ierror, fchar_len path_len);
void pxfgetcwd_(char *buf, fint4 *ilen, fint4 *ierror, fchar_len buf_len);
void pxfmkdir_(const char *path, const fint4 *ilen, const fint4 *mode, fint4 *ierror, fchar_len path_len);
void pxfrmdir_(const char *path, const fint4 *ilen, fint4 *ierror, fchar_len path_len);
void pxfunlink_(const char *path, const fint4 *ilen, fint4 *ierror, fchar_len path_len);
void pxflink_(const char *existing, const fint4 *lenexist, const char *newname, const fint4 *lennew, fint4 *ierror, fchar_len existing_len, fchar_len newname_len);
void pxfrename_(const char *oldname, const fint4 *lenold, const char *newname, const fint4 *lennew, fint4 *ierror, fchar_len oldname_len, fchar_len newname_len);
void pxfmkfifo_(const char *path, const fint4 *ilen, const fint4 *mode, fint4 *ierror, fchar_len path_len);
void pxfaccess_(const char *path, const fint4 *ilen, const fint4 *amode, fint4 *ierror, fchar_len path_len);
void pxfchmod_(const char *path, const fint4 *ilen, const fint4 *mode, fint4 *ierror, fchar_len path_len);
void pxfchown_(const char *path, const fint4 *ilen, const fint4 *owner, const fint4 *group, fint4 *ierror, fchar_len path_len);
void pxfutime_(const char *path, const fint4 *ilen, const fint4 *jutimbuf, fint4 *ierror, fchar_len path_len);
void pxfstat_(const char *path, const fint4 *ilen, const fint4 *jstat, fint4 *ierror, fchar_len path_len);
void pxffstat_(const fint4 *ifildes, const fint4 *jstat, fint4 *ierror);
void pxfpathconf_(const char *path, const fint4 *ilen, const fint4 *name, fint4 *ival, fint4 *ierror, fchar_len path_len);
void pxffpathconf_(const fint4 *ifildes, const fint4 *name, fint4 *ival, fint4 *ierror);
void pxfopendir_(const char *dirname, const fint4 *ilen, fint4 *jdir, fint4 *ierror, fchar_len dirname_len);
void pxfreaddir_(const fint4 *jdir, const fint4 *jdirent, fint4 *ierror);
void pxfrewinddir_(const fint4 *jdir, fint4 *ierror);
void pxfclosedir_(fint4 *jdir, fint4 *ierror);
flogical pxfisdir_(const fint4 *m);
flogical pxfischr_(const fint4 *m);
flogical pxfisblk_(const fint4 *m);
flogical pxfisreg_(const fint4 *m);
flogical pxfisfifo_(const fint4 *m);
void pxfdup_(const fint4 *ifildes, fint4 *ifid, fint4 *ierror);
void pxfdup2_(const fint4 *ifildes, const fint4 *ifildes2, fint4 *ierror);
void pxfclose_(const fint4 *ifildes, fint4 *ierror);
void pxfread_(const fint4 *ifildes, void *buf, const fint4 *nbyte, fint4 *nread, fint4 *ierror);
void pxfwrite_(const fint4 *ifildes, const void *buf, const fint4 *nbyte, fint4 *nwritten, fint4 *ierror);
void pxflseek_(const fint4 *ifildes, const fint4 *offset, const fint4 *whence, fint4 *position, fint4 *ierror);
void pxfpipe_(fint4 *ireadfd, fint4 *iwritefd, fint4 *ierror);
void pxffcntl_(const fint4 *ifildes, const fint4 *icmd, const fint4 *iargin, fint4 *iargout, fint4 *ierror);
void pxfposixio_(fint4 *iflag, fint4 *ioldflag, fint4 *ierror);
void pxffileno_(const fint4 *iunit, fint4 *ifildes, fint4 *ierror);
void pxffdopen_(const fint4 *ifildes, const fint4 *iunit, const char *access, fint4 *ierror, fchar_len access_len);
void pxffflush_(const fint4 *iunit, fint4 *ierror);
void pxffseek_(const fint4 *iunit, const fint4 *ioffset, const fint4 *iwhence, fint4 *ierror);
void pxfftell_(const fint4 *iunit, fint4 *ioffset, fint4 *ierror);
void pxfgetc_(char *ch, fint4 *ierror, fchar_len ch_len);
void pxffgetc_(const fint4 *iunit, char *ch, fint4 *ierror, fchar_len ch_len);
void pxfputc_(const char *ch, fint4 *ierror, fchar_len ch_len);
void pxffputc_(const fint4 *iunit, const char *ch, fint4 *ierror, fchar_len ch_len);
void pxffork_(fint4 *ipid, fint4 *ierror);
void pxfwait_(fint4 *istat, fint4 *iretpid, fint4 *ierror);
void pxfwaitpid_(const fint4 *ipid, fint4 *istat, const fint4 *ioptions, fint4 *iretpid, fint4 *ierror);
void pxfkill_(const fint4 *ipid, const fint4 *isig, fint4 *ierror);
void pxfalarm_(const fint4 *iseconds, fint4 *isecleft, fint4 *ierror);
void pxfpause_(fint4 *ierror);
void pxfsleep_(const fint4 *iseconds, fint4 *isecleft, fint4 *ierror);
void pxfgetpid_(fint4 *ipid, fint4 *ierror);
void pxfgetppid_(fint4 *ippid, fint4 *ierror);
void pxfexit_(const fint4 *istatus) __attribute__((noreturn));
void pxffastexit_(const fint4 *istatus) __attribute__((noreturn));
void pxfexecv_(const char *path, const fint4 *lenpath, const char *argv, const fint4 *lenargv, const fint4 *iargc, fint4 *ierror, fchar_len path_len, fchar_len argv_len);
void pxfexecve_(const char *path, const fint4 *lenpath, const char *argv, const fint4 *lenargv, const fint4 *iargc, const char *env, const fint4 *lenenv, const fint4 *ienvc, fint4 *ierror, fchar_len path_len, fchar_len argv_len, fchar_len env_len);
void pxfexecvp_(const char *file, const fint4 *lenfile, const char *argv, const fint4 *lenargv, const fint4 *iargc, fint4 *ierror, fchar_len file_len, fchar_len argv_len);
flogical pxfwifexited_(const fint4 *istat);
fint4 ipxfwexitstatus_(const fint4 *istat);
flogical pxfwifsignaled_(const fint4 *istat);
fint4 ipxfwtermsig_(const fint4 *istat);
flogical pxfwifstopped_(const fint4 *istat);
fint4 ipxfwstopsig_(const fint4 *istat);

/* ---- POSIX binding: signal sets and actions, environment, identity, terminals ---- */
void pxfsigemptyset_(const fint4 *jsigset, fint4 *ierror);
void pxfsigfillset_(const fint4 *jsigset, fint4 *ierror);
void pxfsigaddset_(const fint4 *jsigset, const fint4 *isigno, fint4 *ierror);
void pxfsigdelset_(const fint4 *jsigset, const fint4 *isigno, fint4 *ierror);
void pxfsigismember_(const fint4 *jsigset, const fint4 *isigno, fint4 *ismember, fint4 *ierror);
void fortran_pxfsigprocmask(const fint4 *ihow, const fint4 *jsigset, const fint4 *josigset, fint4 *ierror);
void pxfsigpending_(const fint4 *jsigset, fint4 *ierror);
void pxfsigsuspend_(const fint4 *jsigset, fint4 *ierror);
void pxfsigaction_(const fint4 *isig, const fint4 *jsigact, const fint4 *josigact, fint4 *ierror);
void pxfgetenv_(const char *name, const fint4 *lenname, char *value, fint4 *lenval, fint4 *ierror, fchar_len name_len, fchar_len value_len);
void pxfsetenv_(const char *name, const fint4 *lenname, const char *value, const fint4 *lenval, const fint4 *ioverwrite, fint4 *ierror, fchar_len name_len, fchar_len value_len);
void pxfclearenv_(fint4 *ierror);
void pxfgetarg_(const fint4 *m, char *value, fint4 *ilen, fint4 *ierror, fchar_len value_len);
fint4 ipxfargc_(void);
void pxfgetuid_(fint4 *iuid, fint4 *ierror);
void pxfgeteuid_(fint4 *iuid, fint4 *ierror);
void pxfgetgid_(fint4 *igid, fint4 *ierror);
void pxfgetegid_(fint4 *igid, fint4 *ierror);
void pxfsetuid_(const fint4 *iuid, fint4 *ierror);
void pxfsetgid_(const fint4 *igid, fint4 *ierror);
void pxfgetgroups_(const fint4 *igidsetsize, fint4 *igrouplist, fint4 *ngroups, fint4 *ierror);
void pxfgetpgrp_(fint4 *ipgrp, fint4 *ierror);
void pxfsetsid_(fint4 *isid, fint4 *ierror);
void pxfsetpgid_(const fint4 *ipid, const fint4 *ipgid, fint4 *ierror);
void pxfgetlogin_(char *name, fint4 *ilen, fint4 *ierror, fchar_len name_len);
void pxfctermid_(char *name, fint4 *ilen, fint4 *ierror, fchar_len name_len);
void pxfttyname_(const fint4 *ifildes, char *name, fint4 *ilen, fint4 *ierror, fchar_len name_len);
void pxfisatty_(const fint4 *ifildes, fint4 *isatty, fint4 *ierror);
void pxfuname_(const fint4 *jutsname, fint4 *ierror);
void pxftime_(fint4 *itime, fint4 *ierror);
void pxflocaltime_(const fint4 *isecnds, fint4 *iatime, fint4 *ierror);
void pxftimes_(const fint4 *jtms, fint4 *itime, fint4 *ierror);
void pxfsysconf_(const fint4 *name, fint4 *ival, fint4 *ierror);
fint4 ipxflentrim_(const char *str, fchar_len str_len);
void pxfucompare_(const fint4 *i1, const fint4 *i2, fint4 *icmpr, fint4 *idiff);
void pxftcgetattr_(const fint4 *ifildes, const fint4 *jtermios, fint4 *ierror);
void pxftcsetattr_(const fint4 *ifildes, const fint4 *ioptacts, const fint4 *jtermios, fint4 *ierror);
void pxfcfgetospeed_(const fint4 *jtermios, fint4 *iospeed, fint4 *ierror);
void pxfcfgetispeed_(const fint4 *jtermios, fint4 *iispeed, fint4 *ierror);
void pxfcfsetospeed_(const fint4 *jtermios, const fint4 *ispeed, fint4 *ierror);
void pxfcfsetispeed_(const fint4 *jtermios, const fint4 *ispeed, fint4 *ierror);
void pxftcsendbreak_(const fint4 *ifildes, const fint4 *iduration, fint4 *ierror);
void pxftcdrain_(const fint4 *ifildes, fint4 *ierror);
void pxftcflush_(const fint4 *ifildes, const fint4 *iqueue, fint4 *ierror);
void pxftcflow_(const fint4 *ifildes, const fint4 *iaction, fint4 *ierror);
void pxftcgetpgrp_(const fint4 *ifildes, fint4 *ipgid, fint4 *ierror);
void pxftcsetpgrp_(const fint4 *ifildes, const fint4 *ipgid, fint4 *ierror);

#ifdef __cplusplus
}
#endif

#endif
