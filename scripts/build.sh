#!/usr/bin/env bash
# Configures and builds Quillet, its tests included, into build/ (or $QUILLET_BUILD), with
# $QUILLET_JOBS parallel jobs (default: every processor).
set -euo pipefail
cd "$(dirname "$0")/.."
build="${QUILLET_BUILD:-build}"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLET_TESTS=ON >/dev/null
cmake --build "$build" -j"${QUILLET_JOBS:-$(nproc)}"
