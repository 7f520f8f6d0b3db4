# signal, kill and alarm are also GNU Fortran intrinsics; the explicit
# interfaces name the library's routines on purpose.
target_compile_options(${target} PRIVATE -Wno-intrinsic-shadow)
