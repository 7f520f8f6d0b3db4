/* kavmor: random numbers, sorting and searching, bit and numeric helpers */
#ifndef KAVMOR_NUMERIC_H
#define KAVMOR_NUMERIC_H

#ifdef __cplusplus
extern "C" {
#endif

#ifdef __cplusplus
}
#endif

#endif
