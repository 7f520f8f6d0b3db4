# An OpenMP program: built with the compiler's OpenMP support, run at 8 and at
# 15 threads.
find_package(OpenMP REQUIRED COMPONENTS Fortran)
target_link_libraries(${target} PRIVATE OpenMP::OpenMP_Fortran)
set(KAVMOR_FORTRAN_ARGS 8)
add_test(NAME fortran.${name}_15 COMMAND ${target} 15 WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
