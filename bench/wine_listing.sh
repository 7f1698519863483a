#!/usr/bin/env bash
# Listing benchmark of the Windows program under Wine: makes a tree of 10,000 files (one part of
# the scan benchmark's shape, 1,001 directories) and times replays of quillet.exe on it in a Wine
# prefix of its own, beside the Linux program on the same tree:
#   start      --version: Wine's start-up and exit, the floor of every run
#   listing    a library of every subdirectory up to its file page (the directory macros' walk
#              and the recursive source listing), then Esc
#   make file  the same, every file selected and the library make file written
# Prints the best wall time of RUNS runs of each, and each run less the start-up.
#   bash bench/wine_listing.sh [WIN_BUILD] [LINUX_BUILD] [RUNS]   (defaults: build-win, build, 5)
set -euo pipefail

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
win_build="${1:-$repo/build-win}"
linux_build="${2:-$repo/build}"
runs="${3:-5}"
[[ "$win_build" = /* ]] || win_build="$PWD/$win_build"
[[ "$linux_build" = /* ]] || linux_build="$PWD/$linux_build"
exe="$win_build/src/quillet.exe"
linux="$linux_build/src/quillet"
[[ -x "$exe" ]] || { echo "no $exe: build the Windows program first"; exit 1; }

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

python3 "$repo/bench/make_tree.py" "$work/tree" --parts 1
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

# Best wall time (s) of RUNS runs of a command in the tree; the make file is removed each time.
best() {
  local b=""
  for ((r = 0; r < runs; r++)); do
    rm -f "$work/tree/bench.bc"
    (cd "$work/tree" && /usr/bin/time -f "%e" -o "$work/time" "$@" >/dev/null 2>&1) || true
    local s
    s=$(<"$work/time")
    if [[ -z "$b" ]] || awk "BEGIN{exit !($s < $b)}"; then b="$s"; fi
  done
  echo "$b"
}

printf '%-10s %12s %12s %12s %12s\n' "run" "Wine s" "less start" "Linux s" "less start"
ws=$(best wine "$exe" --version)
ls=""
[[ -x "$linux" ]] && ls=$(best "$linux" --version)
printf '%-10s %12s %12s %12s %12s\n' "start" "$ws" "" "${ls:--}" ""
for name in listing makefile; do
  w=$(best wine "$exe" --replay "$work/$name.session")
  l="-" ld=""
  if [[ -n "$ls" ]]; then
    l=$(best "$linux" --replay "$work/$name.session")
    ld=$(awk -v a="$l" -v b="$ls" 'BEGIN{printf "%.2f", a - b}')
  fi
  printf '%-10s %12s %12s %12s %12s\n' "$name" "$w" \
    "$(awk -v a="$w" -v b="$ws" 'BEGIN{printf "%.2f", a - b}')" "$l" "$ld"
done
lines=$(cd "$work/tree" && wine "$exe" --replay "$work/makefile.session" >/dev/null 2>&1 &&
  grep -c . bench.bc || true)
echo "make file written under Wine: ${lines:-none} lines"
