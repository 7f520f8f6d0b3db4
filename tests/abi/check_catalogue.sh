#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The catalogue lists exactly the library's interface (the copy of the ABI
# lists kept beside this script), the committed reference and pictures are
# current, and the manual is complete.
set -euo pipefail
gen=${1:?usage: check_catalogue.sh GENERATED_DIR SOURCE_DIR}
src=${2:?usage: check_catalogue.sh GENERATED_DIR SOURCE_DIR}
here=$(cd "$(dirname "$0")" && pwd)
status=0
for list in functions data; do
  if ! diff <(grep -v '^#' "$here/$list.txt" | sed '/^$/d' | sort -u) "$gen/exports/$list.txt"; then
    echo "the catalogue's $list differ from the ABI list (< ABI, > catalogue)"
    status=1
  fi
done
# The Flang flavour exports the same and the second names of its own list.
if ! diff <(grep -v '^#' "$here/flang/functions.txt" | sed '/^$/d' | sort -u) \
          <(comm -13 "$gen/exports/functions.txt" "$gen/flang/exports/functions.txt"); then
  echo "the catalogue's Flang second names differ from flang/functions.txt (< list, > catalogue)"
  status=1
fi
# Every listed symbol is declared by the generated header.
missing=$(grep -hv '^#' "$here/functions.txt" "$here/data.txt" | sed '/^$/d' | while read -r sym; do
  grep -qF -e "$sym(" -e "\"$sym\"" -e "$sym[" -e "$sym;" -e "(*$sym)" "$gen/include/kavmor.h" || echo "$sym"
done)
if [ -n "$missing" ]; then
  echo "not declared in kavmor.h: $missing"
  status=1
fi
for doc in reference.md fpcw.svg fpsw.svg; do
  if ! diff -q "$src/docs/$doc" "$gen/docs/$doc" >/dev/null; then
    echo "docs/$doc is out of date: refresh it with cmake --build <build dir> --target reference"
    status=1
  fi
done
# The guide quotes its programs as they are, and every routine a Fortran
# program calls has its example, its SEE ALSO and, where a compiler has an
# intrinsic of its name, how the two differ.
if ! python3 "$src/catalogue/generate.py" "$src/catalogue/kavmor.json" "$gen/manual-check" \
       --details "$src/catalogue/details" --examples "$src/catalogue/examples" \
       --check-guide "$src/docs/guide.md" --check-manual; then
  echo "the manual is incomplete (above)"
  status=1
fi
exit $status
