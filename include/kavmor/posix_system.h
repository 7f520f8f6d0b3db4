/* kavmor: POSIX binding: signal sets and actions, environment, identity, terminals */
#ifndef KAVMOR_POSIX_SYSTEM_H
#define KAVMOR_POSIX_SYSTEM_H

#ifdef __cplusplus
extern "C" {
#endif

#ifdef __cplusplus
}
#endif

#endif
