#!/usr/bin/env bash
# The Windows build: installs the cross compiler, Wine and the X tools when they are missing,
# cross-builds quillet.exe and its tests into build-win/ (or $QUILLET_WIN_BUILD), runs every
# test under Wine in a fresh Wine prefix, windowed tests on a private X server included, and
# packs quillet-VERSION-win64.zip.
set -euo pipefail
cd "$(dirname "$0")/.."
started=$(date +%s)

# Only the 64-bit cross compiler (the mingw-w64 package would bring the 32-bit one as well).
packages=(cmake make g++-mingw-w64-x86-64-posix wine wine64 xvfb xauth xdotool imagemagick
  librsvg2-bin icoutils googletest)
bash scripts/install-missing.sh "${packages[@]}"

# A Wine prefix of this run only, gone afterwards.
prefix_dir=$(mktemp -d "${TMPDIR:-/tmp}/quillet-wine.XXXXXX")
export WINEPREFIX="$prefix_dir/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
cleanup() {
  wineserver -k 2>/dev/null || true
  rm -rf "$prefix_dir"
}
trap cleanup EXIT
wineboot -i >/dev/null 2>&1
# The server that wineboot started keeps the desktop it made without an X display; the windowed
# tests, on their own X server, need one of their own, so this one must be gone first.
wineserver -w

build="${QUILLET_WIN_BUILD:-build-win}"
# Optimised, without debugging data: the cross compiler takes a third less time. -O2, since at
# -O3 GCC 12 warns falsely about its own string code.
cmake -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake \
  -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG" >/dev/null
jobs="${QUILLET_JOBS:-$(nproc)}"
cmake --build "$build" -j"$jobs"
ctest --test-dir "$build" --output-on-failure -j"$jobs"
(cd "$build" && cpack -G ZIP >/dev/null)
echo "test-windows: $(ls "$build"/quillet-*-win64.zip) built and tested in $(($(date +%s) - started)) s"
