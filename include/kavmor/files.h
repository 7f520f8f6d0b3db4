/* kavmor: files, file status, directories, path names, file search */
#ifndef KAVMOR_FILES_H
#define KAVMOR_FILES_H

#ifdef __cplusplus
extern "C" {
#endif

/* ---- paths and files: 0 or an error number ---- */
fint4 access_(const char *name, const char *mode, fchar_len name_len, fchar_len mode_len);
fint4 chdir_(const char *dir, fchar_len dir_len);
fint4 chmod_(const char *name, const char *mode, fchar_len name_len, fchar_len mode_len);
fint4 getcwd_(char *dir, fchar_len dir_len);
fint4 rename_(const char *from, const char *to, fchar_len from_len, fchar_len to_len);
fint4 unlink_(const char *name, fchar_len name_len);
flogical isatty_(const fint4 *unit);
void ttynam_(char *name, const fint4 *unit, fchar_len name_len);

/* ---- file status: a 12-element array (elements beyond 12 untouched) ---- */
fint4 stat_(const char *name, fint4 *info, fchar_len name_len);
fint4 lstat_(const char *name, fint4 *info, fchar_len name_len);
fint4 fstat_(const fint4 *unit, fint4 *info);
fint4 stati8_(const char *name, fint8 *info, fchar_len name_len);
fint4 lstati8_(const char *name, fint8 *info, fchar_len name_len);
fint4 fstati8_(const fint4 *unit, fint8 *info);

/* ---- directories, drives and path names ---- */
flogical changedirqq_(const char *dir, fchar_len dir_len);
flogical makedirqq_(const char *dir, fchar_len dir_len);
flogical deldirqq_(const char *dir, fchar_len dir_len);
fint4 getdrivedirqq_(char *dir, fchar_len dir_len);
/* There are no drives: the drive and attribute routines ignore their arguments. */
flogical changedriveqq_(const char *drive, fchar_len drive_len);
void getdrivesqq_(char *result, fchar_len result_len);
flogical renamefileqq_(const char *from, const char *to, fchar_len from_len, fchar_len to_len);
flogical setfileaccessqq_(const char *name, const fint4 *access, fchar_len name_len);
flogical setfiletimeqq_(const char *name, const fint4 *time, fchar_len name_len);
fint4 fullpathqq_(const char *name, char *fullname, fchar_len name_len, fchar_len fullname_len);
fint4 splitpathqq_(const char *path, char *drive, char *dir, char *name, char *ext,
                   fchar_len path_len, fchar_len drive_len, fchar_len dir_len,
                   fchar_len name_len, fchar_len ext_len);
/* Absolute form of path, also for names that do not exist; out holds at
 * least 4097 bytes. */
void __kavmor_resolve_unix_path(const char *path, char *out);

/* ---- file search and file information ---- */
/* File information records: 275 bytes (getfileinfoqq_) or 279 bytes
 * (getfileinfoqqi8_), little-endian, no padding. */
fint4 findfileqq_(const char *filename, const char *varname, char *path,
                  fchar_len filename_len, fchar_len varname_len, fchar_len path_len);
fint4 getfileinfoqq_(const char *pattern, void *info, fint8 *handle, fchar_len pattern_len);
fint4 getfileinfoqqi8_(const char *pattern, void *info, fint8 *handle, fchar_len pattern_len);
fint4 delfilesqq_(const char *pattern, fchar_len pattern_len);
/* result holds at least 4353 bytes; 1 when directory has an entry named name. */
int search_path(char *result, const char *name, const char *directory);

#ifdef __cplusplus
}
#endif

#endif
