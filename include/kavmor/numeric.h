/* kavmor: random numbers, sorting and searching, bit and numeric helpers */
#ifndef KAVMOR_NUMERIC_H
#define KAVMOR_NUMERIC_H

#ifdef __cplusplus
extern "C" {
#endif

/* ---- random numbers ----
 * Flag routines: 0 gives the next number, 1 restarts the shared sequence
 * from its initial seed, anything else becomes the new seed.  irand_ and
 * rand_ accept an omitted flag (null). */
freal8 drand_(const fint4 *flag);
freal8 drandm_(const fint4 *flag);
fint4 irand_(const fint4 *flag);
fint4 irandm_(const fint4 *flag);
freal4 rand_(const fint4 *flag);
/* The assembler reads the symbol's leading '$' as an immediate, so code
 * compiled from C can define this routine but reaches it only through dlsym. */
freal4 msportlib_random_(const fint4 *flag) __asm__("$$msportlib$random_");
freal4 ran_(fint4 *seed);
freal4 ranf_(void);
void srand_(const fint4 *seed);
void iranset_(const fint4 *seed);
void ranset_(const freal4 *seed);
void dranset_(const freal8 *seed);
void ranget_(fint4 *seed);
void iranget_(fint4 *seed);

/* ---- sorting and searching ----
 * The comparison function of qsort_ receives two element addresses and
 * returns an INTEGER(2): negative, zero or positive. */
typedef fint2 (*kavmor_compare_fn)(const void *a, const void *b);
void qsort_(void *array, const fint8 *count, const fint8 *size, kavmor_compare_fn compare);
void qsort_ii_(void *array, const fint4 *count, const fint4 *size, kavmor_compare_fn compare);
void qsort_il_(void *array, const fint4 *count, const fint8 *size, kavmor_compare_fn compare);
int my_wrapper(const void *a, const void *b, void *compare);

/* Element type codes of sortqq_ and bsearchqq_; 1 to 32766 are byte strings
 * of that many bytes.  Array and key are passed as addresses held in
 * INTEGER(8) variables. */
#define KAVMOR_SRT_REAL4 0x10000
#define KAVMOR_SRT_REAL8 0x20000
#define KAVMOR_SRT_INT1 0x30000
#define KAVMOR_SRT_INT2 0x40000
#define KAVMOR_SRT_INT4 0x50000
#define KAVMOR_SRT_INT8 0x60000
#define KAVMOR_SRT_REAL16 0x80000
void sortqq_(const fint8 *array_address, fint8 *count, const fint4 *type_code);
fint4 bsearchqq_(const fint8 *key_address, const fint8 *array_address, const fint8 *count,
                 const fint4 *type_code);

/* ---- Bessel functions ---- */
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

/* ---- single bits (bit 0 is the least significant) ---- */
void bis_(const fint4 *bit, fint4 *word);
void bisi8_(const fint4 *bit, fint8 *word);
void bic_(const fint4 *bit, fint4 *word);
void bici8_(const fint4 *bit, fint8 *word);
fint4 bit_(const fint4 *bit, const fint4 *word);
fint4 biti8_(const fint4 *bit, const fint8 *word);

/* ---- shifts, complements, merge ---- */
fint4 shiftl_(const fint4 *i, const fint4 *count);
fint4 lshift_(const fint4 *i, const fint4 *count);
fint4 shiftr_(const fint4 *i, const fint4 *count);
fint4 rshift_(const fint4 *i, const fint4 *count);
fint8 dshiftl_(const fint8 *i, const fint8 *j, const fint8 *count);
fint8 dshiftr_(const fint8 *i, const fint8 *j, const fint8 *count);
int64_t _dshiftl(int64_t i, int64_t j, int64_t count);
int64_t _dshiftr(int64_t i, int64_t j, int64_t count);
fint4 complint_(const fint4 *i);
freal4 complreal_(const void *x); /* any 4 bytes */
fint4 compllog_(const flogical *l);
fint4 csmg_(const fint4 *i, const fint4 *j, const fint4 *mask);

/* ---- differences, magnitudes, limits ---- */
freal4 dim_(const freal4 *x, const freal4 *y);
freal8 ddim_(const freal8 *x, const freal8 *y);
fint2 iidim_(const fint2 *a, const fint2 *b);
fint4 jdim_(const fint4 *a, const fint4 *b);
fint4 jabs_(const fint4 *i);
fint4 jmod_(const fint2 *a, const fint2 *b);
fint4 inmax_(void);

/* ---- kind conversions ---- */
freal4 ifloati_(const fint2 *i);
freal4 ifloatj_(const fint4 *i);
freal8 dfloati_(const fint2 *i);
freal8 dfloatj_(const fint4 *i);
freal8 idfloat_(const fint4 *i);
freal8 dfloatk_(const fint8 *i);
freal8 cdfloat_(const freal4 *x);
fint4 long_(const fint2 *i);
fint2 short_(const void *i); /* an integer of any kind: its low 16 bits */
fint2 intc_(const void *i);

/* ---- string searches ---- */
fint4 lnblnk_(const char *string, fchar_len string_len);
int64_t rindex_(const char *string, const char *substring, fchar_len string_len,
                fchar_len substring_len);

#ifdef __cplusplus
}
#endif

#endif
