# The gfortran flavour still loses what a pipe holds after a READ (gfortran
# reads a pipe ahead and cannot give the bytes back: standard input from a
# pipe, a pipe unit), and does not flush a NEWUNIT unit behind a run of
# closed ones before a command: its run leaves those cases out.
if(NOT CMAKE_Fortran_COMPILER_ID STREQUAL "LLVMFlang")
  set(KAVMOR_FORTRAN_ARGS "without-pipes-and-newunit-gap")
endif()
