# SPDX-License-Identifier: MIT
# A user program of both modules compiles without a single warning.
target_compile_options(${target} PRIVATE $<$<COMPILE_LANGUAGE:Fortran>:-Wall ${KAVMOR_WERROR_FLAG}>)
set(KAVMOR_FORTRAN_PROPERTIES ENVIRONMENT "TZ=UTC")
