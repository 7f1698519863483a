#!/usr/bin/env bash
# Builds wx_bench and runs every measurement of the desktop display under its own X server:
#   bench/wx/run.sh [BUILD_DIR]   (default build-wx; pictures of the pages go to BUILD_DIR/page-shots)
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${1:-$root/build-wx}"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j2 --target wx_bench >/dev/null
bench="$build/bench/wx/wx_bench"

# A private X server on the first free display number from 91 on.
display=91
while [ -e "/tmp/.X${display}-lock" ]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true' EXIT
for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.05; done

home="$(mktemp -d)"
export DISPLAY=":$display" HOME="$home" GSETTINGS_BACKEND=memory NO_AT_BRIDGE=1
# GTK's complaints about widgets smaller than it likes are not results.
quiet() { grep -v -e 'Gtk-CRITICAL' -e '^$' || true; }
timeout 120 "$bench" lists 50000 2>&1 | quiet
timeout 120 "$bench" combo 5000 2>&1 | quiet
timeout 120 "$bench" combo 50000 2>&1 | quiet
timeout 300 "$bench" nav 200 2>&1 | quiet
timeout 120 "$bench" shots "$build/page-shots" 2>&1 | quiet
rm -rf "$home"
