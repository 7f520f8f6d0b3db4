#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds examples/mpi_ranks.f90 with mpifort against the build tree and runs
# it on 4 ranks under mpirun (more ranks than cores: --oversubscribe); every
# rank must report its files and its handled signal.
set -euo pipefail
build=${1:?usage: run_ranks.sh BUILD_DIR SOURCE_DIR MPIFORT MPIRUN}
src=${2:?usage: run_ranks.sh BUILD_DIR SOURCE_DIR MPIFORT MPIRUN}
mpifort=${3:?usage: run_ranks.sh BUILD_DIR SOURCE_DIR MPIFORT MPIRUN}
mpirun=${4:?usage: run_ranks.sh BUILD_DIR SOURCE_DIR MPIFORT MPIRUN}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Open MPI's session files go with the rest of this check's.
export TMPDIR="$work"
"$mpifort" -Wall -Werror -I"$build/generated/modules" "$src/examples/mpi_ranks.f90" -o "$work/mpi_ranks" \
  -L"$build" -Wl,-rpath,"$build" -lkavmor -lkavmor_rt
as_root=()
[ "$(id -u)" -ne 0 ] || as_root=(--allow-run-as-root)
out=$(cd "$work" && "$mpirun" "${as_root[@]}" --oversubscribe -np 4 ./mpi_ranks)
expected=$(for r in 0 1 2 3; do
  printf 'rank %d on %s: 3 files, %d bytes, signal handled\n' "$r" "$(uname -n)" $((3 * r + 6))
done; echo '4 ranks')
[ "$out" = "$expected" ] || { printf 'unexpected output:\n%s\nexpected:\n%s\n' "$out" "$expected"; exit 1; }
# Each rank wrote in its own folder only.
for r in 0 1 2 3; do
  [ "$(ls "$work/rank_$r")" = "$(printf 'part1.dat\npart2.dat\npart3.dat')" ]
done
echo "$out"
