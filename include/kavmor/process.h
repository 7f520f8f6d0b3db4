/* kavmor: environment, identity, process control, unit character I/O */
#ifndef KAVMOR_PROCESS_H
#define KAVMOR_PROCESS_H

#ifdef __cplusplus
extern "C" {
#endif

#ifdef __cplusplus
}
#endif

#endif
