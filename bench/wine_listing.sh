#!/usr/bin/env bash
# Listing benchmark of the Windows program under Wine: makes a tree of 10,000 files (one part of
# the scan benchmark's shape, 1,001 directories; PARTS parts make PARTS times as many) and times
# replays of quillet.exe on it in a Wine prefix of its own, beside the Linux program on the same
# tree:
#   start      --version: Wine's start-up and exit, the floor of every run
#   listing    a library of every subdirectory up to its file page (the directory macros' walk
#              and the recursive source listing), then Esc
#   make file  the same, every file selected and the library make file written
#   floor      the Win32 floor walker (bench/win32_floor_walk.cc) listing the tree's sources
# Prints the best wall time of RUNS interleaved runs of each, each less the start-up, and the
# ratios of the wizard's runs to the floor's. BEFORE, a second quillet.exe, runs in the same
# rounds. Run it under taskset to measure it on fewer processors (taskset -c 0 for one).
#   bash bench/wine_listing.sh [WIN_BUILD] [LINUX_BUILD] [RUNS] [BEFORE] [PARTS]
#   (defaults: build-win, build, 5, none, 1)
set -euo pipefail

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
win_build="${1:-$repo/build-win}"
linux_build="${2:-$repo/build}"
runs="${3:-5}"
before="${4:-}"
parts="${5:-1}"
[[ "$win_build" = /* ]] || win_build="$PWD/$win_build"
[[ "$linux_build" = /* ]] || linux_build="$PWD/$linux_build"
exe="$win_build/src/quillet.exe"
linux="$linux_build/src/quillet"
floor="$win_build/bench/quillet_win32_floor_walk.exe"
[[ -x "$exe" ]] || { echo "no $exe: build the Windows program first"; exit 1; }
cmake --build "$win_build" --target quillet_win32_floor_walk >/dev/null

work="$(mktemp -d "${TMPDIR:-/tmp}/quillet-wine-bench.XXXXXX")"
export WINEPREFIX="$work/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
cleanup() {
  wineserver -k 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
wineboot -i >/dev/null 2>&1
# One server for every run, as on a desktop where Wine is already up.
wineserver -p 2>/dev/null || true

python3 "$repo/bench/make_tree.py" "$work/tree" --parts "$parts"
echo "tree: $(find "$work/tree" -type d | wc -l) directories, $(find "$work/tree" -type f | wc -l) files"

head="page 500
click 515
page 4754
type 4755 bench
check 4758
click 106
page WIZARD2
type 4871 bench
click 120
page 1541
"
printf '%sesc\n' "$head" >"$work/listing.session"
printf '%sclick 1546\nclick 1548\n' "$head" >"$work/makefile.session"

# The commands timed, each run once per round, round after round, so that a change of the
# machine's load falls on all of them alike; the make file is removed before every run.
names=(start floor listing makefile)
cmds=("wine $exe --version" "wine $floor ." "wine $exe --replay $work/listing.session"
  "wine $exe --replay $work/makefile.session")
if [[ -n "$before" ]]; then
  names+=(listing-before makefile-before)
  cmds+=("wine $before --replay $work/listing.session" "wine $before --replay $work/makefile.session")
fi
if [[ -x "$linux" ]]; then
  names+=(linux-start linux-listing linux-makefile)
  cmds+=("$linux --version" "$linux --replay $work/listing.session"
    "$linux --replay $work/makefile.session")
fi
declare -A best
for ((r = 0; r < runs; r++)); do
  for i in "${!cmds[@]}"; do
    rm -f "$work/tree/bench.bc"
    t0=$EPOCHREALTIME
    # shellcheck disable=SC2086 # each command is split into its words on purpose
    (cd "$work/tree" && ${cmds[$i]} >/dev/null 2>&1) || true
    s=$(awk -v a="$t0" -v b="$EPOCHREALTIME" 'BEGIN{printf "%.4f", b - a}')
    b="${best[${names[$i]}]:-}"
    if [[ -z "$b" ]] || awk "BEGIN{exit !($s < $b)}"; then best[${names[$i]}]="$s"; fi
  done
done

# A run's time, its time less Wine's start-up, and its ratios to the floor's, whole and less start.
row() {
  local name="$1" start="$2"
  awk -v n="$name" -v t="${best[$name]}" -v s="$start" -v f="${best[floor]}" -v w="${best[start]}" \
    'BEGIN{printf "%-16s %8.3f %10.3f %8.2f %10.2f\n", n, t, t - s, t / f, (t - s) / (f - w)}'
}
printf '%-16s %8s %10s %8s %10s\n' "run (best of $runs)" "s" "less start" "x floor" "x, less st."
row start "${best[start]}"
row floor "${best[start]}"
for name in listing makefile listing-before makefile-before; do
  [[ -n "${best[$name]:-}" ]] && row "$name" "${best[start]}"
done
if [[ -n "${best[linux-start]:-}" ]]; then
  for name in linux-listing linux-makefile; do
    awk -v n="$name" -v t="${best[$name]}" -v s="${best[linux-start]}" \
      'BEGIN{printf "%-16s %8.3f %10.3f\n", n, t, t - s}'
  done
fi
files=$(cd "$work/tree" && wine "$floor" . | grep -c . || true)
lines=$(cd "$work/tree" && wine "$exe" --replay "$work/makefile.session" >/dev/null 2>&1 &&
  grep -c . bench.bc || true)
echo "floor listed ${files:-no} sources; make file written under Wine: ${lines:-none} lines"
