# The program means to call the library's fgetc, fseek ... rather than the
# compiler's intrinsics of the same names.
target_compile_options(${target} PRIVATE -Wno-intrinsic-shadow)
