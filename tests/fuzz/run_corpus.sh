#!/bin/sh
# SPDX-License-Identifier: MIT
# Runs a fuzz target once over every file of its seed corpus (no fuzzing):
# a crash or a broken rule on any of them fails the test.
set -eu
target=$1
corpus=$2
set -- "$corpus"/*
[ -e "$1" ] || { echo "no seed inputs in $corpus" >&2; exit 1; }
exec "$target" -runs=1 "$@"
