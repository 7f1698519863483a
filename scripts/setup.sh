#!/usr/bin/env bash
# Installs what building and testing Quillet needs on Debian, when it is missing; packages named
# as arguments are installed with them (scripts/check-package.sh names its checkers so).
set -euo pipefail
packages=(cmake g++ make pkg-config libgtest-dev googletest libgmock-dev libncurses-dev tmux
  libwxgtk3.2-dev xvfb xauth xdotool imagemagick x11-utils fonts-dejavu-core fonts-liberation2
  librsvg2-bin "$@")
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""; [ "$(id -u)" -ne 0 ] && sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
