#!/usr/bin/env bash
# Installs what building and testing Quillet needs on Debian, when it is missing; with --run
# first, only what building and running the program needs (scripts/run.sh). Packages named as
# further arguments are installed with them (scripts/check-package.sh names its checkers so).
#   bash scripts/setup.sh [--run] [PACKAGE...]
set -euo pipefail
# The compiler, the two displays' libraries and the pages' fonts; GoogleTest, since the build
# is configured with its tests even where only the program is built.
packages=(cmake g++ make pkg-config libncurses-dev libwxgtk3.2-dev fonts-dejavu-core
  fonts-liberation2 libgtest-dev googletest libgmock-dev)
if [ "${1:-}" = --run ]; then
  shift
else
  # The tests' terminal, X server and screen tools; the icons' renderer.
  packages+=(tmux xvfb xauth xdotool imagemagick x11-utils librsvg2-bin)
fi
bash "$(dirname "$0")/install-missing.sh" "${packages[@]}" "$@"
