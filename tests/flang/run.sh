#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the build into a scratch prefix, builds tests/flang (the client
# programs and the examples) with one LLVM Flang release against it and
# runs them; before that, the user's builds with pkg-config: shared, fully
# static, and the wrapped names left alone by a program that never calls
# them.  Run once per release, each from the same install.
# KAVMOR_FLANG_BUILD_ARGS adds options to that build (e.g. "-- -k 0").
set -euo pipefail
build=${1:?usage: run.sh BUILD_DIR SOURCE_DIR FLANG}
src=${2:?usage: run.sh BUILD_DIR SOURCE_DIR FLANG}
flang=${3:?usage: run.sh BUILD_DIR SOURCE_DIR FLANG}
# The programs are built as a user's own project: the Fortran flags of the
# build that runs this check (a package build's FFLAGS, for gfortran) are
# not Flang's.
unset FFLAGS
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
rel=$("$flang" --version | sed -n 's/.*version \([0-9]*\)\..*/\1/p' | head -1)
cmake --install "$build" --prefix "$tmp/prefix" >/dev/null
export PKG_CONFIG_PATH="$tmp/prefix/${KAVMOR_INSTALL_LIBDIR:-lib}/pkgconfig"
# Without an rpath (a distribution's build) the programs find the scratch
# install's libraries as they would find them at /usr.
[ "${KAVMOR_INSTALL_RPATH:-ON}" = ON ] || export LD_LIBRARY_PATH="$tmp/prefix/${KAVMOR_INSTALL_LIBDIR:-lib}"
pc="kavmor-flang-$rel"
# As at /usr, where pkg-config drops -I/usr/include (it compares the text).
PKG_CONFIG_SYSTEM_INCLUDE_PATH="$tmp/prefix/include:$(pkg-config --variable=includedir "$pc")"
export PKG_CONFIG_SYSTEM_INCLUDE_PATH

# A user's build with pkg-config: this release's modules and the libraries.
# kavmor-flang is the newest release unless told another.
# shellcheck disable=SC2046
"$flang" "$src/tests/install/banner.f90" -o "$tmp/demo" -module-dir "$tmp" \
  $(pkg-config --define-variable=flang_release="$rel" --cflags --libs kavmor-flang)
case "$("$tmp/demo")" in "Zelqo Fortran portability library"*) ;; *) echo "demo failed"; exit 1 ;; esac
# The wrapping changes nothing for a program that never calls those names:
# it needs exactly the symbols it needs without it.
# shellcheck disable=SC2046
"$flang" "$src/tests/install/banner.f90" -o "$tmp/plain" -module-dir "$tmp" \
  $(pkg-config --cflags --libs "$pc" | sed 's/ -Wl,--wrap=[^ ]*//')
if ! diff <(nm -u "$tmp/demo") <(nm -u "$tmp/plain"); then
  echo "the wrapped names change a program that does not call them"; exit 1
fi
case "$(pkg-config --define-variable=flang_release=0 --cflags kavmor-flang 2>&1 || true)" in
  *"kavmor-flang-0"*"not found"*) ;;
  *) echo "kavmor-flang for a release without modules does not fail clearly"; exit 1 ;;
esac

# Fully static, with pkg-config --static: the demo program, and plain-name
# calls with Flang's own object in the program (only/legacy_names.f90).
# glibc warns that the user database needs its shared libraries at run time.
static_flags=$(pkg-config --static --cflags --libs "$pc")
# shellcheck disable=SC2086
"$flang" -static "$src/examples/list_directory.f90" -o "$tmp/list" -module-dir "$tmp" $static_flags \
  2>"$tmp/link.log" || { cat "$tmp/link.log"; exit 1; }
if ldd "$tmp/list" >/dev/null 2>&1; then echo "list_directory is not static"; exit 1; fi
mkdir "$tmp/dir" "$tmp/dir/sub"
printf 'abcde' >"$tmp/dir/five"
listing=$(cd "$tmp/dir" && "$tmp/list" | sed 's/^ *//' | sort)
[ "$listing" = "$(printf '4 entries\n5  five\n<dir>  .\n<dir>  ..\n<dir>  sub\n' | sort)" ] ||
  { printf 'unexpected static listing:\n%s\n' "$listing"; exit 1; }
mkdir "$tmp/mod"
"$flang" -c "$src/tests/support/fortran/kvtest_check.F90" -module-dir "$tmp/mod" -o "$tmp/check.o"
# shellcheck disable=SC2086
"$flang" -static -I"$tmp/mod" "$src/tests/flang/only/legacy_names.f90" "$tmp/check.o" -o "$tmp/legacy" \
  $static_flags 2>"$tmp/link.log" || { cat "$tmp/link.log"; exit 1; }
LOGNAME=kavmor-not-the-login "$tmp/legacy" one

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
# The OpenMP client program is built with Flang's OpenMP, not for one thread.
# (ldd's list taken whole first: grep -q stops reading at the first match,
# and under pipefail ldd's SIGPIPE would fail the check at random.)
libs=$(ldd "$tmp/build/fortran_pxf_threads")
grep -q 'libomp\.so' <<<"$libs" || { echo "fortran_pxf_threads is built without OpenMP"; exit 1; }
# The flavour checks link Flang's own access_, getlog_ ... (see only/).
for prog in flang_flavour flang_legacy_names; do
  nm "$tmp/build/$prog" >"$tmp/$prog.nm"
  grep -q ' T access_$' "$tmp/$prog.nm" || { echo "Flang's access_ is not linked into $prog"; exit 1; }
done
(cd "$tmp/build" && ctest -j "$jobs" --output-on-failure --timeout 120)

# A release whose modules the install lacks: the CMake package says so.
rm -r "$tmp/prefix/${KAVMOR_INSTALL_LIBDIR:-lib}/fortran/flang-$rel"
if out=$(cmake -S "$src/tests/flang" -B "$tmp/missing" -G Ninja -DCMAKE_Fortran_COMPILER="$flang" \
               -DCMAKE_PREFIX_PATH="$tmp/prefix" 2>&1); then
  echo "find_package(kavmor) took a Flang release without modules"; exit 1
fi
grep -q "kavmor has no modules for LLVM Flang $rel" <<<"$out" || { echo "$out"; exit 1; }
