#!/usr/bin/env bash
# Installs the build into a scratch prefix, builds tests/flang (the client
# programs and the examples) with LLVM Flang against it and runs them.
# KAVMOR_FLANG_BUILD_ARGS adds options to that build (e.g. "-- -k 0").
set -euo pipefail
build=${1:?usage: run.sh BUILD_DIR SOURCE_DIR FLANG}
src=${2:?usage: run.sh BUILD_DIR SOURCE_DIR FLANG}
flang=${3:?usage: run.sh BUILD_DIR SOURCE_DIR FLANG}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cmake --install "$build" --prefix "$tmp/prefix" >/dev/null
# A user's build with pkg-config: the Flang modules and libraries.
# shellcheck disable=SC2046
"$flang" "$src/tests/install/banner.f90" -o "$tmp/demo" \
  $(PKG_CONFIG_PATH="$tmp/prefix/lib/pkgconfig" pkg-config --cflags --libs kavmor-flang)
case "$("$tmp/demo")" in "Zelqo Fortran portability library"*) ;; *) echo "demo failed"; exit 1 ;; esac
jobs=$(( $(nproc) < 4 ? $(nproc) : 4 ))
cmake -S "$src/tests/flang" -B "$tmp/build" -G Ninja -DCMAKE_Fortran_COMPILER="$flang" \
      -DCMAKE_PREFIX_PATH="$tmp/prefix" >/dev/null
cmake --build "$tmp/build" -j "$jobs" ${KAVMOR_FLANG_BUILD_ARGS:-}
# No libgfortran in a Flang program, and the Flang flavour's layer only.
for prog in "$tmp"/build/fortran_* "$tmp"/build/example_* "$tmp"/build/flang_flavour; do
  libs=$(ldd "$prog")
  if grep -q -e libgfortran -e 'libkavmor_rt\.so' -e 'libkavmor\.so' <<<"$libs"; then
    echo "$prog loads the gfortran flavour:"; echo "$libs"; exit 1
  fi
done
# The flavour check links Flang's own access_, getlog_ ... (see only/flavour.f90).
nm "$tmp/build/flang_flavour" >"$tmp/flavour.nm"
grep -q ' T access_$' "$tmp/flavour.nm" || { echo "Flang's access_ is not linked in"; exit 1; }
(cd "$tmp/build" && ctest -j "$jobs" --output-on-failure --timeout 120)
