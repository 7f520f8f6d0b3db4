#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A program's objects call the library's routines, not GNU Fortran's
# intrinsics of the same names: every SYMBOL is referenced and no
# _gfortran_ routine of that name is.
# Usage: check_symbols.sh "SYMBOL..." OBJECT...
set -euo pipefail
symbols=${1:?usage: check_symbols.sh "SYMBOL..." OBJECT...}
shift
refs=$(nm -u "$@" | awk '{print $NF}')
status=0
for s in $symbols; do
  grep -qx "$s" <<<"$refs" || { echo "not called: $s"; status=1; }
  base=${s%_}
  if grep -E "^_gfortran_${base}(_i[48]|_sub|_func)?\$" <<<"$refs"; then
    echo "GNU Fortran's intrinsic called instead of $s"
    status=1
  fi
done
exit $status
