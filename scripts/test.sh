#!/usr/bin/env bash
# Sets up, builds and runs every test, with $QUILLET_JOBS parallel jobs (default: every processor).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
# Permissions do not bind root: run as root, the tests of read-only and unreadable files run as
# this unprivileged user (tests/support/run_unprivileged.sh).
if [[ "$(id -u)" -eq 0 ]] && ! id -u quillet-test >/dev/null 2>&1; then
  useradd --system --no-create-home --shell /usr/sbin/nologin quillet-test
fi
bash scripts/build.sh
ctest --test-dir "${QUILLET_BUILD:-build}" --output-on-failure -j"${QUILLET_JOBS:-$(nproc)}"
