/* kavmor: POSIX binding: files, directories, descriptors, units, processes */
#ifndef KAVMOR_POSIX_FILES_H
#define KAVMOR_POSIX_FILES_H

#ifdef __cplusplus
extern "C" {
#endif

#ifdef __cplusplus
}
#endif

#endif
