#!/usr/bin/env bash
# Navigation benchmark: replays session scripts that go back and forth between the initial and
# the compiler options page 20,000 and 200,000 times before writing an application make file,
# and one that ticks a check box 400,000 times instead. Prints the best time and the peak memory
# of each run, checks that every run wrote the same make file as a run without round trips, and
# that ten times the round trips take at most eleven times as long.
#   bash bench/nav_run.sh [BUILD_DIR] [RUNS]      (defaults: build-bench, 3)
set -euo pipefail

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$repo/build-bench}"
runs="${2:-3}"
[[ "$build" = /* ]] || build="$PWD/$build"

cmake -S "$repo" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target quillet -j2 >/dev/null
quillet="$build/src/quillet"

work="$(mktemp -d "${TMPDIR:-/tmp}/quillet-nav.XXXXXX")"
trap 'rm -rf "$work"' EXIT
python3 "$repo/bench/nav_scripts.py" "$work"

# Best wall time (s) and the largest peak resident size (KB) of RUNS replays of one script.
measure() {
  local script="$1" best="" peak=0
  for ((r = 0; r < runs; r++)); do
    rm -rf "$work/tree" && cp -r "$work/fresh" "$work/tree"
    (cd "$work/tree" && /usr/bin/time -f "%e %M" -o "$work/time" "$quillet" --replay "$script")
    read -r secs kb <"$work/time"
    if [[ -z "$best" ]] || awk "BEGIN{exit !($secs < $best)}"; then best="$secs"; fi
    ((kb > peak)) && peak="$kb"
  done
  cmp -s "$work/tree/proj.bc" "$work/expected.bc" || { echo "FAIL: $script wrote another make file"; exit 1; }
  echo "$best $peak"
}

(cd "$work/fresh" && cp -r . "$work/tree0" && cd "$work/tree0" && "$quillet" --replay "$work/trips-0.session")
cp "$work/tree0/proj.bc" "$work/expected.bc"

printf '%-28s %10s %12s\n' "script" "best s" "peak KB"
declare -A secs
for name in trips-0 trips-20000 trips-200000 toggles-400000; do
  read -r s kb < <(measure "$work/$name.session")
  secs[$name]="$s"
  printf '%-28s %10s %12s\n' "$name" "$s" "$kb"
done
awk -v a="${secs[trips-20000]}" -v b="${secs[trips-200000]}" 'BEGIN{
  r = b / a; printf "10x the round trips: %.2fx the time (target at most 11x): %s\n", r, (r <= 11 ? "met" : "NOT met")}'
