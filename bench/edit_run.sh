#!/usr/bin/env bash
# --edit benchmark: in a tree of 100,000 files (10,010 directories; bench/make_tree.py), an
# application make file of 50,000 sources is written. Then three runs that reach the file
# selection page and end there with Esc are timed (best of RUNS each): a plain replay that
# chooses nothing, a plain replay that gives the same answers and chooses the same 50,000
# sources, and `--edit` of the make file, which lands there with them chosen. The target: the
# edit takes at most 1.5 times the plain run that reaches the same page with the same sources
# chosen (reading the make file back, proving it by writing it again and choosing its sources
# adds at most half of that). The ratio to the run that chooses nothing is printed as well, and
# so is the time of --script-from. With ONE_CPU=1 every run is kept to one processor.
#   bash bench/edit_run.sh [BUILD_DIR] [RUNS]      (defaults: build-bench, 5)
set -euo pipefail

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$repo/build-bench}"
runs="${2:-5}"
[[ "$build" = /* ]] || build="$PWD/$build"

cmake -S "$repo" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target quillet -j2 >/dev/null
quillet="$build/src/quillet"

work="$(mktemp -d "${TMPDIR:-/tmp}/quillet-edit.XXXXXX")"
trap 'rm -rf "$work"' EXIT
echo "generating the tree in $work/tree ..."
python3 "$repo/bench/make_tree.py" "$work/tree" --parts 10

# The pages up to the file selection page of an application with the sources in every
# subdirectory: the same for the plain run and for the make file.
to_files='page 500
option 506
click 515
page 4754
type 4755 proj.bc
check 4758
click 106
page WIZARD2
type 4871 Bench
click 120
page 1451'
{
  echo "$to_files"
  printf 'select 1542'
  for ((i = 1; i <= 50000; i++)); do printf ' #%d' "$i"; done
  printf '\nclick 1544\n'
} >"$work/chosen.session"
{ cat "$work/chosen.session"; printf 'click 1549\npage 2\nclick 1548\n'; } >"$work/write.session"
printf 'esc\n' >>"$work/chosen.session"
printf '%s\nesc\n' "$to_files" >"$work/plain.session"
printf 'page 1451\nesc\n' >"$work/edit.session"

(cd "$work/tree" && "$quillet" --replay "$work/write.session")
sources=$(grep -c '' <(sed -n '/^PRGFILES/,/^OBJCFILES/p' "$work/tree/proj.bc"))
echo "proj.bc: $(wc -c <"$work/tree/proj.bc") bytes, PRGFILES on $((sources - 1)) lines"

# Best wall time (s) of RUNS runs of quillet with the arguments given.
best_of() {
  local best=""
  for ((r = 0; r < runs; r++)); do
    (cd "$work/tree" && /usr/bin/time -f "%e" -o "$work/time" ${pin[@]+"${pin[@]}"} "$quillet" "$@" >/dev/null)
    read -r secs <"$work/time"
    if [[ -z "$best" ]] || awk "BEGIN{exit !($secs < $best)}"; then best="$secs"; fi
  done
  echo "$best"
}

pin=()
[[ "${ONE_CPU:-0}" = 1 ]] && pin=(taskset -c 0)
plain=$(best_of --replay "$work/plain.session")
chosen=$(best_of --replay "$work/chosen.session")
edit=$(best_of --edit proj.bc --replay "$work/edit.session")
script=$(best_of --script-from proj.bc)
printf '%-52s %8s s\n' "plain replay to the file page, nothing chosen" "$plain" \
  "plain replay to the file page, the 50,000 chosen" "$chosen" \
  "--edit proj.bc to the file page (the 50,000 chosen)" "$edit" "--script-from proj.bc" "$script"
awk -v p="$plain" -v c="$chosen" -v e="$edit" 'BEGIN{
  printf "--edit: %.2fx the run that chooses nothing\n", e / p
  r = e / c; printf "--edit: %.2fx the run that chooses the same (target at most 1.5x): %s\n", r, (r <= 1.5 ? "met" : "NOT met")
  exit !(r <= 1.5)}'
