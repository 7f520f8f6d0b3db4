# SPDX-License-Identifier: MIT
# Compiled as a user's program is: any warning of gfortran -Wall fails it.
target_compile_options(${target} PRIVATE $<$<COMPILE_LANGUAGE:Fortran>:-Wall ${KAVMOR_WERROR_FLAG}>)
# Through the module, names GNU Fortran also has as intrinsics are the library's.
add_test(NAME ${KAVMOR_FORTRAN_TEST}.symbols
         COMMAND ${CMAKE_CURRENT_LIST_DIR}/check_symbols.sh
                 "time_ itime_ getpid_ getuid_ getgid_ stat_ stati8_ lstati8_ idate_ idate1_ gettimi2_ getdati2_ settimi2_ setdati2_ bisi8_ pxfint8get_ getdrivesizeqqi8_"
                 $<TARGET_OBJECTS:${target}> COMMAND_EXPAND_LISTS)
