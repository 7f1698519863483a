#!/usr/bin/env bash
# Builds term_bench and runs every measurement of the terminal display, each on a
# pseudo-terminal of its own:   bench/term/run.sh [BUILD_DIR]   (default build-bench)
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${1:-$root/build-bench}"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j2 --target term_bench >/dev/null
# Absolute: the runs below start in scratch directories.
bench="$(cd "$build" && pwd)/bench/term/term_bench"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
"$bench" lists 10000
"$bench" lists 100000
# The wizard walks the directory it starts in: an empty one keeps the file pages short.
(cd "$scratch" && "$bench" nav 200)
# Every page drawn and resized, the file page listing 500 sources.
mkdir "$scratch/pages"
for n in $(seq 500); do : >"$scratch/pages/source$n.prg"; done
(cd "$scratch/pages" && "$bench" pages 300)
