/* kavmor: files, file status, directories, path names, file search */
#ifndef KAVMOR_FILES_H
#define KAVMOR_FILES_H

#ifdef __cplusplus
extern "C" {
#endif

#ifdef __cplusplus
}
#endif

#endif
