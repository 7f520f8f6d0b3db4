/* kavmor: POSIX binding: signal sets and actions, environment, identity, terminals */
#ifndef KAVMOR_POSIX_SYSTEM_H
#define KAVMOR_POSIX_SYSTEM_H

#ifdef __cplusplus
extern "C" {
#endif

/* ---- signal sets, mask, pending and suspended signals, actions ----
 * Set handles name "sigset" records, action handles "sigaction" records. */
void pxfsigemptyset_(const fint4 *jsigset, fint4 *ierror);
void pxfsigfillset_(const fint4 *jsigset, fint4 *ierror);
void pxfsigaddset_(const fint4 *jsigset, const fint4 *isigno, fint4 *ierror);
void pxfsigdelset_(const fint4 *jsigset, const fint4 *isigno, fint4 *ierror);
void pxfsigismember_(const fint4 *jsigset, const fint4 *isigno, fint4 *ismember, fint4 *ierror);
/* how: SIG_BLOCK 0, SIG_UNBLOCK 1, SIG_SETMASK 2; old set handle 0 for none. */
void fortran_pxfsigprocmask(const fint4 *ihow, const fint4 *jsigset, const fint4 *josigset,
                            fint4 *ierror);
void pxfsigpending_(const fint4 *jsigset, fint4 *ierror);
void pxfsigsuspend_(const fint4 *jsigset, fint4 *ierror);
/* Action handles may be 0 (no new action / old action not wanted). */
void pxfsigaction_(const fint4 *isig, const fint4 *jsigact, const fint4 *josigact, fint4 *ierror);

/* ---- environment and command line ---- */
void pxfgetenv_(const char *name, const fint4 *lenname, char *value, fint4 *lenval, fint4 *ierror,
                fchar_len name_len, fchar_len value_len);
void pxfsetenv_(const char *name, const fint4 *lenname, const char *value, const fint4 *lenval,
                const fint4 *ioverwrite, fint4 *ierror, fchar_len name_len, fchar_len value_len);
void pxfclearenv_(fint4 *ierror);
void pxfgetarg_(const fint4 *m, char *value, fint4 *ilen, fint4 *ierror, fchar_len value_len);
fint4 ipxfargc_(void);

/* ---- identity and process groups ---- */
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

/* ---- terminal names and system information ---- */
void pxfctermid_(char *name, fint4 *ilen, fint4 *ierror, fchar_len name_len);
void pxfttyname_(const fint4 *ifildes, char *name, fint4 *ilen, fint4 *ierror, fchar_len name_len);
void pxfisatty_(const fint4 *ifildes, fint4 *isatty, fint4 *ierror);
void pxfuname_(const fint4 *jutsname, fint4 *ierror);
/* itime may be null (argument left out): IERROR -1. */
void pxftime_(fint4 *itime, fint4 *ierror);
/* iatime: 9 elements, seconds to daylight-saving flag. */
void pxflocaltime_(const fint4 *isecnds, fint4 *iatime, fint4 *ierror);
void pxftimes_(const fint4 *jtms, fint4 *itime, fint4 *ierror);
void pxfsysconf_(const fint4 *name, fint4 *ival, fint4 *ierror);
fint4 ipxflentrim_(const char *str, fchar_len str_len);
void pxfucompare_(const fint4 *i1, const fint4 *i2, fint4 *icmpr, fint4 *idiff);

/* ---- terminal control; speeds are the system's speed codes ---- */
void pxftcgetattr_(const fint4 *ifildes, const fint4 *jtermios, fint4 *ierror);
void pxftcsetattr_(const fint4 *ifildes, const fint4 *ioptacts, const fint4 *jtermios,
                   fint4 *ierror);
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
