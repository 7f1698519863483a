#!/usr/bin/env bash
# The Windows build: installs the cross compiler (mingw-w64 with POSIX threads), NSIS and the
# icon tools when they are missing, cross-builds quillet.exe and its tests into build-win/ (or
# $QUILLET_WIN_BUILD) with $QUILLET_JOBS parallel jobs (default: every processor), and packs
# build-win/quillet-VERSION-win64.exe (the installer) and build-win/quillet-VERSION-win64.zip.
# scripts/test-windows.sh runs the tests of this build under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."
# Only the 64-bit cross compiler (the mingw-w64 package would bring the 32-bit one as well).
bash scripts/install-missing.sh cmake make g++-mingw-w64-x86-64-posix nsis librsvg2-bin icoutils \
  googletest
build="${QUILLET_WIN_BUILD:-build-win}"
# Optimised, without debugging data: the cross compiler takes a third less time. -O2, since at
# -O3 GCC 12 warns falsely about its own string code.
cmake -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake \
  -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG" >/dev/null
cmake --build "$build" -j"${QUILLET_JOBS:-$(nproc)}"
rm -f "$build"/quillet-*-win64.*
if ! log=$(cd "$build" && cpack 2>&1); then
  echo "$log" >&2
  exit 1
fi
ls "$build"/quillet-*-win64.exe "$build"/quillet-*-win64.zip
