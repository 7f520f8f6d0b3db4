/* kavmor: calendar dates, times of day, packed times, timers */
#ifndef KAVMOR_TIME_H
#define KAVMOR_TIME_H

#ifdef __cplusplus
extern "C" {
#endif

#ifdef __cplusplus
}
#endif

#endif
