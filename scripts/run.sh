#!/usr/bin/env bash
# Starts the wizard in the current directory (arguments go to quillet). Before the first start,
# and after a change of the sources, it installs what is missing and builds the program and its
# display module into build/ (or $QUILLET_BUILD) with $QUILLET_JOBS parallel jobs (default:
# every processor), showing one line of progress; the compiler's output only when it fails.
# When nothing has changed since the last build the wizard starts at once.
set -euo pipefail
here="$(pwd)"
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
build="$(realpath -m "${QUILLET_BUILD:-build}")"
stamp="$build/run.stamp"
log="$build/run.log"

# What the program is made of; a file newer than the last build's stamp asks for a build.
changed() {
  [ ! -e "$stamp" ] || [ ! -x "$build/src/quillet" ] ||
    [ -n "$(find src cmake CMakeLists.txt -newer "$stamp" -print -quit)" ]
}

# Shows the build's progress in one line (its percentage, where standard error is a terminal)
# while the whole output goes to the log.
progress() {
  local line percent=""
  while IFS= read -r line; do
    printf '%s\n' "$line" >>"$log"
    if [ -t 2 ] && [[ "$line" =~ ^\[\ *([0-9]+)%\] ]] && [ "${BASH_REMATCH[1]}" != "$percent" ]; then
      percent=${BASH_REMATCH[1]}
      printf '\rrun: building quillet ... %s%%' "$percent" >&2
    fi
  done
}

if changed; then
  started=$SECONDS
  bash scripts/setup.sh --run
  mkdir -p "$build"
  : >"$log"
  # Stamped as of the build's start: a file changed while it runs is built on the next start.
  touch "$stamp.new"
  printf 'run: building quillet (the program and its display module) ...' >&2
  status=0
  {
    cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLET_TESTS=ON &&
      cmake --build "$build" --target quillet -j"${QUILLET_JOBS:-$(nproc)}"
  } 2>&1 | progress || status=$?
  if [ "$status" -ne 0 ]; then
    printf '\nrun: the build failed; its output:\n' >&2
    grep -v -E '^\[ *[0-9]+%\]|^-- ' "$log" >&2 || true
    echo "run: the whole output is in $log" >&2
    exit "$status"
  fi
  if [ -t 2 ]; then
    printf '\r\033[Krun: built quillet in %d s\n' $((SECONDS - started)) >&2
  else
    printf ' built in %d s\n' $((SECONDS - started)) >&2
  fi
  mv "$stamp.new" "$stamp"
fi
cd "$here"
exec "$build/src/quillet" "$@"
