# SPDX-License-Identifier: MIT
# Each trap's run prints its handler call; the parent prints the last line
# only when every run ended with status 9.  On 64-bit Arm the processor may
# keep no trap enables: then the program shows the set refused.
set(KAVMOR_FORTRAN_PROPERTIES PASS_REGULAR_EXPRESSION
    "handler called 8 131.*handler called 8 129.*handler called 8 131.*all traps ended with status 9")
if(KAVMOR_ARCH STREQUAL "aarch64")
  set(KAVMOR_FORTRAN_PROPERTIES PASS_REGULAR_EXPRESSION
      "handler called 8 131.*handler called 8 129.*all traps ended with status 9|traps refused: this processor keeps them masked")
endif()
