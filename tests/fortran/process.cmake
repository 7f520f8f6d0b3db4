# getenv, system, sleep ... are meant as the library's routines, not the
# compiler's intrinsics of the same names.
target_compile_options(${target} PRIVATE -Wno-intrinsic-shadow)
