/* kavmor: POSIX binding: handles, records, accessors, constants, users and groups */
#ifndef KAVMOR_POSIX_CORE_H
#define KAVMOR_POSIX_CORE_H

#ifdef __cplusplus
extern "C" {
#endif

#ifdef __cplusplus
}
#endif

#endif
