#!/usr/bin/env bash
# The catalogue lists exactly the library's interface (the copy of the ABI
# lists kept beside this script), and the committed reference is current.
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
if ! diff -q "$src/docs/reference.md" "$gen/docs/reference.md" >/dev/null; then
  echo "docs/reference.md is out of date: refresh it with cmake --build <build dir> --target reference"
  status=1
fi
exit $status
