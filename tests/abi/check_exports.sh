#!/usr/bin/env bash
# Compares the library's dynamic symbol table with the export lists kept
# beside this script.  Symbols named in pending/*.txt are not built yet: they
# must not be exported, and their absence is not a failure.  Everything else
# listed must be present, and nothing unlisted may be exported.
set -euo pipefail
lib=${1:?usage: check_exports.sh LIB}
here=$(cd "$(dirname "$0")" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

grep -hv '^#' "$here/functions.txt" "$here/data.txt" | sed '/^$/d' | sort -u >"$tmp/listed"
shopt -s nullglob
pending_lists=("$here"/pending/*.txt)
cat /dev/null "${pending_lists[@]}" | sed '/^$/d' | sort -u >"$tmp/pending"
# The sanitizer build adds __odr_asan.* markers of its own: not interface.
nm -D --defined-only "$lib" | awk '$2 ~ /^[TWiDBRGSV]$/ {print $3}' | sed 's/@.*//' \
  | grep -v -x -E '_init|_fini|_edata|_end|__bss_start|__odr_asan\..*' | sort -u >"$tmp/have"

comm -23 "$tmp/pending" "$tmp/listed" >"$tmp/pending_unlisted"
comm -23 "$tmp/listed" "$tmp/pending" >"$tmp/required"
comm -23 "$tmp/required" "$tmp/have" >"$tmp/missing"
comm -12 "$tmp/pending" "$tmp/have" >"$tmp/pending_exported"
comm -13 "$tmp/listed" "$tmp/have" >"$tmp/extra"

sed 's/^/missing: /' "$tmp/missing"
sed 's/^/exported but still pending: /' "$tmp/pending_exported"
sed 's/^/exported but not listed: /' "$tmp/extra"
sed 's/^/pending but not listed: /' "$tmp/pending_unlisted"
echo "exports: $(wc -l <"$tmp/have") exported, $(wc -l <"$tmp/required") required, $(wc -l <"$tmp/pending") pending"
[ ! -s "$tmp/missing" ] && [ ! -s "$tmp/pending_exported" ] && [ ! -s "$tmp/extra" ] \
  && [ ! -s "$tmp/pending_unlisted" ]
