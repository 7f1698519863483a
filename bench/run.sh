#!/usr/bin/env bash
# Scan benchmark: builds the bench program, generates a full tree (ten parts of one shape: 10,010
# directories, 100,000 files) and one a tenth of its size (one such part) in a temporary
# directory, times the source discovery on both against find, prints the times and ratios and
# the shape of each tree, then times whole runs of the program on both against the floor walker
# (with BEFORE, a second build of the program beside it), and removes the trees. With LARGE=1 a
# third tree of 1,000,000 files (a hundred parts) joins the whole runs, in the same rounds; CORES
# (default 1,4) are the processor counts the whole runs are kept to in turn.
#   [LARGE=1] [CORES=1,2] bash bench/run.sh [BUILD_DIR] [RUNS] [ROUNDS] [BEFORE]
#   (defaults: build-bench, 5, 5)
set -euo pipefail

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$repo/build-bench}"
runs="${2:-5}"
rounds="${3:-5}"
before="${4:-}"
[[ "$build" = /* ]] || build="$PWD/$build"

cmake -S "$repo" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target bench -j2 >/dev/null

trees="$(mktemp -d "${TMPDIR:-/tmp}/quillet-bench.XXXXXX")"
trap 'rm -rf "$trees"' EXIT

echo "generating the trees in $trees ..."
# Ten parts against one: the tenth is the full tree's first part, so both have the same shape
# per file (the same depths and path lengths) and only the number of files differs.
python3 "$repo/bench/make_tree.py" "$trees/full" --parts 10
python3 "$repo/bench/make_tree.py" "$trees/tenth" --parts 1
large=()
if [[ "${LARGE:-}" = 1 ]]; then
  python3 "$repo/bench/make_tree.py" "$trees/large" --parts 100
  large=("$trees/large")
fi

"$build/bench/quillet_scan_bench" --runs "$runs" --rounds "$rounds" "$trees/full" "$trees/tenth"
echo
"$build/bench/quillet_run_bench" ${before:+--before "$before"} ${CORES:+--cores "$CORES"} \
  --rounds "$rounds" "$trees/tenth" \
  "$trees/full" "${large[@]}"
