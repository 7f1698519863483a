#!/usr/bin/env bash
# Configures and builds Quillet into build/ (or $QUILLET_BUILD).
set -euo pipefail
cd "$(dirname "$0")/.."
build="${QUILLET_BUILD:-build}"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$(nproc)"
