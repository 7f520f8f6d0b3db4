# SPDX-License-Identifier: MIT
# Preloads the clock test double (tests/support/time_clock_double.cpp) into
# the suite ${test}: it records clock_settime instead of setting the clock and
# can pin the wall clock and the processor count in a forked child.
if(NOT TARGET kavmor_time_clock_double)
  add_library(kavmor_time_clock_double SHARED
              ${CMAKE_CURRENT_SOURCE_DIR}/support/time_clock_double.cpp)
  target_compile_options(kavmor_time_clock_double PRIVATE -Wall -Wextra ${KAVMOR_WERROR_FLAG})
  set_target_properties(kavmor_time_clock_double PROPERTIES
                        LIBRARY_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
endif()
add_dependencies(${test} kavmor_time_clock_double)
list(APPEND KAVMOR_TEST_PROPERTIES ENVIRONMENT
     "LD_PRELOAD=${CMAKE_CURRENT_BINARY_DIR}/libkavmor_time_clock_double.so")
if(KAVMOR_SANITIZE)
  # The double comes before the sanitizer runtime in the library order.
  list(APPEND KAVMOR_TEST_PROPERTIES ENVIRONMENT_MODIFICATION
       "ASAN_OPTIONS=string_append::verify_asan_link_order=0")
endif()
