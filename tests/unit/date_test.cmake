# SPDX-License-Identifier: MIT
include(${CMAKE_CURRENT_SOURCE_DIR}/unit/time_clock_double.cmake)
