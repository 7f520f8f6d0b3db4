#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the build into a scratch prefix and links programs fully
# statically against it with `pkg-config --static`, as an HPC site would.
set -euo pipefail
build=${1:?usage: check_static.sh BUILD_DIR SOURCE_DIR}
src=${2:?usage: check_static.sh BUILD_DIR SOURCE_DIR}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake --install "$build" --prefix "$work/prefix" >/dev/null
export PKG_CONFIG_PATH="$work/prefix/${KAVMOR_INSTALL_LIBDIR:-lib}/pkgconfig"
flags=$(pkg-config --static --cflags --libs kavmor)

# The demo program, linked with -static, lists a directory of known entries.
# glibc warns that its user-database calls need its shared libraries at run
# time; that is expected of any static program using them.
# shellcheck disable=SC2086
gfortran -static "$src/examples/list_directory.f90" -o "$work/list" $flags 2>"$work/link.log" || {
  cat "$work/link.log" >&2; exit 1; }
if ldd "$work/list" >/dev/null 2>&1; then echo "list_directory is not static" >&2; exit 1; fi
mkdir "$work/dir" "$work/dir/sub"
printf 'abcde' >"$work/dir/five"
out=$(cd "$work/dir" && "$work/list" | sed 's/^ *//' | sort)
expected=$(printf '4 entries\n5  five\n<dir>  .\n<dir>  ..\n<dir>  sub\n' | sort)
if [ "$out" != "$expected" ]; then
  printf 'unexpected listing:\n%s\n' "$out" >&2; exit 1
fi

# A program that defines one of the library's exported names itself is
# refused at link time with the linker's duplicate-symbol message; it is
# never linked against the wrong definition.
for name in allocCstr pxfconst_; do
  cat >"$work/own.c" <<PROG
int for_getsystemerror_dummy(int);
void ${name}(void) {}
int main(void) { return for_getsystemerror_dummy(-1); }
PROG
  # shellcheck disable=SC2086
  if gcc -static -w "$work/own.c" -o "$work/own" $flags -lgfortran 2>"$work/own.log"; then
    echo "a program defining $name linked" >&2; exit 1
  fi
  grep -q "multiple definition of \`$name'" "$work/own.log" || { cat "$work/own.log" >&2; exit 1; }
done
echo "static programs link and run"
