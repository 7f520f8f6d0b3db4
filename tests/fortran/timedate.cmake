# The fixed instants are checked in UTC.  Several of the library's names are
# also GNU Fortran intrinsics; the interface blocks choose the library's.
set(KAVMOR_FORTRAN_PROPERTIES ENVIRONMENT "TZ=UTC")
target_compile_options(${target} PRIVATE -Wno-intrinsic-shadow)
