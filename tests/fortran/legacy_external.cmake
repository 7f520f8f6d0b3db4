# EXTERNAL makes each name the library's routine.
add_test(NAME fortran.legacy_external.symbols
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/fortran/check_symbols.sh
                 "stat_ system_ getpid_ time_ itime_ ierrno_" $<TARGET_OBJECTS:${target}>
         COMMAND_EXPAND_LISTS)
