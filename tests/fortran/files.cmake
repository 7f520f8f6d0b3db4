# Declaring the library's stat, access and getcwd shadows gfortran's intrinsics on purpose.
target_compile_options(${target} PRIVATE -Wno-intrinsic-shadow)
