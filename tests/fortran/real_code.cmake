# Compiled as a user's program is: any warning of gfortran -Wall fails it.
target_compile_options(${target} PRIVATE $<$<COMPILE_LANGUAGE:Fortran>:-Wall ${KAVMOR_WERROR_FLAG}>)
