#!/usr/bin/env bash
# Installs what building and testing Quillet needs on Debian, when it is missing; packages named
# as arguments are installed with them (scripts/check-package.sh names its checkers so).
set -euo pipefail
packages=(cmake g++ make pkg-config libgtest-dev googletest libgmock-dev libncurses-dev tmux
  libwxgtk3.2-dev xvfb xauth xdotool imagemagick x11-utils fonts-dejavu-core fonts-liberation2
  librsvg2-bin "$@")
bash "$(dirname "$0")/install-missing.sh" "${packages[@]}"
