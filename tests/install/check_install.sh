#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the build into a scratch prefix and builds a Fortran program
# against it the way a user does: gfortran prog.f90 $(pkg-config ...).
set -euo pipefail
build=${1:?usage: check_install.sh BUILD_DIR SOURCE_DIR}
src=${2:?usage: check_install.sh BUILD_DIR SOURCE_DIR}
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
lib="$prefix/${KAVMOR_INSTALL_LIBDIR:-lib}"
# Without an rpath (a distribution's build) the programs find the scratch
# install's libraries as they would find them at /usr.
[ "${KAVMOR_INSTALL_RPATH:-ON}" = ON ] || export LD_LIBRARY_PATH="$lib"
[ -f "$lib/libkavmor.so.5.0.0" ] && [ -L "$lib/libkavmor.so.5" ] && [ -L "$lib/libkavmor.so" ]
[ -f "$lib/libkavmor_rt.so" ] && [ -f "$prefix/include/kavmor.h" ]
# The modules where Debian keeps them, beside their sources.
fmoddir="$lib/fortran/$(basename "$(find "$lib/fortran" -maxdepth 1 -name 'gfortran-mod-*')")"
[ -f "$fmoddir/kavmor_port.mod" ] && [ -f "$fmoddir/kavmor_posix.mod" ]
[ -f "$prefix/share/kavmor/fortran/kavmor_port.f90" ] && [ -f "$prefix/share/kavmor/fortran/kavmor_posix.f90" ]
[ -f "$lib/cmake/kavmor/kavmorConfig.cmake" ]
[ "$(readelf -d "$lib/libkavmor.so.5.0.0" | sed -n 's/.*SONAME.*\[\(.*\)\]/\1/p')" = libkavmor.so.5 ]
# One manual page per routine, found the way a user looks one up.
man3="$prefix/share/man/man3"
[ -f "$man3/getfileinfoqq.3kavmor" ]
[ "$(find "$man3" -name '*.3kavmor' | wc -l)" -eq "$(wc -l <"$build/generated/man/pages.txt")" ]
page=$(MANPAGER=cat MANWIDTH=100 man -M "$prefix/share/man" getfileinfoqq 2>&1) || {
  echo "man -M $prefix/share/man getfileinfoqq failed: $page" >&2
  exit 1
}
grep -q 'getfileinfoqq_' <<<"$page" && grep -q 'SYNOPSIS' <<<"$page"
# Every page formats without a single warning of groff (the text of a
# details file can hold what roff would take for a request or an escape).
if command -v groff >/dev/null; then
  warnings=$(groff -man -ww -z "$man3"/*.3kavmor 2>&1)
  [ -z "$warnings" ] || { echo "$warnings" >&2; exit 1; }
fi
export PKG_CONFIG_PATH="$lib/pkgconfig"
# pkg-config as it behaves for a package at /usr: the -I of the include
# folder is dropped as a system folder (pkg-config compares the text, so
# both spellings of the folder are named).  Fortran finds the modules all
# the same; C finds the header where a C compiler looks at /usr.
export PKG_CONFIG_SYSTEM_INCLUDE_PATH="$prefix/include:$(pkg-config --variable=includedir kavmor)"
case " $(pkg-config --cflags kavmor) " in
  *" -I$(pkg-config --variable=includedir kavmor) "*) echo "pkg-config keeps the system include folder"; exit 1 ;;
esac
[ "$(pkg-config --variable=fmoddir kavmor)" -ef "$fmoddir" ]
extra=""
# A sanitizer build's libraries need the sanitizer run-time in the program.
if nm -D "$lib/libkavmor.so.5" | grep __asan_init >/dev/null; then
  extra="-fsanitize=address,undefined $src/tests/support/sanitizer_options.cpp -lstdc++"
fi
# shellcheck disable=SC2046,SC2086
gfortran "$src/tests/install/banner.f90" -o "$prefix/demo" $extra \
  $(pkg-config --cflags --libs kavmor)
out=$("$prefix/demo")
echo "$out"
case "$out" in
  "Zelqo Fortran portability library"*"Version 5.0.0"*) ;;
  *) echo "unexpected banner: $out" >&2; exit 1 ;;
esac
# A C program finds the header and both libraries the same way.
printf '#include <kavmor.h>\nint main(void){return for_getsystemerror_dummy(-1);}\n' >"$prefix/c.c"
# shellcheck disable=SC2086
gcc -I"$prefix/include" "$prefix/c.c" -o "$prefix/c" $extra $(pkg-config --cflags --libs kavmor)
"$prefix/c"
# A CMake project of gfortran programs: find_package(kavmor) gives the
# modules' folder and -fdollar-ok with kavmor::kavmor.
if [ -z "$extra" ]; then
  mkdir "$prefix/cmake-user"
  cat >"$prefix/cmake-user/CMakeLists.txt" <<PROJECT
cmake_minimum_required(VERSION 3.25)
project(user LANGUAGES Fortran)
find_package(kavmor 5 REQUIRED)
add_executable(demo "$src/tests/install/banner.f90")
target_link_libraries(demo PRIVATE kavmor::kavmor)
PROJECT
  cmake -S "$prefix/cmake-user" -B "$prefix/cmake-user/build" -G Ninja -DCMAKE_Fortran_COMPILER=gfortran \
        -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
  cmake --build "$prefix/cmake-user/build" -v >"$prefix/cmake-user/build.log"
  grep -q -e '-fdollar-ok' "$prefix/cmake-user/build.log" || { echo "no -fdollar-ok from the CMake package"; exit 1; }
  case "$("$prefix/cmake-user/build/demo")" in
    "Zelqo Fortran portability library"*) ;;
    *) echo "the CMake project's demo failed" >&2; exit 1 ;;
  esac
fi
