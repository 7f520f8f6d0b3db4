# SPDX-License-Identifier: MIT
# An OpenMP program, run at 8 and at 15 threads.  GNU Fortran always brings its
# OpenMP run-time; a compiler without one builds the program for one thread.
if(CMAKE_Fortran_COMPILER_ID STREQUAL "GNU")
  find_package(OpenMP REQUIRED COMPONENTS Fortran)
else()
  find_package(OpenMP COMPONENTS Fortran)
endif()
if(OpenMP_Fortran_FOUND)
  target_link_libraries(${target} PRIVATE OpenMP::OpenMP_Fortran)
endif()
set(KAVMOR_FORTRAN_ARGS 8)
add_test(NAME ${KAVMOR_FORTRAN_TEST}_15 COMMAND ${target} 15 WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
