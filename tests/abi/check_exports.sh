#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Compares the library's dynamic symbol table with the export lists that the
# build generates from the routine catalogue: every listed symbol must be
# exported, and nothing else.
set -euo pipefail
lib=${1:?usage: check_exports.sh LIB LIST_DIR}
lists=${2:?usage: check_exports.sh LIB LIST_DIR}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

sort -u "$lists/functions.txt" "$lists/data.txt" | sed '/^$/d' >"$tmp/listed"
# The sanitizer build adds __odr_asan.* markers of its own: not interface.
nm -D --defined-only "$lib" | awk '$2 ~ /^[TWiDBRGSV]$/ {print $3}' | sed 's/@.*//' \
  | grep -v -x -E '_init|_fini|_edata|_end|__bss_start|__odr_asan\..*' | sort -u >"$tmp/have"

comm -23 "$tmp/listed" "$tmp/have" | sed 's/^/missing: /'
comm -13 "$tmp/listed" "$tmp/have" | sed 's/^/exported but not listed: /'
echo "exports: $(wc -l <"$tmp/have") exported, $(wc -l <"$tmp/listed") listed"
cmp -s "$tmp/listed" "$tmp/have"
