/* kavmor: POSIX binding: files, directories, descriptors, units, processes */
#ifndef KAVMOR_POSIX_FILES_H
#define KAVMOR_POSIX_FILES_H

#ifdef __cplusplus
extern "C" {
#endif

/* ---- files and directories ---- */
void pxfopen_(const char *path, const fint4 *ilen, const fint4 *oflag, const fint4 *mode,
              fint4 *ifildes, fint4 *ierror, fchar_len path_len);
/* There is no oflag as in pxfopen_: POSIX creat opens for writing only and truncates a file that
   already exists. */
void pxfcreat_(const char *path, const fint4 *ilen, const fint4 *mode, fint4 *ifildes,
               fint4 *ierror, fchar_len path_len);
/* POSIX has no call that only reads the mask, so a caller who wants to look at it must set one and
   then restore prevcmask. A mask of octal 022 turns a requested 666 into 644. */
void pxfumask_(const fint4 *cmask, fint4 *prevcmask, fint4 *ierror);
void pxfchdir_(const char *path, const fint4 *ilen, fint4 *ierror, fchar_len path_len);
void pxfgetcwd_(char *buf, fint4 *ilen, fint4 *ierror, fchar_len buf_len);
void pxfmkdir_(const char *path, const fint4 *ilen, const fint4 *mode, fint4 *ierror,
               fchar_len path_len);
void pxfrmdir_(const char *path, const fint4 *ilen, fint4 *ierror, fchar_len path_len);
void pxfunlink_(const char *path, const fint4 *ilen, fint4 *ierror, fchar_len path_len);
/* Each path has two lengths: lenexist and lennew are addresses among the ordinary arguments, while
   existing_len and newname_len are values at the end. */
void pxflink_(const char *existing, const fint4 *lenexist, const char *newname,
              const fint4 *lennew, fint4 *ierror, fchar_len existing_len, fchar_len newname_len);
void pxfrename_(const char *oldname, const fint4 *lenold, const char *newname,
                const fint4 *lennew, fint4 *ierror, fchar_len oldname_len, fchar_len newname_len);
void pxfmkfifo_(const char *path, const fint4 *ilen, const fint4 *mode, fint4 *ierror,
                fchar_len path_len);
void pxfaccess_(const char *path, const fint4 *ilen, const fint4 *amode, fint4 *ierror,
                fchar_len path_len);
void pxfchmod_(const char *path, const fint4 *ilen, const fint4 *mode, fint4 *ierror,
               fchar_len path_len);
void pxfchown_(const char *path, const fint4 *ilen, const fint4 *owner, const fint4 *group,
               fint4 *ierror, fchar_len path_len);
void pxfutime_(const char *path, const fint4 *ilen, const fint4 *jutimbuf, fint4 *ierror,
               fchar_len path_len);
/* jstat is const because only the handle is read; the results go into the record it names, so that
   record must exist before the call. */
void pxfstat_(const char *path, const fint4 *ilen, const fint4 *jstat, fint4 *ierror,
              fchar_len path_len);
void pxffstat_(const fint4 *ifildes, const fint4 *jstat, fint4 *ierror);
void pxfpathconf_(const char *path, const fint4 *ilen, const fint4 *name, fint4 *ival,
                  fint4 *ierror, fchar_len path_len);
void pxffpathconf_(const fint4 *ifildes, const fint4 *name, fint4 *ival, fint4 *ierror);
void pxfopendir_(const char *dirname, const fint4 *ilen, fint4 *jdir, fint4 *ierror,
                 fchar_len dirname_len);
/* jdir comes from pxfopendir_ and must not have been closed. jdirent is const too, so the caller
   supplies an existing record to receive the entry. */
void pxfreaddir_(const fint4 *jdir, const fint4 *jdirent, fint4 *ierror);
void pxfrewinddir_(const fint4 *jdir, fint4 *ierror);
void pxfclosedir_(fint4 *jdir, fint4 *ierror);

/* File-type tests of a mode: -1 for true, 0 for false. */
flogical pxfisdir_(const fint4 *m);
flogical pxfischr_(const fint4 *m);
flogical pxfisblk_(const fint4 *m);
/* The file type is one field of the mode, not a single flag: octal 100644 masked with 170000 gives
   100000, a regular file. True is -1 here, so C code should compare with 0, not 1. */
flogical pxfisreg_(const fint4 *m);
flogical pxfisfifo_(const fint4 *m);

/* ---- descriptors and pipes ---- */
void pxfdup_(const fint4 *ifildes, fint4 *ifid, fint4 *ierror);
/* ifildes2 is an input, the number the caller wants, whereas pxfdup_ returns a number the system
   picked. POSIX dup2 first closes ifildes2 if it is open. */
void pxfdup2_(const fint4 *ifildes, const fint4 *ifildes2, fint4 *ierror);
void pxfclose_(const fint4 *ifildes, fint4 *ierror);
/* buf is raw memory of at least nbyte bytes (any Fortran type). */
void pxfread_(const fint4 *ifildes, void *buf, const fint4 *nbyte, fint4 *nread, fint4 *ierror);
/* A write may accept fewer bytes than asked, so compare nwritten with nbyte and continue from
   there. */
void pxfwrite_(const fint4 *ifildes, const void *buf, const fint4 *nbyte, fint4 *nwritten,
               fint4 *ierror);
/* offset and position are INTEGER(4), so positions beyond 2147483647 cannot be expressed. */
void pxflseek_(const fint4 *ifildes, const fint4 *offset, const fint4 *whence, fint4 *position,
               fint4 *ierror);
/* A reader sees end of file only after every copy of the write descriptor is closed, including
   those inherited across a fork. */
void pxfpipe_(fint4 *ireadfd, fint4 *iwritefd, fint4 *ierror);
void pxffcntl_(const fint4 *ifildes, const fint4 *icmd, const fint4 *iargin, fint4 *iargout,
               fint4 *ierror);

/* ---- Fortran units ---- */
void pxfposixio_(fint4 *iflag, fint4 *ioldflag, fint4 *ierror);
void pxffileno_(const fint4 *iunit, fint4 *ifildes, fint4 *ierror);
void pxffdopen_(const fint4 *ifildes, const fint4 *iunit, const char *access, fint4 *ierror,
                fchar_len access_len);
void pxffflush_(const fint4 *iunit, fint4 *ierror);
void pxffseek_(const fint4 *iunit, const fint4 *ioffset, const fint4 *iwhence, fint4 *ierror);
void pxfftell_(const fint4 *iunit, fint4 *ioffset, fint4 *ierror);
void pxfgetc_(char *ch, fint4 *ierror, fchar_len ch_len);
void pxffgetc_(const fint4 *iunit, char *ch, fint4 *ierror, fchar_len ch_len);
void pxfputc_(const char *ch, fint4 *ierror, fchar_len ch_len);
void pxffputc_(const fint4 *iunit, const char *ch, fint4 *ierror, fchar_len ch_len);

/* ---- processes ---- */
void pxffork_(fint4 *ipid, fint4 *ierror);
/* istat is the packed wait status, not an exit code; take it apart with the wait-status functions
   below. */
void pxfwait_(fint4 *istat, fint4 *iretpid, fint4 *ierror);
void pxfwaitpid_(const fint4 *ipid, fint4 *istat, const fint4 *ioptions, fint4 *iretpid,
                 fint4 *ierror);
void pxfkill_(const fint4 *ipid, const fint4 *isig, fint4 *ierror);
/* A process has one alarm clock: a new request replaces the pending one, and 0 seconds cancels it. */
void pxfalarm_(const fint4 *iseconds, fint4 *isecleft, fint4 *ierror);
void pxfpause_(fint4 *ierror);
void pxfsleep_(const fint4 *iseconds, fint4 *isecleft, fint4 *ierror);
void pxfgetpid_(fint4 *ipid, fint4 *ierror);
void pxfgetppid_(fint4 *ippid, fint4 *ierror);
void pxfexit_(const fint4 *istatus) __attribute__((noreturn));
/* Like pxfexit_ it is declared noreturn, so the compiler may drop whatever follows a call; a
   definition that returned would be undefined behavior. */
void pxffastexit_(const fint4 *istatus) __attribute__((noreturn));

/* Exec: CHARACTER arrays with one hidden length per array, a length entry
 * per element (0: the element less trailing white space) and a count. */
void pxfexecv_(const char *path, const fint4 *lenpath, const char *argv, const fint4 *lenargv,
               const fint4 *iargc, fint4 *ierror, fchar_len path_len, fchar_len argv_len);
/* argv and env are each one block of equal-sized elements, not arrays of pointers. With argv_len
   10 the third argument starts at byte 20, and lenargv[2] gives its length, or 0 to trim it. */
void pxfexecve_(const char *path, const fint4 *lenpath, const char *argv, const fint4 *lenargv,
                const fint4 *iargc, const char *env, const fint4 *lenenv, const fint4 *ienvc,
                fint4 *ierror, fchar_len path_len, fchar_len argv_len, fchar_len env_len);
void pxfexecvp_(const char *file, const fint4 *lenfile, const char *argv, const fint4 *lenargv,
                const fint4 *iargc, fint4 *ierror, fchar_len file_len, fchar_len argv_len);

/* Wait-status functions: LOGICAL results 1 for true, 0 for false. */
flogical pxfwifexited_(const fint4 *istat);
/* Meaningful only if pxfwifexited_ is true for the same status; likewise ipxfwtermsig_ needs
   pxfwifsignaled_ and ipxfwstopsig_ needs pxfwifstopped_. */
fint4 ipxfwexitstatus_(const fint4 *istat);
flogical pxfwifsignaled_(const fint4 *istat);
fint4 ipxfwtermsig_(const fint4 *istat);
flogical pxfwifstopped_(const fint4 *istat);
fint4 ipxfwstopsig_(const fint4 *istat);

#ifdef __cplusplus
}
#endif

#endif
