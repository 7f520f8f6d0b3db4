# SPDX-License-Identifier: MIT
# EXTERNAL makes each name the library's routine.
add_test(NAME ${KAVMOR_FORTRAN_TEST}.symbols
         COMMAND ${CMAKE_CURRENT_LIST_DIR}/check_symbols.sh
                 "stat_ system_ getpid_ time_ itime_ ierrno_" $<TARGET_OBJECTS:${target}>
         COMMAND_EXPAND_LISTS)
