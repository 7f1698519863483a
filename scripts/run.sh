#!/usr/bin/env bash
# Sets up, builds and starts the wizard in the current directory (arguments go to quillet).
set -euo pipefail
here="$(pwd)"
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/setup.sh"
bash "$root/scripts/build.sh"
cd "$here"
exec "$root/${QUILLET_BUILD:-build}/src/quillet" "$@"
