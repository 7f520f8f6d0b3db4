# The test names routines that gfortran also knows as intrinsics, on purpose.
target_compile_options(${target} PRIVATE -Wno-intrinsic-shadow)
