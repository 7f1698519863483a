#!/usr/bin/env bash
# Builds the Debian packages as Debian builds its own: the program and its display module, with
# the flags of dpkg-buildflags (hardening included), into build-deb/ (or $QUILLET_DEB_BUILD),
# with $QUILLET_JOBS parallel jobs (default: every processor); then writes
#   build-deb/quillet_VERSION_ARCH.deb       the program: terminal and replay, no window toolkit
#   build-deb/quillet-gtk_VERSION_ARCH.deb   the windows (wxWidgets, GTK); needs the first
# QUILLET_MAINTAINER and QUILLET_HOMEPAGE, when set, name the maintainer and the home page.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh --run dpkg-dev file librsvg2-bin
build="${QUILLET_DEB_BUILD:-build-deb}"
export DEB_BUILD_MAINT_OPTIONS="hardening=+all"
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)
settings=()
for name in QUILLET_MAINTAINER QUILLET_HOMEPAGE; do
  [ -n "${!name+set}" ] && settings+=("-D$name=${!name}")
done
# Build type None: the flags are dpkg-buildflags' alone, as in a Debian package build.
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=None -DQUILLET_TESTS=OFF \
  "-DCMAKE_CXX_FLAGS=$cxxflags" "-DCMAKE_EXE_LINKER_FLAGS=$ldflags" \
  "-DCMAKE_MODULE_LINKER_FLAGS=$ldflags" "-DCMAKE_SHARED_LINKER_FLAGS=$ldflags" \
  "${settings[@]}" >/dev/null
cmake --build "$build" -j"${QUILLET_JOBS:-$(nproc)}" >/dev/null
rm -f "$build"/*.deb
if ! log=$(cd "$build" && cpack -G DEB 2>&1); then
  echo "$log" >&2
  exit 1
fi
ls "$build"/*.deb
