# SPDX-License-Identifier: MIT
# A procedure of the wrong form for alarm is a compile error: its program is
# built only by this test, which passes when the compiler refuses it for
# want of a matching form of the generic.
set(_bad ${target}_wrong_alarm_procedure)
add_executable(${_bad} EXCLUDE_FROM_ALL ${CMAKE_CURRENT_LIST_DIR}/compile_fail/wrong_alarm_procedure.f90)
get_target_property(_libs ${target} LINK_LIBRARIES)
target_link_libraries(${_bad} PRIVATE ${_libs})
set_target_properties(${_bad} PROPERTIES LINKER_LANGUAGE Fortran
                      Fortran_MODULE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/mod_${_bad})
add_test(NAME ${KAVMOR_FORTRAN_TEST}.wrong_alarm_procedure
         COMMAND ${CMAKE_COMMAND} --build ${CMAKE_BINARY_DIR} --target ${_bad})
set_tests_properties(${KAVMOR_FORTRAN_TEST}.wrong_alarm_procedure PROPERTIES
  PASS_REGULAR_EXPRESSION "[Nn]o specific (function|procedure|subroutine)|No matching specific")
