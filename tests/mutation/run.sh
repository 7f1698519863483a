#!/usr/bin/env bash
# The mutation check: applies the single-line faults of mutations.txt one at a time to a copy of
# the sources, rebuilds that copy incrementally, runs the test suite on it and counts the faults
# some test catches. Far too slow for every run of the suite: run it by hand.
#
#   bash tests/mutation/run.sh [REV] [FILTER]
#
# REV: a commit whose sources (tests included) are checked instead of the working tree, to
# measure an older suite with today's list. FILTER: only the faults whose file:line or
# description matches this extended regular expression. QUILLET_MUTATION_DIR (default
# /tmp/quillet-mutation) holds the copy and its build; QUILLET_MUTATION_JOBS (default 6) the
# build's and the tests' parallel jobs. Prints one line per fault and "caught N of M".
set -euo pipefail
# Everything runs inside main, read whole before it starts: the script may be edited meanwhile.
main() {
here="$(cd "$(dirname "$0")" && pwd)"
repo="$(cd "$here/../.." && pwd)"
list="$here/mutations.txt"
rev="${1:-}"
filter="${2:-}"
work="${QUILLET_MUTATION_DIR:-/tmp/quillet-mutation}"
jobs="${QUILLET_MUTATION_JOBS:-6}"
src="$work/src"
build="$work/build"

mkdir -p "$work"
cp "$list" "$work/mutations.txt"
list="$work/mutations.txt"

# The copy: the working tree's files (tracked and new ones), or those of REV.
# It is unpacked beside the copy, then every file whose bytes differ is put into the copy anew,
# so that the build takes exactly those (whatever an earlier run left behind).
rm -rf "$work/stage"
mkdir -p "$work/stage" "$src"
if [[ -n "$rev" ]]; then
  git -C "$repo" archive "$rev" | tar -x -C "$work/stage"
else
  (cd "$repo" && git ls-files -z --cached --others --exclude-standard |
    tar --null -T - -cf -) | tar -x -C "$work/stage"
fi
python3 - "$work/stage" "$src" <<'PY'
import filecmp, os, shutil, sys
stage, src = sys.argv[1], sys.argv[2]
wanted = set()
for root, _, files in os.walk(stage):
    for name in files:
        rel = os.path.relpath(os.path.join(root, name), stage)
        wanted.add(rel)
        there = os.path.join(src, rel)
        if not os.path.isfile(there) or not filecmp.cmp(os.path.join(stage, rel), there, False):
            os.makedirs(os.path.dirname(there), exist_ok=True)
            shutil.copyfile(os.path.join(stage, rel), there)
            shutil.copymode(os.path.join(stage, rel), there)
for root, _, files in os.walk(src):
    for name in files:
        path = os.path.join(root, name)
        if os.path.relpath(path, src) not in wanted:
            os.remove(path)
PY
rm -rf "$work/stage"

build_copy() {
  cmake --build "$build" -j"$jobs" </dev/null >"$work/build.log" 2>&1
}
run_suite() {
  ctest --test-dir "$build" -j"$jobs" --timeout 240 --stop-on-failure </dev/null >"$work/test.log" 2>&1
}

cmake -S "$src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >"$work/configure.log" 2>&1
if ! build_copy; then
  echo "the unchanged copy does not build; see $work/build.log" >&2
  exit 2
fi
if ! run_suite; then
  echo "the unchanged copy fails its tests; see $work/test.log" >&2
  exit 2
fi

# Applies one fault to $src/$1: the text $3 becomes $4 on line $2, or on the line holding it
# that is nearest to line $2. Prints the line changed; status 1 when no line holds the text or
# two hold it equally near.
apply_fault() {
  python3 - "$src/$1" "$2" "$3" "$4" <<'PY'
import sys
path, hint, old, new = sys.argv[1], int(sys.argv[2]), sys.argv[3], sys.argv[4]
lines = open(path, encoding="utf-8", errors="surrogateescape").read().split("\n")
# The line holding the text nearest to the hint; a tie between two is no answer.
holding = sorted((abs(i - (hint - 1)), i) for i, line in enumerate(lines) if line.count(old) == 1)
if not holding or (len(holding) > 1 and holding[0][0] == holding[1][0]):
    sys.exit(1)
at = holding[0][1]
lines[at] = lines[at].replace(old, new, 1)
open(path, "w", encoding="utf-8", errors="surrogateescape").write("\n".join(lines))
print(at + 1)
PY
}

caught=0
total=0
stale=0
unbuilt=0
missed_list=()
# Tries the fault held in $file $line $what $old $new.
try_fault() {
  [[ -z "$file" ]] && return 0
  if [[ -n "$filter" ]] && ! [[ "$file:$line $what" =~ $filter ]]; then return 0; fi
  local at
  # A file the sources do not have (an older REV's) marks the fault stale, as a text not found.
  if [[ ! -f "$src/$file" ]] || ! cp -p "$src/$file" "$work/original" ||
    ! at="$(apply_fault "$file" "$line" "$old" "$new")"; then
    echo "stale    $file:$line  $what"
    stale=$((stale + 1))
    return 0
  fi
  local verdict
  if ! build_copy; then
    verdict="unbuilt"
    unbuilt=$((unbuilt + 1))
  elif run_suite; then
    verdict="MISSED"
    total=$((total + 1))
    missed_list+=("$file:$at  $what")
  else
    verdict="caught"
    total=$((total + 1))
    caught=$((caught + 1))
  fi
  printf '%-8s %s:%s  %s\n' "$verdict" "$file" "$at" "$what"
  # The original back, with a new time so that the next build takes it.
  cp "$work/original" "$src/$file"
  touch "$src/$file"
}

file=""
while IFS= read -r -u 3 text || [[ -n "$text" ]]; do
  case "$text" in
    "#"* | "") continue ;;
    "- "*) old="${text#- }" ;;
    "+ "* | "+")
      new="${text#+}"
      new="${new# }"
      try_fault
      file=""
      ;;
    *)
      location="${text%%[[:space:]]*}"
      what="${text#"$location"}"
      what="${what#"${what%%[![:space:]]*}"}"
      file="${location%:*}"
      line="${location##*:}"
      ;;
  esac
done 3<"$list"

# Leave the copy as it was, built.
build_copy || true
echo
if ((${#missed_list[@]} > 0)); then
  echo "missed:"
  printf '  %s\n' "${missed_list[@]}"
fi
echo "caught $caught of $total ($((total > 0 ? caught * 100 / total : 0)) %); stale $stale, not built $unbuilt"
}
main "$@"; exit
