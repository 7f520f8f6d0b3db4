/* kavmor: calendar dates, times of day, packed times, timers */
#ifndef KAVMOR_TIME_H
#define KAVMOR_TIME_H

#ifdef __cplusplus
extern "C" {
#endif

/* ---- current date and time as numbers ---- */
void getdat_(fint4 *year, fint4 *month, fint4 *day);
/* The pointers must match the caller's integer kind: given a wider variable's address, an fint2
   store fills only part of it. */
void getdati2_(fint2 *year, fint2 *month, fint2 *day);
void gettim_(fint4 *hour, fint4 *minute, fint4 *second, fint4 *hundredths);
void gettimi2_(fint2 *hour, fint2 *minute, fint2 *second, fint2 *hundredths);
/* Month comes first here, unlike getdat_; all three pointers share one type, so a swapped order
   compiles silently. */
void idate4_(fint4 *month, fint4 *day, fint4 *year);
void f_idate4_(fint4 values[3]);
void idate1_(fint4 *month, fint4 *day, fint4 *year);
void idate_(fint4 values[3]);

/* ---- current date and time as text (subroutines or CHARACTER functions) ---- */
void date_(char *string, fchar_len string_len);
/* A lone CHARACTER argument and a CHARACTER result both arrive as pointer plus length, so one
   signature serves either use. */
void date4_(char *string, fchar_len string_len);
void jdate_(char *string, fchar_len string_len);
void jdate4_(char *string, fchar_len string_len);
void fdate_(char *string, fchar_len string_len);
void clock_(char *string, fchar_len string_len);
void time2_(char *string, fchar_len string_len);

/* ---- conversions of a time value ---- */
void ctime_(char *result, fchar_len result_len, const fint4 *time);
/* The bound 9 is not enforced, since the parameter is a plain pointer; the caller provides the
   room. */
void gmtime_(const fint4 *time, fint4 fields[9]);
void ltime_(const fint4 *time, fint4 fields[9]);
void packtimeqq_(fint4 *packed, const fint2 *year, const fint2 *month, const fint2 *day,
                 const fint2 *hour, const fint2 *minute, const fint2 *second);
void unpacktimeqq_(const fint4 *packed, fint2 *year, fint2 *month, fint2 *day, fint2 *hour,
                   fint2 *minute, fint2 *second);

/* ---- setting the clock: LOGICAL(4), 1 on success ---- */
flogical setdat_(const fint4 *year, const fint4 *month, const fint4 *day);
flogical setdati2_(const fint2 *year, const fint2 *month, const fint2 *day);
/* Takes no hundredths, so a gettim_ reading cannot be handed back whole. */
flogical settim_(const fint4 *hour, const fint4 *minute, const fint4 *second);
flogical settimi2_(const fint2 *hour, const fint2 *minute, const fint2 *second);

/* ---- timers ---- */
freal4 etime_(freal4 parts[2]);
freal4 dtime_(freal4 parts[2]);
freal8 dtimer8_(freal8 parts[2]);
/* Fortran callers must declare the REAL(8) result; implicit typing would make this name default
   REAL. */
freal8 dclock_(void);
void clockx_(freal8 *microseconds);
fint4 gettimeofday_(fint4 values[2], fint4 *status);
freal8 rtc_(void);
/* Single precision limits the resolution: from 65536 to 131072 seconds, adjacent values are 1/128
   second apart. */
freal4 secnds_(const freal4 *base);
freal4 fortran_f_secnds(const freal4 *base);
freal8 timef_(void);

#ifdef __cplusplus
}
#endif

#endif
