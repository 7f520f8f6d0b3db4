# SPDX-License-Identifier: MIT
# Builds the alarm routine into the test program with thread creation bound
# to an undefined weak symbol, which the program's own alarm_ then uses.
target_sources(${test} PRIVATE ${PROJECT_SOURCE_DIR}/src/portability/alarm.cpp)
target_include_directories(${test} PRIVATE ${PROJECT_SOURCE_DIR}/src)
set_source_files_properties(${PROJECT_SOURCE_DIR}/src/portability/alarm.cpp TARGET_DIRECTORY ${test}
                            PROPERTIES COMPILE_DEFINITIONS "pthread_create=kv_absent_thread_create")
