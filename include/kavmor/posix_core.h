/* kavmor: POSIX binding: handles, records, accessors, constants, users and groups */
#ifndef KAVMOR_POSIX_CORE_H
#define KAVMOR_POSIX_CORE_H

#ifdef __cplusplus
extern "C" {
#endif

/* ---- handle tables: first blocks (256 slots, slot 255 links the next block) ---- */
extern void *AllocatableHandles[256];
/* Slot 255 is a link, so a block holds at most 255 entries, in slots 0 to 254; a scan that treats
   all 256 slots as entries would take the next block's address for a registered one. */
extern void *StaticHandles[256];
/* These two are variables that hold function addresses, not functions: a call goes through the
   current value, so that value must not be null at that moment. */
extern void (*__zelqo_posixlib_______do_init)(void);
extern void (*__zelqo_posixlib_______do_term)(void);

/* An INTEGER(4) cannot hold a 64-bit address, so Fortran code carries a 32-bit handle in its
   place. The address itself is passed by value here, unlike the arguments of the pxf routines. */
fint4 get_handle_from_alloc_address(void *address);
fint4 get_handle_from_static_address(void *address);
/* first_block says which chain of blocks the handle belongs to. Either table above can be passed,
   since an array of void * decays to void **, but a handle must go with the table it came from. */
void *get_address_from_handle(fint4 handle, void **first_block);
/* Takes the handle by value and so cannot clear the caller's copy; the caller must not use that
   number again until it has been handed out anew. */
fint4 free_alloc_handle(fint4 handle);

/* ---- structure records ---- */
void pxfstructcreate_(const char *structname, fint4 *jhandle, fint4 *ierror,
                      fchar_len structname_len);
/* Both handles have the same type and neither is const, so the compiler will not notice if the two
   are swapped. */
void pxfstructcopy_(const char *structname, fint4 *jhandle1, fint4 *jhandle2, fint4 *ierror,
                    fchar_len structname_len);
/* No structure name is passed, unlike create and copy, so the record can be identified only
   through the handle. */
void pxfstructfree_(fint4 *jhandle, fint4 *ierror);
/* sub is the subroutine's own address, not that of a variable holding it. The subroutine must take
   one INTEGER(4) by reference, the same type as the ival of pxfcallsubhandle_. */
void pxfgetsubhandle_(void (*sub)(fint4 *), fint4 *jhandle, fint4 *ierror);
void pxfcallsubhandle_(fint4 *jhandle, fint4 *ival, fint4 *ierror);

/* ---- component accessors that work ---- */
void pxfintget_(fint4 *jhandle, const char *compnam, fint4 *value, fint4 *ierror,
                fchar_len compnam_len);
/* With the 7-character name st_mode, a call passes five arguments: four addresses, then the value
   7 as compnam_len. A Fortran compiler adds that length itself; a C caller must write it out. */
void pxfintset_(fint4 *jhandle, const char *compnam, const fint4 *value, fint4 *ierror,
                fchar_len compnam_len);
/* value must be an INTEGER(8) variable: an 8-byte store through the address of an INTEGER(4) would
   overwrite the 4 bytes after it. */
void pxfint8get_(fint4 *jhandle, const char *compnam, fint8 *value, fint4 *ierror,
                 fchar_len compnam_len);
void pxfint8set_(fint4 *jhandle, const char *compnam, const fint8 *value, fint4 *ierror,
                 fchar_len compnam_len);
/* Two lengths belong to value: value_len is its declared size and comes in by value, while ilen is
   an address through which a length can be returned. The hidden lengths keep the order compnam,
   value. */
void pxfstrget_(fint4 *jhandle, const char *compnam, char *value, fint4 *ilen, fint4 *ierror,
                fchar_len compnam_len, fchar_len value_len);
void pxfstrset_(fint4 *jhandle, const char *compnam, const char *value, const fint4 *ilen,
                fint4 *ierror, fchar_len compnam_len, fchar_len value_len);
/* An integer array has no hidden length, so ialen is the only size that travels with value. */
void pxfaintget_(fint4 *jhandle, const char *compnam, fint4 *value, fint4 *ialen, fint4 *ierror,
                 fchar_len compnam_len);
void pxfaintset_(fint4 *jhandle, const char *compnam, const fint4 *value, const fint4 *ialen,
                 fint4 *ierror, fchar_len compnam_len);
/* Elements are 8 bytes wide: ten of them take 80 bytes, against 40 in pxfaintget_. */
void pxfaint8get_(fint4 *jhandle, const char *compnam, fint8 *value, fint4 *ialen,
                  fint4 *ierror, fchar_len compnam_len);
void pxfaint8set_(fint4 *jhandle, const char *compnam, const fint8 *value, const fint4 *ialen,
                  fint4 *ierror, fchar_len compnam_len);
void pxfeintget_(fint4 *jhandle, const char *compnam, const fint4 *index, fint4 *value,
                 fint4 *ierror, fchar_len compnam_len);
void pxfeintset_(fint4 *jhandle, const char *compnam, const fint4 *index, const fint4 *value,
                 fint4 *ierror, fchar_len compnam_len);
void pxfestrget_(fint4 *jhandle, const char *compnam, const fint4 *index, char *value,
                 fint4 *ilen, fint4 *ierror, fchar_len compnam_len, fchar_len value_len);

/* ---- accessors that accept no component (IERROR = ENONAME, nothing else read) ---- */
void pxfrealget_(fint4 *jhandle, const char *compnam, freal4 *value, fint4 *ierror,
                 fchar_len compnam_len);
void pxfrealset_(fint4 *jhandle, const char *compnam, const freal4 *value, fint4 *ierror,
                 fchar_len compnam_len);
/* No component is accepted, so value never receives a result; test ierror before using it. */
void pxfdblget_(fint4 *jhandle, const char *compnam, freal8 *value, fint4 *ierror,
                fchar_len compnam_len);
void pxfdblset_(fint4 *jhandle, const char *compnam, const freal8 *value, fint4 *ierror,
                fchar_len compnam_len);
void pxflgclget_(fint4 *jhandle, const char *compnam, flogical *value, fint4 *ierror,
                 fchar_len compnam_len);
void pxflgclset_(fint4 *jhandle, const char *compnam, const flogical *value, fint4 *ierror,
                 fchar_len compnam_len);
void pxfcharget_(fint4 *jhandle, const char *compnam, char *value, fint4 *ierror,
                 fchar_len compnam_len, fchar_len value_len);
void pxfcharset_(fint4 *jhandle, const char *compnam, const char *value, fint4 *ierror,
                 fchar_len compnam_len, fchar_len value_len);
void pxfarealget_(fint4 *jhandle, const char *compnam, freal4 *value, fint4 *ialen,
                  fint4 *ierror, fchar_len compnam_len);
void pxfarealset_(fint4 *jhandle, const char *compnam, const freal4 *value, const fint4 *ialen,
                  fint4 *ierror, fchar_len compnam_len);
void pxferealget_(fint4 *jhandle, const char *compnam, const fint4 *index, freal4 *value,
                  fint4 *ierror, fchar_len compnam_len);
void pxferealset_(fint4 *jhandle, const char *compnam, const fint4 *index, const freal4 *value,
                  fint4 *ierror, fchar_len compnam_len);
void pxfadblget_(fint4 *jhandle, const char *compnam, freal8 *value, fint4 *ialen,
                 fint4 *ierror, fchar_len compnam_len);
void pxfadblset_(fint4 *jhandle, const char *compnam, const freal8 *value, const fint4 *ialen,
                 fint4 *ierror, fchar_len compnam_len);
void pxfedblget_(fint4 *jhandle, const char *compnam, const fint4 *index, freal8 *value,
                 fint4 *ierror, fchar_len compnam_len);
void pxfedblset_(fint4 *jhandle, const char *compnam, const fint4 *index, const freal8 *value,
                 fint4 *ierror, fchar_len compnam_len);
void pxfalgclget_(fint4 *jhandle, const char *compnam, flogical *value, fint4 *ialen,
                  fint4 *ierror, fchar_len compnam_len);
void pxfalgclset_(fint4 *jhandle, const char *compnam, const flogical *value,
                  const fint4 *ialen, fint4 *ierror, fchar_len compnam_len);
void pxfelgclget_(fint4 *jhandle, const char *compnam, const fint4 *index, flogical *value,
                  fint4 *ierror, fchar_len compnam_len);
void pxfelgclset_(fint4 *jhandle, const char *compnam, const fint4 *index,
                  const flogical *value, fint4 *ierror, fchar_len compnam_len);
void pxfacharget_(fint4 *jhandle, const char *compnam, char *value, fint4 *ialen, fint4 *ierror,
                  fchar_len compnam_len, fchar_len value_len);
void pxfacharset_(fint4 *jhandle, const char *compnam, const char *value, const fint4 *ialen,
                  fint4 *ierror, fchar_len compnam_len, fchar_len value_len);
void pxfecharget_(fint4 *jhandle, const char *compnam, const fint4 *index, char *value,
                  fint4 *ierror, fchar_len compnam_len, fchar_len value_len);
void pxfecharset_(fint4 *jhandle, const char *compnam, const fint4 *index, const char *value,
                  fint4 *ierror, fchar_len compnam_len, fchar_len value_len);
void pxfeint8get_(fint4 *jhandle, const char *compnam, const fint4 *index, fint8 *value,
                  fint4 *ierror, fchar_len compnam_len);
void pxfeint8set_(fint4 *jhandle, const char *compnam, const fint4 *index, const fint8 *value,
                  fint4 *ierror, fchar_len compnam_len);
void pxfastrget_(fint4 *jhandle, const char *compnam, char *value, fint4 *ilen, fint4 *ialen,
                 fint4 *ierror, fchar_len compnam_len, fchar_len value_len);
void pxfastrset_(fint4 *jhandle, const char *compnam, const char *value, const fint4 *ilen,
                 const fint4 *ialen, fint4 *ierror, fchar_len compnam_len, fchar_len value_len);
void pxfestrset_(fint4 *jhandle, const char *compnam, const fint4 *index, const char *value,
                 const fint4 *ilen, fint4 *ierror, fchar_len compnam_len, fchar_len value_len);

/* ---- named constants ---- */
void pxfconst_(const char *constname, fint4 *ival, fint4 *ierror, fchar_len constname_len);
/* Without an ierror argument, an unknown name cannot be reported apart from the value. Test the
   name with pxfisconst_ first, or call pxfconst_, which returns value and error separately. */
fint4 ipxfconst_(const char *constname, fchar_len constname_len);
flogical pxfisconst_(const char *constname, fchar_len constname_len);

/* ---- user and group database ---- */
void pxfgetgrgid_(const fint4 *gid, fint4 *jgroup, fint4 *ierror);
void pxfgetgrnam_(const char *name, const fint4 *ilen, fint4 *jgroup, fint4 *ierror,
                  fchar_len name_len);
void pxfgetpwuid_(const fint4 *uid, fint4 *jpasswd, fint4 *ierror);
void pxfgetpwnam_(const char *name, const fint4 *ilen, fint4 *jpasswd, fint4 *ierror,
                  fchar_len name_len);

#ifdef __cplusplus
}
#endif

#endif
