/* kavmor: signals, alarm timer, IEEE exceptions, floating-point control */
#ifndef KAVMOR_SIGNALS_H
#define KAVMOR_SIGNALS_H

#ifdef __cplusplus
extern "C" {
#endif

#ifdef __cplusplus
}
#endif

#endif
