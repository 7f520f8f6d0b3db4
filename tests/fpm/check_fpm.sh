#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The fpm package without fpm: first, the generated files in fpm/ are those
# of this build; then the package's library is compiled the way fpm compiles
# it (every source under source-dir, links followed, Fortran in module order,
# fpm's gfortran flags), archived, and fpm/consumer's program is linked
# against it with the manifest's link libraries and run.
set -euo pipefail
build=${1:?usage: check_fpm.sh BUILD_DIR SOURCE_DIR FC CXX}
src=${2:?usage: check_fpm.sh BUILD_DIR SOURCE_DIR FC CXX}
fc=${3:?usage: check_fpm.sh BUILD_DIR SOURCE_DIR FC CXX}
cxx=${4:?usage: check_fpm.sh BUILD_DIR SOURCE_DIR FC CXX}
gen="$build/generated"
stale=0
for pair in "include/kavmor.h:fpm/include/kavmor.h" "fpm/kavmor_release.h:fpm/include/kavmor_release.h" \
            "fpm/kavmor_port.f90:fpm/src/kavmor_port.f90" "fpm/kavmor_posix.f90:fpm/src/kavmor_posix.f90"; do
  cmp -s "$gen/${pair%%:*}" "$src/${pair#*:}" || { echo "${pair#*:} is not the generated one"; stale=1; }
done
[ "$stale" -eq 0 ] || { echo "refresh them: cmake --build $build --target fpm-sources"; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
toml() { sed -n "s/^$1 *= *//p" "$src/fpm.toml" | tr -d '[]"' | tr ',' ' '; }
srcdir="$src/$(toml source-dir)"
includes=()
for d in $(toml include-dir); do includes+=(-I"$src/$d"); done
links=()
for l in $(toml link); do links+=(-l"$l"); done
# fpm's gfortran flags (debug profile), with what the manifest's [fortran]
# table adds: -fimplicit-none for implicit-typing false,
# -Werror=implicit-interface for implicit-external false.
fflags=(-Wall -Wextra -Wimplicit-interface -fPIC -fmax-errors=1 -g -fcheck=bounds -fcheck=array-temps
        -fbacktrace -fcoarray=single -ffree-form)
[ "$(toml implicit-typing)" = false ] && fflags+=(-fimplicit-none)
[ "$(toml implicit-external)" = false ] && fflags+=(-Werror=implicit-interface)
mkdir "$work/obj" "$work/mod"
# The compilers' warnings go to a log, shown when a step fails.
log="$work/build.log"
quiet() { "$@" >>"$log" 2>&1 || { cat "$log"; echo "failed: $*"; exit 1; }; }

objects=()
n=0
while IFS= read -r -d '' f; do
  n=$((n + 1)); obj="$work/obj/$n.o"
  case "$f" in
    *.cpp) quiet "$cxx" -fPIC -g "${includes[@]}" -c "$f" -o "$obj" ;;
    *.c) quiet "${CC:-cc}" -fPIC -g "${includes[@]}" -c "$f" -o "$obj" ;;
    *) continue ;;
  esac
  objects+=("$obj")
done < <(find -L "$srcdir" -type f \( -name '*.cpp' -o -name '*.c' \) -print0 | sort -z)

# Fortran in module order, as fpm orders it from each file's module and use
# statements (intrinsic modules aside).
mapfile -t pending < <(find -L "$srcdir" -type f \( -name '*.f90' -o -name '*.F90' \) | sort)
provides() { sed -n 's/^ *module *\([a-z0-9_]*\) *$/\1/Ip' "$1" | tr 'A-Z' 'a-z'; }
uses() { sed -n 's/^ *use *\([a-z0-9_]*\).*/\1/Ip' "$1" | tr 'A-Z' 'a-z' | sort -u; }
while [ ${#pending[@]} -gt 0 ]; do
  next=()
  for f in "${pending[@]}"; do
    ready=yes
    for m in $(uses "$f"); do
      [ -f "$work/mod/$m.mod" ] && continue
      grep -qi "^ *module *$m *\$" "${pending[@]}" 2>/dev/null && { ready=no; break; }
      echo "$f uses $m, which no source of the package provides"; exit 1
    done
    if [ "$ready" = yes ]; then
      n=$((n + 1))
      quiet "$fc" "${fflags[@]}" "${includes[@]}" -J "$work/mod" -I "$work/mod" -c "$f" -o "$work/obj/$n.o"
      objects+=("$work/obj/$n.o")
    else
      next+=("$f")
    fi
  done
  [ ${#next[@]} -lt ${#pending[@]} ] || { echo "circular module uses: ${next[*]}"; exit 1; }
  pending=("${next[@]}")
done
ar rcs "$work/libkavmor.a" "${objects[@]}"

# The dependent project: its program against the package's modules and archive.
quiet "$fc" "${fflags[@]}" -I "$work/mod" -c "$src/fpm/consumer/app/main.f90" -o "$work/main.o"
quiet "$fc" "$work/main.o" "$work/libkavmor.a" "${links[@]}" -o "$work/consumer"
out=$(cd "$work" && ./consumer)
case "$out" in
  "Zelqo Fortran portability library"*"Version $(sed -n 's/^project(kavmor VERSION \([0-9.]*\).*/\1/p' "$src/CMakeLists.txt")"*"
kavmor_consumer.dat: 5 bytes, listed and read through a stat record") ;;
  *) printf 'unexpected output of the fpm consumer:\n%s\n' "$out"; exit 1 ;;
esac
echo "$out"
