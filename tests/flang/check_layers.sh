#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Each flavour's library loads its own layer only: the file names differ,
# and each library refuses the other flavour's layer even under its own
# layer's name (each layer's exports carry a version node of its own).
# A Flang program loads no libgfortran.
set -euo pipefail
build=${1:?usage: check_layers.sh BUILD_DIR FLANG GFORTRAN}
flang=${2:?usage: check_layers.sh BUILD_DIR FLANG GFORTRAN}
gfortran=${3:?usage: check_layers.sh BUILD_DIR FLANG GFORTRAN}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
needed() { readelf -d "$1" | sed -n 's/.*NEEDED.*\[\(.*\)\]/\1/p' | tr '\n' ' '; }
expect_needed() {  # library, the layer it must need, the pattern it must not need
  local libs
  libs=" $(needed "$1")"
  case "$libs" in *" $2 "*) ;; *) echo "$1 does not need $2: $libs"; exit 1 ;; esac
  if grep -q -E "$3" <<<"$libs"; then echo "$1 needs the other flavour: $libs"; exit 1; fi
}
expect_needed "$build/libkavmor.so.5" libkavmor_rt.so.5 'flang'
expect_needed "$build/libkavmor_flang.so.5" libkavmor_flang_rt.so.5 ' libkavmor_rt\.so|gfortran'
expect_needed "$build/libkavmor_flang_rt.so.5" libc.so.6 'gfortran|libkavmor_rt'

cat >"$tmp/p.f90" <<'PROG'
program p
  use kavmor_posix, only: ipxfargc
  implicit none
  print '(i0)', ipxfargc()
end program p
PROG
rel=$("$flang" --version | sed -n 's/.*version \([0-9]*\)\..*/\1/p' | head -1)
"$flang" -I"$build/generated/flang/modules/flang-$rel" "$tmp/p.f90" -o "$tmp/p" -L"$build" \
  -lkavmor_flang -lkavmor_flang_rt
[ "$(LD_LIBRARY_PATH="$build" "$tmp/p" a b)" = 2 ]
if LD_LIBRARY_PATH="$build" ldd "$tmp/p" | grep -e libgfortran -e 'libkavmor_rt\.so'; then
  echo "a Flang program loads the gfortran flavour"; exit 1
fi

# Each layer put where the other flavour's layer is looked for.
"$gfortran" -I"$build/generated/modules" "$tmp/p.f90" -o "$tmp/g" -L"$build" -lkavmor -lkavmor_rt
[ "$(LD_LIBRARY_PATH="$build" "$tmp/g" a b)" = 2 ]
mkdir "$tmp/flang-on-gfortran" "$tmp/gfortran-on-flang"
cp "$build/libkavmor_flang.so.5" "$tmp/flang-on-gfortran/"
cp "$build/libkavmor_rt.so.5" "$tmp/flang-on-gfortran/libkavmor_flang_rt.so.5"
cp "$build/libkavmor.so.5" "$tmp/gfortran-on-flang/"
cp "$build/libkavmor_flang_rt.so.5" "$tmp/gfortran-on-flang/libkavmor_rt.so.5"
refused() {  # program, folder, the version node that must be missing
  local out
  if out=$(LD_LIBRARY_PATH="$2" "$1" a b 2>&1); then
    echo "$1 ran on the other flavour's layer: $out"; exit 1
  fi
  grep -q "version \`$3' not found" <<<"$out" || { echo "unexpected failure: $out"; exit 1; }
}
refused "$tmp/p" "$tmp/flang-on-gfortran" KAVMOR_FLANG_RT_5
refused "$tmp/g" "$tmp/gfortran-on-flang" KAVMOR_RT_5
echo "each flavour's library refuses the other's layer"
