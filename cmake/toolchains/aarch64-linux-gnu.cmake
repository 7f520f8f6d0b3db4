# SPDX-License-Identifier: MIT
# Cross build for 64-bit Arm Linux with Debian's cross compilers
# (g++-aarch64-linux-gnu, gfortran-aarch64-linux-gnu); the test programs run
# through qemu-aarch64 (qemu-user), with the target's libraries taken from
# the cross sysroot.
#
#   cmake -S . -B build-aarch64 -G Ninja \
#         -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/aarch64-linux-gnu.cmake
#
# KAVMOR_CROSS_PREFIX (optional) names a folder of libraries built for the
# target, searched beside the sysroot: scripts/test-cross puts GoogleTest there.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(_kv_triple aarch64-linux-gnu)

set(CMAKE_C_COMPILER ${_kv_triple}-gcc)
set(CMAKE_CXX_COMPILER ${_kv_triple}-g++)
set(CMAKE_Fortran_COMPILER ${_kv_triple}-gfortran)

set(KAVMOR_CROSS_SYSROOT /usr/${_kv_triple} CACHE PATH "Libraries and headers of the target")
set(KAVMOR_CROSS_PREFIX "" CACHE PATH "More libraries built for the target (GoogleTest ...)")
# try_compile projects read this file again: hand them the two folders.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES KAVMOR_CROSS_SYSROOT KAVMOR_CROSS_PREFIX)

set(CMAKE_FIND_ROOT_PATH ${KAVMOR_CROSS_SYSROOT})
if(KAVMOR_CROSS_PREFIX)
  list(APPEND CMAKE_FIND_ROOT_PATH ${KAVMOR_CROSS_PREFIX})
endif()
# Programs (python3, the generator's tools) come from the build machine;
# libraries, headers and packages only from the target's folders.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

find_program(KAVMOR_QEMU_AARCH64 qemu-aarch64 qemu-aarch64-static)
if(KAVMOR_QEMU_AARCH64)
  # -L: the dynamic loader and shared libraries of the target.
  set(CMAKE_CROSSCOMPILING_EMULATOR ${KAVMOR_QEMU_AARCH64} -L ${KAVMOR_CROSS_SYSROOT})
endif()
