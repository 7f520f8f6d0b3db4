# Flang copy of tests/fortran/legacy_external.cmake (this project's paths and names).
# EXTERNAL makes each name the library's routine.
add_test(NAME flang.fortran.legacy_external.symbols
         COMMAND ${tests}/fortran/check_symbols.sh
                 "stat_ system_ getpid_ time_ itime_ ierrno_" $<TARGET_OBJECTS:${target}>
         COMMAND_EXPAND_LISTS)
