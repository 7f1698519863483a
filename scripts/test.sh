#!/usr/bin/env bash
# Sets up, builds and runs every test, with $QUILLET_JOBS parallel jobs (default: every processor).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
ctest --test-dir "${QUILLET_BUILD:-build}" --output-on-failure -j"${QUILLET_JOBS:-$(nproc)}"
