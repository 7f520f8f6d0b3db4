#!/usr/bin/env bash
# Installs the build into a scratch prefix and builds a Fortran program
# against it the way a user does: gfortran prog.f90 $(pkg-config ...).
set -euo pipefail
build=${1:?usage: check_install.sh BUILD_DIR SOURCE_DIR}
src=${2:?usage: check_install.sh BUILD_DIR SOURCE_DIR}
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
lib="$prefix/lib"
[ -f "$lib/libkavmor.so.5.0.0" ] && [ -L "$lib/libkavmor.so.5" ] && [ -L "$lib/libkavmor.so" ]
[ -f "$lib/libkavmor_rt.so" ] && [ -f "$prefix/include/kavmor.h" ]
[ -f "$prefix/include/kavmor_port.mod" ] && [ -f "$prefix/include/kavmor_posix.mod" ]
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
gcc "$prefix/c.c" -o "$prefix/c" $extra $(pkg-config --cflags --libs kavmor)
"$prefix/c"
